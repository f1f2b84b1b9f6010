// The interface content of one run: every UI picture family, the bitmap fonts, the sounds and
// the particle files, as independent jobs spread over the run's worker threads (they write
// distinct files; the sounds are the longest job, so they start first).
#include "tools/contentgen/ui/UiContent.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/contentgen/common/Parallel.h"
#include "tools/contentgen/fonts/FontContent.h"
#include "tools/contentgen/particles/ParticleContent.h"
#include "tools/contentgen/sounds/SoundContent.h"
#include "tools/contentgen/ui/AssetSink.h"
#include "tools/contentgen/ui/UiArt.h"
#include "tools/contentgen/ui/UiContactSheet.h"
#include "tools/contentgen/ui/UiManifest.h"

namespace contentgen {

void generateUiContent(Context& ctx) {
    struct Job {
        const char* name;
        std::function<void(ui::AssetSink&)> run;
    };
    const Job jobs[] = {
        {"sounds", [](ui::AssetSink& out) { sounds::generateSounds(out); }},
        {"menu pictures", ui::paintMenuArt},
        {"dialog pictures", ui::paintDialogArt},
        {"play-screen pictures", ui::paintGameArt},
        {"map pictures", ui::paintMapArt},
        {"effect frames", ui::paintEffectArt},
        {"logo", ui::paintLogoArt},
        {"fonts", [](ui::AssetSink& out) { fonts::generateFonts(out); }},
        {"particles", [](ui::AssetSink& out) { particles::generateParticles(out); }},
    };
    const int count = static_cast<int>(sizeof jobs / sizeof jobs[0]);
    std::vector<std::vector<std::string>> written(count);
    parallelFor(count, ctx.threads(), [&](int i) {
        const auto start = std::chrono::steady_clock::now();
        ui::AssetSink out(ctx);
        jobs[i].run(out);
        written[i] = out.written();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        char line[160];
        std::snprintf(line, sizeof line, "ui: %s: %zu files in %.0f ms%s", jobs[i].name,
                      out.written().size(), ms, out.failures() ? " (with failures)" : "");
        ctx.progress(line);
    });
    if (ctx.contactSheetDir()) {
        std::vector<std::string> pictures;
        for (const auto& list : written)
            pictures.insert(pictures.end(), list.begin(), list.end());
        const std::filesystem::path sheet = *ctx.contactSheetDir() / "interface.png";
        std::error_code ec;
        std::filesystem::create_directories(sheet.parent_path(), ec);
        ctx.progress(ui::writeUiContactSheet(ctx.outRoot(), pictures, sheet)
                         ? "ui: contact sheet " + sheet.string()
                         : "ui: could not write the contact sheet " + sheet.string());
    }
    // Every path a screen may load must have been written; a painter that forgot one fails the
    // run here rather than showing an empty sprite in the game.
    int missing = 0;
    for (const std::string& path : ui::uiManifest()) {
        std::error_code ec;
        if (!std::filesystem::exists(ctx.outRoot() / path, ec)) {
            ctx.progress("ui: missing " + path);
            ctx.recordWrite(path, false);
            ++missing;
        }
    }
    ctx.progress("ui: " + std::to_string(ui::uiManifest().size()) + " interface assets, " +
                 std::to_string(missing) + " missing");
}

}  // namespace contentgen

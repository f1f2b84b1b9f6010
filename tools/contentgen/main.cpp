// The content generator's command line: writes the asset root for one seed.
//   contentgen --out DIR --seed N [--contact-sheet DIR] [--only levels,map,ui,legal]
//              [--levels 1,2] [--threads N]
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/contentgen/braintraining_content/BrainTrainingContent.h"
#include "tools/contentgen/common/Context.h"
#include "tools/contentgen/common/EmojiCatalogue.h"
#include "tools/contentgen/common/EmojiFont.h"
#include "tools/contentgen/common/Manifest.h"
#include "tools/contentgen/legal/LegalContent.h"
#include "tools/contentgen/levels/LevelContent.h"
#include "tools/contentgen/map/MapContent.h"
#include "tools/contentgen/minigame_content/MiniGameContent.h"
#include "tools/contentgen/ui/UiContent.h"
#include "tools/contentgen/ui/UiManifest.h"

namespace {

// Only prints; the caller has to return the exit code itself.
void usage() {
    std::fprintf(stderr,
                 "usage: contentgen --out DIR --seed N [--contact-sheet DIR] "
                 "[--only levels|map|ui|legal[,...]] [--levels N[,N...]] [--threads N]\n");
}

// Accepts a number only if the whole text is used up and the value lies within lo and hi, both
// included. So "12x", an empty text, a leading space or plus sign, and a value too big for long
// long are all refused. On refusal the target keeps its old value.
bool parseInt(const std::string& text, long long lo, long long hi, long long* out) {
    long long v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || p != text.data() + text.size() || v < lo || v > hi) {
        return false;
    }
    *out = v;
    return true;
}

// Empty items are dropped, so "1,,3," gives "1" and "3". Spaces are kept, so " map" would later be
// refused as an unknown part.
std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        if (!item.empty()) {
            out.push_back(item);
        }
    }
    return out;
}

}  // namespace

// Returns 0 on success, 1 when content could not be made properly and 2 for a bad command line.
// Arguments are checked in full before the context is built.
int main(int argc, char** argv) {
    std::string out, contactSheet;
    // A seed of -1 stands for "not given": parseInt admits only 0 and above here, so the check
    // after the loop can tell the two apart.
    long long seed = -1, threads = 2;
    std::set<std::string> only;
    std::vector<int> levels;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Each option needs a value. If one comes last without it, no branch matches and the final
        // else prints the usage.
        bool hasValue = i + 1 < argc;
        std::string value = hasValue ? argv[i + 1] : "";
        if (arg == "--out" && hasValue) {
            out = value;
        } else if (arg == "--seed" && hasValue) {
            // The upper limit is the largest 32-bit unsigned value, so the later cast to uint32_t
            // loses nothing.
            if (!parseInt(value, 0, 4294967295LL, &seed)) {
                std::fprintf(stderr, "contentgen: bad seed '%s'\n", value.c_str());
                return 2;
            }
        } else if (arg == "--contact-sheet" && hasValue) {
            contactSheet = value;
        } else if (arg == "--only" && hasValue) {
            // Repeating the option adds to the set instead of replacing it, and naming a part
            // twice has no further effect.
            for (const std::string& part : splitList(value)) {
                static const std::set<std::string> kParts = {"levels", "map", "ui", "legal"};
                if (!kParts.count(part)) {
                    std::fprintf(stderr, "contentgen: unknown part '%s'\n", part.c_str());
                    return 2;
                }
                only.insert(part);
            }
        } else if (arg == "--levels" && hasValue) {
            for (const std::string& item : splitList(value)) {
                long long n = 0;
                if (!parseInt(item, 1, 30, &n)) {
                    std::fprintf(stderr, "contentgen: bad level '%s'\n", item.c_str());
                    return 2;
                }
                levels.push_back(static_cast<int>(n));
            }
        } else if (arg == "--threads" && hasValue) {
            if (!parseInt(value, 1, 64, &threads)) {
                std::fprintf(stderr, "contentgen: bad thread count '%s'\n", value.c_str());
                return 2;
            }
        } else {
            usage();
            return 2;
        }
        // Steps over the value just used; the loop's own increment then moves on to the next
        // option.
        ++i;
    }
    if (out.empty() || seed < 0) {
        usage();
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    contentgen::Context ctx(out, static_cast<uint32_t>(seed));
    // The filters have to be set before the first call to wants, since those answers decide what
    // is made below.
    ctx.setOnly(only);
    ctx.setLevels(levels);
    ctx.setThreads(static_cast<int>(threads));
    if (!contactSheet.empty()) {
        ctx.setContactSheetDir(contactSheet);
    }

    contentgen::EmojiFont font;
    contentgen::EmojiCatalogue catalogue;
    bool needEmoji = ctx.wants("levels") || ctx.wants("map");
    // Neither is tried when no part needs them, and the names are not loaded if the font fails to
    // open.
    if (needEmoji && (!font.open() || !catalogue.load())) {
        std::fprintf(stderr, "contentgen: the emoji font or its names are missing\n");
        return 1;
    }

    // Findings are added up rather than stopping the run, so every wanted part still gets made and
    // the exit code is decided at the end.
    int findings = 0;
    std::vector<contentgen::LevelReport> reports;
    if (ctx.wants("levels")) {
        reports = contentgen::generateLevels(ctx, font, catalogue);
    }
    if (ctx.wants("map")) {
        findings += contentgen::generateMap(ctx);
    }
    // The ui part also covers the mini-game and brain training content; neither has a name of its
    // own for the option.
    if (ctx.wants("ui")) {
        contentgen::generateUiContent(ctx);
        contentgen::minigames::generateMiniGameContent(ctx);
        contentgen::braintraining::generateBrainTrainingContent(ctx);
    }
    if (ctx.wants("legal")) {
        contentgen::generateLegal(ctx);
    }
#ifdef CONTENTGEN_MANIFEST_DIR
    // Runs only when nothing was filtered out, because a partial run would report all the parts it
    // skipped as missing.
    if (only.empty() && levels.empty()) {
        // The full asset list, for the game's tools and tests; missing files are reported here
        // first so a gap shows at build time.
        std::vector<std::string> manifest = contentgen::loadManifestFolder(CONTENTGEN_MANIFEST_DIR);
        const std::vector<std::string>& ui = contentgen::ui::uiManifest();
        manifest.insert(manifest.end(), ui.begin(), ui.end());
        // unique removes only neighbouring duplicates, so the list must be sorted first. A path
        // named by both the folder and the ui list is then written and checked once.
        std::sort(manifest.begin(), manifest.end());
        manifest.erase(std::unique(manifest.begin(), manifest.end()), manifest.end());
        std::string text;
        int missing = 0;
        for (const std::string& path : manifest) {
            text += path + "\n";
            if (!std::filesystem::exists(ctx.outRoot() / path)) {
                // Every missing path is counted but only the first 20 are printed. The count
                // appears in the progress line and is not added to findings, so it does not affect
                // the exit code.
                if (++missing <= 20) {
                    std::fprintf(stderr, "contentgen: manifest lists %s, which was not made\n",
                                 path.c_str());
                }
            }
        }
        ctx.writeText("manifest.txt", text);
        ctx.progress("manifest: " + std::to_string(manifest.size()) + " paths, " +
                     std::to_string(missing) + " missing");
    }
#endif

    if (!reports.empty()) {
        findings += contentgen::printFairnessSummary(reports);
    }
    // Taken from a steady clock, so a change of the system time cannot distort it. Printing cuts
    // the text to five characters without rounding: 12.345678 shows as 12.34.
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ctx.progress("wrote " + std::to_string(ctx.writtenPaths().size()) + " files in " +
                 std::to_string(seconds).substr(0, 5) + " s");
    // Checked last, once every writer, the manifest included, has had its chance to fail. Write
    // failures are reported ahead of findings.
    if (ctx.failures() > 0) {
        std::fprintf(stderr, "contentgen: %d files could not be written\n", ctx.failures());
        return 1;
    }
    if (findings > 0) {
        std::fprintf(stderr, "contentgen: %d content rule findings\n", findings);
        return 1;
    }
    return 0;
}

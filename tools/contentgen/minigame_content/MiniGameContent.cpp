// Runs the mini-games' painters side by side and reports each one's files.
#include "tools/contentgen/minigame_content/MiniGameContent.h"

#include <cstdio>
#include <functional>

#include "tools/contentgen/common/Parallel.h"
#include "tools/contentgen/minigame_content/catchathief/CatchAThiefContent.h"
#include "tools/contentgen/minigame_content/icecubejump/IceCubeJumpContent.h"
#include "tools/contentgen/minigame_content/matches/MatchesContent.h"
#include "tools/contentgen/minigame_content/movingboxes/MovingBoxesContent.h"
#include "tools/contentgen/minigame_content/quickmatch/QuickMatchContent.h"
#include "tools/contentgen/minigame_content/stayintheline/StayInTheLineArt.h"
#include "tools/contentgen/minigame_content/sweep/SweepContent.h"
#include "tools/contentgen/minigame_content/tangram/TangramContent.h"

namespace contentgen::minigames {

// Hands a table of independent painters to parallelFor, which calls the lambda with an index into
// that table. A painter gets nothing but its own AssetSink, and the sink's count of written files
// and its failures become one progress line. Jobs may finish in any order, so none may rely on
// files another one makes.
void generateMiniGameContent(Context& ctx) {
    struct Job {
        const char* name;
        std::function<void(ui::AssetSink&)> run;
    };
    const Job jobs[] = {
        {"jigsaw pieces", paintJigsawPieces},
        {"4096 pictures", paintPuzzle4096Art},
        {"true-or-false pictures", paintTrueOrFalseArt},
        {"icons", paintMiniGameIcons},
        {"catch-a-thief pictures and puzzles", catchathief::paintCatchAThiefArt},
        {"quick match pictures", quickmatch::paintQuickMatchArt},
        {"stay-in-the-line pictures", paintStayInTheLineArt},
        {"ice cube jump", paintIceCubeJumpContent},
        {"sounds", [](ui::AssetSink& out) { generateMiniGameSounds(out); }},
        {"sweep", paintSweepContent},
        {"tangram", paintTangramContent},
        {"moving boxes", paintMovingBoxes},
        {"matches puzzle", paintMatchesPuzzle},
    };
    // Taken from the table itself, so a new painter needs only its own row.
    const int count = static_cast<int>(sizeof jobs / sizeof jobs[0]);
    parallelFor(count, ctx.threads(), [&](int i) {
        // One sink per job keeps the file count and failures apart; ctx is shared by all of them,
        // and so is its progress output.
        ui::AssetSink out(ctx);
        jobs[i].run(out);
        char line[160];
        // A failure only marks this job's line; the other jobs still run, and the caller gets no
        // result back.
        std::snprintf(line, sizeof line, "minigames: %s: %zu files%s", jobs[i].name,
                      out.written().size(), out.failures() ? " (with failures)" : "");
        ctx.progress(line);
    });
}

}  // namespace contentgen::minigames

// What the content generator spends on one level: painting the scene with its decoys, placing
// the 50 objects, writing the files and checking them; and the check alone, reading the files.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "tools/contentgen/common/Context.h"
#include "tools/contentgen/common/EmojiCatalogue.h"
#include "tools/contentgen/common/EmojiFont.h"
#include "tools/contentgen/levels/ItemPicker.h"
#include "tools/contentgen/levels/LevelBuilder.h"
#include "tools/contentgen/levels/LevelChecker.h"

namespace {

// Times level building, level checking and the picker's set-up separately, with one font and one
// catalogue shared by all three. Work done before a benchmark's loop is not timed. The two
// benchmarks that use files share a scratch folder and each removes it at its end, so neither
// relies on what the other left.
struct Fonts {
    contentgen::EmojiFont font;
    contentgen::EmojiCatalogue catalogue;
    Fonts() {
        font.open();
        catalogue.load();
    }
};

Fonts& fonts() {
    static Fonts f;
    return f;
}

std::filesystem::path scratch() {
    // The process id keeps two runs at the same time out of each other's files.
    return std::filesystem::temp_directory_path() /
           ("ironmeadow-bench-levels-" + std::to_string(::getpid()));
}

void BM_BuildLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    // Made once before the loop, so its set-up, which BM_PickerSetUp measures, is not part of the
    // level's time.
    contentgen::ItemPicker picker(fonts().font, fonts().catalogue);
    contentgen::Context ctx(scratch(), 1);
    for (auto _ : state) {
        contentgen::BuiltLevel built = contentgen::buildLevel(ctx, fonts().font, picker, level);
        benchmark::DoNotOptimize(built.items.size());
    }
    std::filesystem::remove_all(scratch());
}
// An outdoor scene, a room and the crowded pond.
BENCHMARK(BM_BuildLevel)->Arg(8)->Arg(13)->Arg(24)->Unit(benchmark::kMillisecond);

void BM_CheckLevelFiles(benchmark::State& state) {
    contentgen::ItemPicker picker(fonts().font, fonts().catalogue);
    contentgen::Context ctx(scratch(), 1);
    // The check reads files, so level 8 is built once, untimed, and every iteration then checks
    // that same set.
    contentgen::buildLevel(ctx, fonts().font, picker, 8);
    for (auto _ : state) {
        contentgen::LevelReport report = contentgen::checkLevel(scratch(), 8);
        benchmark::DoNotOptimize(report.findings.size());
    }
    std::filesystem::remove_all(scratch());
}
BENCHMARK(BM_CheckLevelFiles)->Unit(benchmark::kMillisecond);

void BM_PickerSetUp(benchmark::State& state) {
    for (auto _ : state) {
        contentgen::ItemPicker picker(fonts().font, fonts().catalogue);
        benchmark::DoNotOptimize(picker.eligible().size());
    }
}
BENCHMARK(BM_PickerSetUp)->Unit(benchmark::kMillisecond);

}  // namespace

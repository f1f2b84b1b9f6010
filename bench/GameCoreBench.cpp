// Costs of the game's own data paths: the crash-safe progress write (inside every won round),
// the readers of a level's descriptions and item table, and building a level's 50 items from the
// generated content (images decoded through the texture cache).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/services/FileUtils.h"
#include "engine/services/TextureCache.h"
#include "game/level/HiddenItem.h"
#include "game/level/LevelData.h"
#include "game/progress/GameInfo.h"

namespace {

// Times saving progress, parsing a level's two kinds of text and placing its items, each in its
// own loop. The parsers work on strings made up in memory, while the placing needs generated
// content and is skipped without it. NoSearch is the listener handed to the placing: it reports no
// item as searched and ignores touches.
class NoSearch : public HiddenItemListener {
public:
    bool isSearched(HiddenItem*) override { return false; }
    void onItemTouch(HiddenItem*) override {}
};

void BM_SaveProgress(benchmark::State& state) {
    auto* files = engine::FileUtils::getInstance();
    // The saves go to a temporary folder, so a run leaves real progress alone.
    const std::string folder = files->useTemporaryWritablePath();
    int n = 0;
    for (auto _ : state) {
        ++n;
        // Walks through 120 pairs before repeating: n = 1 gives (0, 1), n = 4 gives (1, 0) and n =
        // 120 comes round to (0, 0).
        GameInfo::solve((n / 4) % 30, n % 4);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveProgress)->Unit(benchmark::kMicrosecond);

std::string syntheticTable() {
    std::string table;
    for (int id = 1; id <= 50; ++id) {
        // Row 1 reads 1 9 15 1.0 1 and row 50 reads 50 450 750 1.0 0.
        table += std::to_string(id) + " " + std::to_string(id * 9) + " " + std::to_string(id * 15) +
                 " 1.0 " + std::to_string(id % 2) + "\n";
    }
    return table;
}

void BM_ParseItemTable(benchmark::State& state) {
    const std::string table = syntheticTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(parseItemTable(table));
}
BENCHMARK(BM_ParseItemTable);

void BM_ParseTexts(benchmark::State& state) {
    std::string texts;
    for (int id = 1; id <= 50; ++id)
        texts += std::to_string(id) + "  A small brass key\r\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(parseTexts(texts));
}
BENCHMARK(BM_ParseTexts);

void BM_PlaceLevelItems(benchmark::State& state) {
    if (!engine::FileUtils::getInstance()->isFileExist("maps/1.dat")) {
        state.SkipWithError("no generated content (set IRONMEADOW_ASSETS)");
        return;
    }
    NoSearch picture;
    const std::vector<std::string> texts = readLevelTexts(1);
    for (auto _ : state) {
        const engine::RefPtr<engine::Node> background = engine::Node::create();
        const engine::RefPtr<engine::Node> foreground = engine::Node::create();
        benchmark::DoNotOptimize(
            placeHiddenItems(&picture, 1, texts, background.get(), foreground.get()));
        state.PauseTiming();
        // The cache is emptied off the clock, so the next iteration has to decode the pictures
        // again instead of finding them cached.
        engine::TextureCache::getInstance()->removeAllTextures();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlaceLevelItems)->Unit(benchmark::kMillisecond);

}  // namespace

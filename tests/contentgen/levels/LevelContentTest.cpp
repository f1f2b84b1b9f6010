// Level generation is a function of the seed: the same seed gives the same bytes whatever the
// number of worker threads, another seed another picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "tools/contentgen/common/Context.h"
#include "tools/contentgen/common/EmojiCatalogue.h"
#include "tools/contentgen/common/EmojiFont.h"
#include "tools/contentgen/levels/LevelContent.h"

namespace {

namespace fs = std::filesystem;

// Runs the generator for levels 2 and 25 in a temporary directory, reads each regular file back
// into a map from path to bytes, and removes the directory. The paths are relative to the root, so
// runs made in different directories can be compared key by key. The test compares three such
// runs: seed 11 on two threads, seed 11 on one, and seed 12 on two.
std::map<std::string, std::string> snapshot(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream s;
            s << in.rdbuf();
            files[entry.path().lexically_relative(root).generic_string()] = s.str();
        }
    }
    return files;
}

// The name keeps the directories of the runs apart. The number of findings over all levels is
// returned through the pointer, which must not be null.
std::map<std::string, std::string> generate(const std::string& name, uint32_t seed, int threads,
                                            int* findings) {
    const fs::path root =
        fs::temp_directory_path() / ("ironmeadow-levels-" + std::to_string(::getpid()) + name);
    fs::remove_all(root);
    contentgen::Context ctx(root, seed);
    ctx.setLevels({2, 25});
    ctx.setThreads(threads);
    contentgen::EmojiFont font;
    contentgen::EmojiCatalogue catalogue;
    EXPECT_TRUE(font.open());
    EXPECT_TRUE(catalogue.load());
    *findings = 0;
    for (const auto& report : contentgen::generateLevels(ctx, font, catalogue)) {
        *findings += static_cast<int>(report.findings.size());
    }
    // Must come before the directory is removed, since the map is all that is left of the run.
    auto files = snapshot(root);
    fs::remove_all(root);
    return files;
}

TEST(LevelContent, SameSeedSameBytesOnAnyThreadCountAndAnotherSeedDiffers) {
    int findings = -1;
    const auto first = generate("a", 11, 2, &findings);
    EXPECT_EQ(findings, 0);
    // Two levels: 2 pictures + 50 objects + table + texts each, and a map icon each.
    EXPECT_EQ(first.size(), 2u * 54 + 2);
    ASSERT_TRUE(first.count("levels/25/background.jpg"));
    ASSERT_TRUE(first.count("map/icons/level_2.png"));

    const auto again = generate("b", 11, 1, &findings);
    ASSERT_EQ(again.size(), first.size());
    // With equal sizes, finding each path of the first run in the second proves that both wrote
    // the same set of files.
    for (const auto& [path, bytes] : first) {
        ASSERT_TRUE(again.count(path)) << path;
        EXPECT_TRUE(again.at(path) == bytes) << path << " differs between runs";
    }

    const auto other = generate("c", 12, 2, &findings);
    EXPECT_EQ(findings, 0);
    // One picture and one text are compared, so the seed has to change both the painting and the
    // choice of objects.
    EXPECT_NE(other.at("levels/25/background.jpg"), first.at("levels/25/background.jpg"));
    EXPECT_NE(other.at("texts/2.txt"), first.at("texts/2.txt"));
}

}  // namespace

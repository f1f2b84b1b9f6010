// The asset root the build generated (IRONMEADOW_ASSETS): every manifest path exists, every
// level passes the content and fairness rules, level and map pictures decode with the engine's
// own reader at the sizes the game needs, and the map files keep the fixed places clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/services/FileUtils.h"
#include "engine/services/Image.h"
#include "tools/contentgen/common/Manifest.h"
#include "tools/contentgen/levels/LevelChecker.h"
#include "tools/contentgen/map/MapLayout.h"
#include "tools/contentgen/ui/UiManifest.h"

namespace {

namespace fs = std::filesystem;

// The environment variable wins over the engine's own root. The picture test doesn't use this
// function: it gives relative paths to the engine.
fs::path assetRoot() {
    const char* env = std::getenv("IRONMEADOW_ASSETS");
    return env ? fs::path(env) : fs::path(engine::FileUtils::getInstance()->getAssetRoot());
}

// A file that can't be opened reads as an empty string, so callers notice it through their counts
// or searches. Binary mode keeps the line endings as they are on disk.
std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class GeneratedContent : public ::testing::Test {
protected:
    // The first level's table stands for the whole generated root. Without it each test is skipped
    // before its body runs, so a checkout with no generated assets reports skips and not failures.
    void SetUp() override {
        if (!fs::exists(assetRoot() / "maps/1.dat")) {
            GTEST_SKIP() << "no generated asset root at " << assetRoot();
        }
    }
};

TEST_F(GeneratedContent, EveryManifestPathWasGenerated) {
    std::vector<std::string> paths = contentgen::loadManifestFolder(CONTENTGEN_MANIFEST_DIR);
    // Thirty levels with fifty object pictures each already make 1500 paths, so a much shorter
    // list means the manifest wasn't read, and the loop below would prove little.
    ASSERT_GT(paths.size(), 1600u) << "the level and map manifest is missing";
    const auto& ui = contentgen::ui::uiManifest();
    paths.insert(paths.end(), ui.begin(), ui.end());
    int missing = 0;
    for (const std::string& path : paths) {
        // With an error code file_size doesn't throw for a missing file. It then returns the
        // largest possible value and not 0, so both the error and the size have to be checked.
        std::error_code ec;
        const auto size = fs::file_size(assetRoot() / path, ec);
        if (ec || size == 0) {
            ADD_FAILURE() << path << " is missing or empty";
            // Gives up at the 21st failure, so an empty asset root doesn't bury the report under a
            // line for every path.
            if (++missing > 20) {
                break;
            }
        }
    }
}

TEST_F(GeneratedContent, EveryLevelPassesTheContentAndFairnessRules) {
    for (int level = 1; level <= 30; ++level) {
        // Adds the level number to every failure inside the loop, including those whose own
        // message doesn't name it.
        SCOPED_TRACE(level);
        const contentgen::LevelReport report = contentgen::checkLevel(assetRoot(), level);
        // The checker returns its complaints as text, and each becomes a failure of its own, so
        // one run shows everything wrong with a level.
        for (const std::string& f : report.findings) {
            ADD_FAILURE() << f;
        }
        EXPECT_EQ(report.items, 50);
        // Some objects lie under the foreground picture, some over it.
        EXPECT_GT(report.layer0, 0);
        EXPECT_GT(report.layer1, 0);
    }
}

TEST_F(GeneratedContent, LevelFilesHaveTheExactLayoutTheGameReads) {
    for (int level = 1; level <= 30; ++level) {
        SCOPED_TRACE(level);
        const std::string n = std::to_string(level);
        // 50 lines "id x y scale layer", ids 1..50 once each.
        std::istringstream table(readText(assetRoot() / ("maps/" + n + ".dat")));
        std::string line;
        std::set<int> ids;
        int records = 0;
        while (std::getline(table, line)) {
            std::istringstream fields(line);
            int id = 0, x = 0, y = 0, layer = -1;
            double scale = 0;
            std::string extra;
            ASSERT_TRUE(fields >> id >> x >> y >> scale >> layer) << line;
            // Reading a sixth field must fail, so a line with anything after the layer is
            // rejected.
            EXPECT_FALSE(fields >> extra) << line;
            EXPECT_TRUE(layer == 0 || layer == 1) << line;
            EXPECT_DOUBLE_EQ(scale, 1.0) << line;
            ids.insert(id);
            ++records;
        }
        EXPECT_EQ(records, 50);
        // Fifty records, fifty different ids, the lowest 1 and the highest 50: together these
        // leave no room for a gap or a repeat.
        EXPECT_EQ(ids.size(), 50u);
        EXPECT_EQ(*ids.begin(), 1);
        EXPECT_EQ(*ids.rbegin(), 50);
        // 50 lines "k Description", capitalised, no two alike.
        std::istringstream texts(readText(assetRoot() / ("texts/" + n + ".txt")));
        std::set<std::string> seen;
        int k = 0;
        while (std::getline(texts, line)) {
            ++k;
            // The space belongs to the prefix: without it "1" would also match a line starting
            // with "10". Since k counts the lines, the descriptions must also be in order.
            const std::string prefix = std::to_string(k) + " ";
            ASSERT_EQ(line.compare(0, prefix.size(), prefix), 0) << line;
            const std::string description = line.substr(prefix.size());
            // Stops the test before the next line reads the first character of an empty
            // description.
            ASSERT_GE(description.size(), 3u) << line;
            // The cast matters for text beyond ASCII: isupper is undefined for a negative char.
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(description[0]))) << line;
            // insert() reports false for a description already in the set. The set is new for each
            // level, so two levels may share a description.
            EXPECT_TRUE(seen.insert(description).second) << line;
        }
        EXPECT_EQ(k, 50);
    }
}

TEST_F(GeneratedContent, PicturesDecodeWithTheEngineReaderAtTheSizesTheGameNeeds) {
    struct Picture {
        std::string path;
        int width, height;  // 0: any
        engine::Image::Format format;
        bool alpha;
    };
    // The map's width is left open here and checked at the end against the buttons it has to hold.
    std::vector<Picture> pictures = {{"map/bg.jpg", 0, 1924, engine::Image::Format::Jpeg, false}};
    for (int level = 1; level <= 30; ++level) {
        const std::string n = std::to_string(level);
        pictures.push_back(
            {"levels/" + n + "/background.jpg", 600, 1024, engine::Image::Format::Jpeg, false});
        pictures.push_back(
            {"levels/" + n + "/foreground.png", 600, 1024, engine::Image::Format::Png, true});
        pictures.push_back(
            {"map/icons/level_" + n + ".png", 100, 100, engine::Image::Format::Png, true});
        for (int id = 1; id <= 50; ++id) {
            char file[16];
            // Object pictures have two digits, as in "/01.png", while the level's folder has no
            // leading zero. The longest name takes 7 characters and the terminator, well within
            // the buffer.
            std::snprintf(file, sizeof file, "/%02d.png", id);
            pictures.push_back({"levels/" + n + file, 0, 0, engine::Image::Format::Png, true});
        }
    }
    for (const Picture& p : pictures) {
        engine::Image image;
        // Stops at the first picture that doesn't decode, because its format and size would mean
        // nothing. The list holds 1591 pictures: 53 for each level and the map.
        ASSERT_TRUE(image.initWithImageFile(p.path)) << p.path << ": " << image.getLastError();
        EXPECT_EQ(image.getFormat(), p.format) << p.path;
        EXPECT_EQ(image.hasAlpha(), p.alpha) << p.path;
        if (p.width) {
            EXPECT_EQ(image.getWidth(), p.width) << p.path;
        }
        if (p.height) {
            EXPECT_EQ(image.getHeight(), p.height) << p.path;
        }
    }
    // Wide enough for the more-games row and the mini-game buttons.
    engine::Image map;
    ASSERT_TRUE(map.initWithImageFile("map/bg.jpg"));
    // The map has to reach at least 73 beyond the centre of button 4, and 135 beyond the centre of
    // mini-game button 2.
    EXPECT_GE(map.getWidth(), contentgen::moreGamesButtonCentre(4).x + 73);
    EXPECT_GE(map.getWidth(), contentgen::miniGameButtonCentre(2).x + 135);
}

TEST_F(GeneratedContent, MapFilesHoldThirtyPlacesAndFiveFootprintsPerGapClearOfEverything) {
    // Reads numbers two by two and ignores line breaks. It stops at the first thing that isn't a
    // number, so a damaged file gives too few points and fails the counts below.
    auto pairs = [](const std::string& text) {
        std::vector<contentgen::MapPoint> out;
        std::istringstream in(text);
        double x = 0, y = 0;
        while (in >> x >> y) {
            out.push_back({x, y});
        }
        return out;
    };
    contentgen::MapLayout layout;
    layout.bubbles = pairs(readText(assetRoot() / "map/levels.dat"));
    layout.footprints = pairs(readText(assetRoot() / "map/steps.dat"));
    EXPECT_EQ(layout.bubbles.size(), 30u);
    // Thirty places have 29 gaps between them, and five footprints in each make 145.
    EXPECT_EQ(layout.footprints.size(), 145u);
    const auto findings = contentgen::checkMapLayout(layout);
    for (const std::string& f : findings) {
        ADD_FAILURE() << f;
    }
}

TEST_F(GeneratedContent, TheEmojiLicencesShipWithTheAssets) {
    // A missing licence reads as empty text, so its search below finds nothing and the test fails.
    const std::string ofl = readText(assetRoot() / "licenses/OFL-1.1.txt");
    const std::string apache = readText(assetRoot() / "licenses/Apache-2.0.txt");
    const std::string credits = readText(assetRoot() / "licenses/CREDITS.txt");
    EXPECT_NE(ofl.find("SIL OPEN FONT LICENSE Version 1.1"), std::string::npos);
    EXPECT_NE(ofl.find("PERMISSION & CONDITIONS"), std::string::npos) << "only a notice";
    // This heading comes from the body of the licence, so a short notice that merely names it is
    // not enough.
    EXPECT_NE(apache.find("TERMS AND CONDITIONS FOR USE, REPRODUCTION, AND DISTRIBUTION"),
              std::string::npos);
    EXPECT_NE(credits.find("Noto Color Emoji"), std::string::npos);
}

}  // namespace

// The checker's screen: one level per tenth of a second, the report on screen and in the log,
// scrolled to its newest line; and the generated levels of the build, which must give no
// finding at all.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/services/FileUtils.h"
#include "engine/services/TextureCache.h"
#include "engine/ui/ScrollView.h"
#include "game/checker/TestScene.h"
#include "game/menu/MenuScene.h"
#include "tests/game/GameTestFolders.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TestDirector.h"

namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

bool isProgressLine(const std::string& line) {
    return line.empty() || line == "checking objects..." || line == "checking texts..." ||
           line == "OK" || line.rfind("start testing level #", 0) == 0;
}

// The build's asset root, read before a test swaps in its own.
const std::string kBuildAssets = engine::FileUtils::getInstance()->getAssetRoot();

TEST(TestScene, WalksThirtyLevelsATenthOfASecondApartOnEveryVisit) {
    // An asset root with only the report's font: every level reports what it misses.
    GameTestFolders folders;
    for (const char* file : {"fonts/ubuntu-32-mono.fnt", "fonts/ubuntu-32-mono.png"}) {
        const auto bytes = GameTestFolders::readFile(kBuildAssets + file);
        ASSERT_TRUE(bytes) << kBuildAssets << file;
        folders.writeAsset(file, *bytes);
    }
    testing_support::TestDirector harness;
    testing_support::LogCapture log;
    const int testedBefore = TestScene::testedLevelCount();

    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        engine::Scene* scene = TestScene::scene();
        harness.run(scene);
        TestScene* checker = childOf<TestScene>(scene);
        ASSERT_NE(checker, nullptr);

        harness.stepSeconds(0.1);
        EXPECT_EQ(
            lines(checker->getReport()),
            (std::vector<std::string>{
                "start testing level #1", "", "checking objects...", "MISSING MAP FILE! maps/1.dat",
                "OBJECTS COUNT IN MAPS != 50 (0)", "MISSING BACKGROUND! levels/1/background.jpg",
                "MISSING FOREGROUND! levels/1/foreground.png", "checking texts...", "BAD TEXTS!",
                "OK"}));
        harness.stepSeconds(0.9);
        EXPECT_NE(checker->getReport().find("level #10\n"), std::string::npos);
        EXPECT_EQ(checker->getReport().find("level #11\n"), std::string::npos);

        harness.stepSeconds(3.0);
        const std::string& report = checker->getReport();
        EXPECT_NE(report.find("start testing level #30\n"), std::string::npos);
        EXPECT_EQ(report.find("level #31"), std::string::npos);
        EXPECT_EQ(TestScene::testedLevelCount(), testedBefore + 30 * (visit + 1));

        // The newest line is in view: the long report sits with its bottom on the view's.
        engine::ScrollView* view = checker->getLogView();
        EXPECT_GT(view->getContainer()->getContentSize().height, 1024.0f);
        EXPECT_EQ(view->getContentOffset(), view->maxContainerOffset());
    }
    EXPECT_TRUE(log.contains("LOG: start testing level #30", engine::LogLevel::Info));
    EXPECT_TRUE(log.contains("LOG: BAD TEXTS!", engine::LogLevel::Info));
}

TEST(TestScene, GeneratedLevelsGiveNoFinding) {
    auto* files = engine::FileUtils::getInstance();
    ASSERT_TRUE(files->isFileExist("texts/1.txt"))
        << "no generated content at " << files->getAssetRoot();
    testing_support::TestDirector harness;
    engine::Scene* scene = TestScene::scene();
    harness.run(scene);
    TestScene* checker = childOf<TestScene>(scene);
    ASSERT_NE(checker, nullptr);
    harness.stepSeconds(3.1);

    const std::vector<std::string> report = lines(checker->getReport());
    std::vector<std::string> findings;
    int levels = 0;
    for (const std::string& line : report) {
        if (line.rfind("start testing level #", 0) == 0)
            ++levels;
        if (!isProgressLine(line))
            findings.push_back(line);
    }
    EXPECT_EQ(levels, 30);
    EXPECT_EQ(findings, std::vector<std::string>{}) << checker->getReport();
    // Only the font's page stays cached; the level pictures were let go.
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureCount(), 1u);
}

TEST(TestScene, BackReturnsToTheTitleMenu) {
    testing_support::TestDirector harness;
    harness.run(TestScene::scene());
    EXPECT_TRUE(harness.back());
    harness.stepSeconds(0.6);
    EXPECT_NE(childOf<MenuScene>(harness.director()->getRunningScene()), nullptr);
}

}  // namespace

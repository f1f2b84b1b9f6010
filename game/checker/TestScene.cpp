// The content checker's screen: a report that grows line by line at the bottom of a scroll view,
// one level checked per step. Every checker walks the 30 levels itself; only the count of tested
// levels is shared by the whole process.
#include "game/checker/TestScene.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "engine/ui/ScrollView.h"
#include "game/checker/TestSceneRules.h"
#include "game/menu/MenuScene.h"

namespace {

constexpr float kViewWidth = 600.0f;
constexpr float kViewHeight = 1024.0f;
constexpr float kTransitionSeconds = 0.5f;
const char* const kFont = "fonts/ubuntu-32-mono.fnt";

int gTestedLevels = 0;

}  // namespace

engine::Scene* TestScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (TestScene* layer = TestScene::create())
        scene->addChild(layer);
    return scene;
}

TestScene* TestScene::create() {
    return engine::createWith<TestScene>([](TestScene* t) { return t->init(); });
}

bool TestScene::init() {
    if (!Layer::init())
        return false;
    logContent = engine::Node::create();
    logContent->setContentSize(engine::Size(kViewWidth, kViewHeight));
    logLabel = engine::BitmapLabel::create("", kFont);
    if (logLabel) {
        logLabel->setAnchorPoint(engine::Vec2(0, 1));
        logLabel->setPosition(0, kViewHeight);
        logContent->addChild(logLabel);
    } else {
        ENGINE_LOG_ERROR("TestScene: font %s is missing; the report goes to the log only", kFont);
    }
    logView = engine::ScrollView::create(engine::Size(kViewWidth, kViewHeight), logContent);
    logView->setDirection(engine::ScrollView::Direction::Vertical);
    logView->setAnchorPoint(engine::Vec2(0, 0));
    logView->setPosition(0, 0);
    addChild(logView);
    setBackKeyEnabled(true);
    return true;
}

void TestScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    if (stepsDone_ > 0 || isScheduled("testStep"))
        return;
    schedule(
        [this](float) {
            ++gTestedLevels;
            testLevel(++stepsDone_);
        },
        "testStep", kStepInterval, kLevelCount - 1, 0);
}

void TestScene::onBackKey() {
    auto* director = engine::Director::getInstance();
    // A second press while the first change is pending would stack a second menu.
    if (director->hasPendingScene())
        return;
    director->replaceScene(
        engine::TransitionFadeTR::create(kTransitionSeconds, MenuScene::scene()));
}

void TestScene::log(const std::string& message) {
    ENGINE_LOG_INFO("LOG: %s", message.c_str());
    report_ = report_.empty() ? message : report_ + "\n" + message;
    if (!logLabel)
        return;
    logLabel->setString(report_);
    // The scrolled area is the text, but never shorter than the view: a short report starts at
    // the top of the screen, a long one shows its newest lines at the bottom.
    const float height = std::max(kViewHeight, logLabel->getContentSize().height);
    logContent->setContentSize(engine::Size(kViewWidth, height));
    logLabel->setPosition(0, height);
    logView->setContentOffset(logView->maxContainerOffset());
}

void TestScene::testLevel(int levelNumber) {
    char line[64];
    std::snprintf(line, sizeof line, "start testing level #%d\n", levelNumber);
    log(line);
    checkObjects(levelNumber);
    checkTexts(levelNumber);
    log("OK\n");
}

void TestScene::checkObjects(int levelNumber) {
    log("checking objects...");
    for (const std::string& finding : testscene::checkObjects(levelNumber))
        log(finding);
}

void TestScene::checkTexts(int levelNumber) {
    log("checking texts...");
    for (const std::string& finding : testscene::checkTexts(levelNumber))
        log(finding);
}

int TestScene::testedLevelCount() {
    return gTestedLevels;
}

const std::string& TestScene::getReport() const {
    return report_;
}

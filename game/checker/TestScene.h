// The content checker of the level-test build: walks level numbers 1 to 30, a tenth of a second
// apart, and lists whatever in their files looks wrong, on screen (a scrollable text) and in the
// system log. It changes nothing. The title menu opens it in the TEST_MODE build.
#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class BitmapLabel;
class Node;
class Scene;
class ScrollView;
}  // namespace engine

class TestScene : public engine::Layer {
public:
    static constexpr int kLevelCount = 30;
    static constexpr float kStepInterval = 0.1f;

    // A scene holding a new checker.
    static engine::Scene* scene();
    static TestScene* create();
    bool init() override;

    void onEnterTransitionDidFinish() override;
    // Back to the title menu.
    void onBackKey() override;

    // "LOG: <message>" to the system log, and one more line of the on-screen report, scrolled
    // to show it.
    void log(const std::string& message);
    void testLevel(int levelNumber);
    void checkObjects(int levelNumber);
    void checkTexts(int levelNumber);

    // Levels tested by every checker since the process started.
    static int testedLevelCount();

    const std::string& getReport() const;

    // ---- inspection: tests ----
    engine::ScrollView* getLogView() const { return logView; }

private:
    engine::BitmapLabel* logLabel = nullptr;  // in `logContent`
    engine::ScrollView* logView = nullptr;
    engine::Node* logContent = nullptr;  // the scrolled area: at least the view, else the text
    std::string report_;                 // the label's text, also when the font is missing
    int stepsDone_ = 0;
};

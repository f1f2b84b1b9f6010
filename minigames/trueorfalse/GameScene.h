// True or False: one statement at a time, fifteen seconds to answer, three hearts, one skip.
// The number of right answers is compared with the best kept per difficulty.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "external/TWKit/common/ui/Button.h"
#include "minigames/BaseMiniGameScene.h"
#include "minigames/trueorfalse/GameInfo.h"

namespace trueorfalse {

// Holds the whole state of a round beside the nodes that show it. The counters and the current
// fact are changed by the flow methods, and the upLabel methods and updateHearts copy them to the
// screen, so a change to a counter needs its matching update call. init must succeed before any
// flow method runs, because they use the node pointers without checking them.
class GameScene : public BaseMiniGameScene {
public:
    // Touches above this height belong to the buttons along the top.
    static constexpr float kTopBandY = 850;

    static engine::Scene* scene();
    static GameScene* create();
    static std::string getName() { return "True or False?"; }
    static std::string getIcon() { return "minigames/trueorfalse/icon.png"; }

    bool init() override;
    void onEnterTransitionDidFinish() override;

    void nextLevel();
    void nextFact();
    void checkAnswer(bool answer, bool timeUp);
    void skipFact();
    void tick(float dt);
    void upLabelTime();
    void upLabelSolved();
    void upLabelSkips();
    void updateHearts();
    void hideControls(bool immediately);
    void enableButtons();
    void setWaitTapToContinue();
    void playResultSound();
    void controlCallback(engine::Ref* sender, unsigned event);
    void onDismiss(tw::TWBaseDialog* dialog, int buttonIndex) override;
    bool onTouchBegan(engine::Touch* touch) override;

    float getTimeLeft() const { return timeLeft; }
    Button* getHomeButton() const { return homeButton; }
    // Null for an index past the array, and for each slot init has not filled.
    engine::Sprite* getHeart(size_t i) const { return i < hearts.size() ? hearts[i] : nullptr; }

    // ---- inspection: tests ----
    const Fact& getFact() const { return fact; }
    int getSkips() const { return skips; }
    int getSolved() const { return solved; }
    int getWrongAnswers() const { return wrongAnswers; }
    bool isLastCorrect() const { return lastCorrect; }
    bool isWaitingForTap() const { return waitTapToContinue; }
    engine::ControlButton* getTrueButton() const { return trueButton; }
    engine::ControlButton* getFalseButton() const { return falseButton; }
    engine::ControlButton* getSkipButton() const { return skipButton; }
    engine::BitmapLabel* getTimeLabel() const { return timeLabel; }
    engine::BitmapLabel* getExplanationLabel() const { return explanationLabel; }
    engine::BitmapLabel* getFactLabel() const { return factLabel; }
    engine::BitmapLabel* getTapLabel() const { return tapLabel; }
    engine::Sprite* getCard() const { return card; }

private:
    void setAnswerButtonsEnabled(bool enabled);

    int difficulty = 2;
    Fact fact;
    size_t lastFactIndex = SIZE_MAX;  // in GameInfo::facts; none yet
    // The mistakes allowed in this round; it is not counted down, and the round ends when
    // wrongAnswers reaches it.
    int lives = 0;
    int skips = 0;
    // Whole seconds, fixed for the round; nextFact copies it into timeLeft.
    int timePerFact = 0;
    int solved = 0;
    int wrongAnswers = 0;
    // Seconds, with a fraction, since tick subtracts the real time elapsed.
    float timeLeft = 0;
    bool lastCorrect = false;
    // True from one second after an answer until the tap that moves on.
    bool waitTapToContinue = false;

    // Parent of the scene's pictures, labels and buttons, so positions are in its 600 x 1024
    // units.
    engine::Node* content = nullptr;
    engine::ControlButton* trueButton = nullptr;
    engine::ControlButton* falseButton = nullptr;
    engine::ControlButton* skipButton = nullptr;
    engine::BitmapLabel* skipsLabel = nullptr;
    Button* homeButton = nullptr;
    engine::Sprite* card = nullptr;
    engine::Sprite* smiley = nullptr;
    engine::BitmapLabel* factLabel = nullptr;
    engine::BitmapLabel* explanationLabel = nullptr;
    engine::BitmapLabel* tapLabel = nullptr;
    engine::BitmapLabel* solvedLabel = nullptr;
    engine::BitmapLabel* timeLabel = nullptr;
    // A fixed pool: updateHearts shows only the first lives of them, 3 at difficulty 2 and 7 at
    // difficulty 0.
    std::array<engine::Sprite*, 10> hearts = {};
};

}  // namespace trueorfalse

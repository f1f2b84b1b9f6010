// The part of each brain-training game that counts: right and wrong answers, the clock reading
// at each answer, the run of right answers, and the statistics handed over when time is up.
#pragma once

#include <iterator>
#include <map>
#include <type_traits>
#include <vector>

#include "braintraining/BaseScene.h"

class PlayScene;

struct GameStat {
    int wins = 0;
    int losses = 0;
    float accuracy = 0;     // wins / (wins + losses); 0 without answers
    float averageTime = 0;  // mean seconds between consecutive answers
    int maxChain = 0;       // 0 for games without a chain bonus
};

class BasePlayLayer : public BaseScene {
public:
    bool init() override;
    // Back inside a running game belongs to the play screen.
    void onBackKey() override;
    // The layer comes and goes inside a running play screen: no swoosh and no resolution change.
    void onExitTransitionDidStart() override;

    // Chain length -> bonus points.
    virtual std::map<int, int> makeBonusesRange() const;
    virtual bool isBonusSupported() const;

    void reset();
    void onWin();
    // `penalty`: five seconds off the clock, which can end the round at once.
    void onLoose(bool penalty);
    void testChain();
    void putTime();
    void finish();
    // Touch on, unless the game is paused (the play screen hides the layer): a board that
    // arrives during the pause waits for the resume, which switches touch back on.
    void enableTouch();

    int wins = 0;
    int losses = 0;
    std::vector<int> times;  // the clock's seconds left at each answer
    int chain = 0;
    int maxChain = 0;
    // Set once the round has been handed to the play screen; a handler that just called
    // onLoose(true) checks it before it schedules anything more.
    bool over = false;

protected:
    PlayScene* playScene() const;
    // The first of `nodes`, null ones passed over, whose bounding box holds `point` (in the
    // nodes' parent's space); null when none does.
    template <typename Nodes>
    static auto firstHolding(const Nodes& nodes, const engine::Vec2& point) {
        using NodePointer = std::remove_cvref_t<decltype(*std::begin(nodes))>;
        for (NodePointer node : nodes)
            if (node && node->getBoundingBox().containsPoint(point))
                return node;
        return NodePointer(nullptr);
    }
    // Every touch, one by one, after everything else on the screen has had its turn, so the
    // screen's buttons still get theirs: for games answered by swipes anywhere.
    void takeTouchesLast();
};

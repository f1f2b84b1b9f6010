// Ice Cube Jump's shared tables and sounds: the ten block colours (a colour's index is its id),
// the best score kept in the user defaults, and the game's own effects.
#pragma once

#include <vector>

#include "engine/base/Types.h"

namespace icecubejump {

class Info {
public:
    static constexpr const char* kBestScoreKey = "KEY_BEST_SCORE";

    static std::vector<engine::Color3B> allColors;
    static bool initialized;

    // Fills the colours and preloads the sounds on the first call only.
    static void init();
    static int getBestScore();
    // True when `score` beat the stored best and was stored.
    static bool addScore(int score);
};

class Player {
public:
    static void preload();
    static void playWins();
    static void playJump();
    static void playCrash();
    static void playPop();
    static void playNext();
    static void playBestScore();
};

}  // namespace icecubejump

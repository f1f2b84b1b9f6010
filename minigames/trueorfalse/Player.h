// True or False's answer sounds, played only while effects are switched on.
#pragma once

namespace trueorfalse {

class Player {
public:
    Player() = delete;
    static void preload();
    static void playTrue();
    static void playFalse();
};

}  // namespace trueorfalse

// The 4096 puzzle's own sound effects, played only while effects are switched on.
#pragma once

namespace puzzle4096 {

class Player {
public:
    Player() = delete;
    static void preload();
    static void playMove();
    static void playHit();
};

}  // namespace puzzle4096

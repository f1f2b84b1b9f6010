// The collection's sounds: four of its own, the click and the clock tick of the main game.
#pragma once

class SFX {
public:
    // Once per process; later calls do nothing.
    static void preload();
    static void playClick();
    static void playOk();
    static void playCellTap();
    static void playTimerTick();
    static void playTimeOut();
    static void playFail();
};

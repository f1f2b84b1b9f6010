// The one way the game plays its short sound effects. Each effect is copied from the packaged
// assets into the writable folder when preloaded and played from there by its bare file name;
// `enabled` mutes them all. Background music goes to the audio engine directly.
#pragma once

#include <string>

class SoundPlayer {
public:
    SoundPlayer() = delete;

    static bool enabled;

    // The background music "sounds/bg.mp3" and the eleven effects of the core game.
    static void preload();
    // Copies "<folder>/<name>" to the writable folder and preloads the copy.
    static void preloadEffect(const std::string& folder, const std::string& name);
    // Plays the copy of `name` once, when enabled.
    static void playEffect(const std::string& name);

    static void playClick();
    static void playSwoosh();
    static void playFailTouch();
    static void playGoodTouch();
    static void playStep();
    static void playGamewins();
    static void playCorrect();
    static void playGameOver();
    static void playWelcome();
    static void playTick();
    static void playBulk();
};

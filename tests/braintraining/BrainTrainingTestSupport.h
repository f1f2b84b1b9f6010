// Shared set-up of the brain-training tests: the mini-game fixture (assets, writable folder,
// recorded audio, seeded random numbers, test director) plus helpers to start a play screen.
#pragma once

#include "../minigames/MiniGameTestSupport.h"
#include "braintraining/PlayScene.h"

class BrainTrainingTest : public MiniGameTest {
protected:
    // The play screen of game `index`, on the stage with its clock running.
    PlayScene* startPlay(int index) {
        PlayScene* scene = show<PlayScene>(PlayScene::scene(index));
        EXPECT_NE(scene, nullptr);
        return scene;
    }
    // Presses a button the way a finger does.
    void press(engine::Node* button) {
        ASSERT_NE(button, nullptr);
        td->tap(worldCentre(button));
        td->step();
    }
    // Steps frames until the clock has counted `seconds` ticks.
    void runClock(PlayScene* scene, int seconds) {
        const int target = scene->timer->seconds - seconds;
        for (int i = 0; i < 200 * 60 && scene->timer->seconds > target && !scene->timer->finished;
             ++i)
            td->step();
    }
};

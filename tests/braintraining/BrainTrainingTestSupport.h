// Shared set-up of the brain-training tests: the mini-game fixture (assets, writable folder,
// recorded audio, seeded random numbers, test director) plus helpers to start a play screen,
// tap what it shows and read its start screen and score lines.
#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "braintraining/BrainTrainingGameStarter.h"
#include "braintraining/PlayScene.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tests/minigames/MiniGameTestSupport.h"

class BrainTrainingTest : public MiniGameTest {
protected:
    // The play screen of game `index`, on the stage with its clock running.
    PlayScene* startPlay(int index) {
        PlayScene* scene = show<PlayScene>(PlayScene::scene(index));
        EXPECT_NE(scene, nullptr);
        return scene;
    }
    // The play layer of game `index` as `Layer`, on a play screen started as by startPlay and
    // kept in `screen`; null when either is missing.
    template <typename Layer>
    Layer* startLayer(int index, PlayScene*& screen) {
        screen = startPlay(index);
        return screen ? dynamic_cast<Layer*>(screen->playLayer) : nullptr;
    }
    // Taps the middle of a button, card or tile the way a finger does.
    void press(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        td->tap(worldCentre(node));
        td->step();
    }
    // Steps frames until the clock has counted `seconds` ticks.
    void runClock(PlayScene* scene, int seconds) {
        const int target = scene->timer->seconds - seconds;
        for (int i = 0; i < 200 * 60 && scene->timer->seconds > target && !scene->timer->finished;
             ++i)
            td->step();
    }
    // The start screen of game `index` shows the game's title, `instructions` and the game's
    // help picture.
    static void expectStartScreen(int index, const std::string& instructions) {
        SCOPED_TRACE(index);
        BrainTrainingGameStarter* starter = BrainTrainingGameStarter::create(index);
        ASSERT_NE(starter, nullptr);
        std::vector<engine::BitmapLabel*> labels;
        collect(starter, labels);
        std::set<std::string> texts;
        for (engine::BitmapLabel* label : labels)
            texts.insert(label->getString());
        EXPECT_TRUE(texts.count(BrainTrainingGameStarter::getName(index)));
        EXPECT_TRUE(texts.count(instructions));
        std::vector<engine::Sprite*> sprites;
        collect(starter, sprites);
        const std::string picture = std::to_string(index) + "/help.png";
        EXPECT_TRUE(std::any_of(sprites.begin(), sprites.end(), [&](engine::Sprite* s) {
            return s->getTexture() &&
                   s->getTexture()->getSourcePath().find(picture) != std::string::npos;
        }));
    }
};

// The lines of the score screen, top to bottom.
inline std::vector<std::string> statLines(PlayScene* scene) {
    std::vector<std::string> lines;
    for (engine::Node* child : scene->statsLayer->getChildren())
        if (auto* label = dynamic_cast<engine::BitmapLabel*>(child))
            lines.push_back(label->getString());
    return lines;
}

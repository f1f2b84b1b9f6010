// Start screen: the help layer of the game over the collection's backdrop; Start goes on to the
// play screen of the same game.
#include "braintraining/BrainTrainingGameStarter.h"

#include <cstdio>

#include "braintraining/Games.h"
#include "braintraining/HelpLayer.h"
#include "braintraining/PlayScene.h"
#include "braintraining/SFX.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"

using namespace engine;

// Shows one game's explanation and leads into its round. init puts the backdrop, the help layer
// and the two buttons on top of each other in that order, and fails as a whole if one of them is
// missing. The stored game number is what Start later hands to the play screen, so both screens
// refer to the same row of the games table.
Scene* BrainTrainingGameStarter::scene(int index) {
    return sceneWith(create(index));
}

BrainTrainingGameStarter* BrainTrainingGameStarter::create(int index) {
    return createWith<BrainTrainingGameStarter>(
        [index](BrainTrainingGameStarter* s) { return s->init(index); });
}

std::string BrainTrainingGameStarter::getName(int index) {
    const BrainGame* game = Games::find(index);
    return game ? game->name : "";
}

// Builds the path from the number alone, without asking the table, so a path comes back even for a
// number that has no game; getName returns an empty name in that case.
std::string BrainTrainingGameStarter::getIcon(int index) {
    char path[64];
    std::snprintf(path, sizeof path, "minigames/braintraining/icons/%d.png", index);
    return path;
}

bool BrainTrainingGameStarter::init(int index) {
    if (!BaseMiniGameScene::init(true))
        return false;
    SFX::preload();
    gameIndex = index;
    Sprite* background = Sprite::create("minigames/braintraining/game/bg_help.png");
    // Null for a number outside the table, and also when the help layer fails to build its title,
    // picture or text.
    HelpLayer* help = Games::makeHelp(index);
    if (!background || !help) {
        ENGINE_LOG_ERROR("braintraining: game %d has no start screen", index);
        return false;
    }
    background->setPosition(400, 640);
    addChild(background);
    addChild(help);
    backButton = createButton(110, 1185, "minigames/braintraining/game/btn_green.png",
                              "minigames/braintraining/game/btn_green_p.png", "Back",
                              "fonts/korinna-30.fnt");
    startButton =
        createButton(400, 70, "minigames/braintraining/game/btn_big.png",
                     "minigames/braintraining/game/btn_big_p.png", "Start", "fonts/korinna-46.fnt");
    if (!backButton || !startButton)
        return false;
    setBackKeyEnabled(true);
    return true;
}

void BrainTrainingGameStarter::onButtonClicked(Ref* sender, unsigned) {
    SFX::playClick();
    if (sender == backButton) {
        onBackKey();
    } else if (sender == startButton) {
        // The play screen is built completely before the transition starts. If that fails, the
        // player stays on this screen and can still go back.
        Scene* play = PlayScene::scene(gameIndex);
        if (play)
            Director::getInstance()->replaceScene(TransitionFadeBL::create(0.5f, play));
    }
}

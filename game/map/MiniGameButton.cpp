// Map buttons of the mini-games.
#include "game/map/MiniGameButton.h"

#include <cstdio>
#include <memory>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "game/map/MapScene.h"
#include "game/progress/GameInfo.h"
#include "game/progress/SoundPlayer.h"
#include "minigames/MiniGame.h"

using namespace engine;

// Draws one slot's button and turns a tap into a fade to the mini-game's scene or a notice over
// the map. The mini-game object is short-lived: init() borrows one for picture and name, tapped()
// makes another to build the scene, and both are freed at the end of the method. `locked` decides
// the looks, while `lockedByProgress` decides whether there is a condition to tell the player.
MiniGameButton* MiniGameButton::create(MapScene* scene, int slot, bool locked) {
    return createWith<MiniGameButton>(
        [&](MiniGameButton* b) { return b->init(scene, slot, locked); });
}

bool MiniGameButton::init(MapScene* scene, int slotIndex, bool lockedFlag) {
    if (!initWithPictureOrFace("map/minigame.png", Size(270, 212)))
        return false;
    mapScene = scene;
    slot = slotIndex;
    std::unique_ptr<IMiniGame> game(getMiniGame(slot));
    // Without a mini-game behind it the slot cannot be started, whatever the progress says.
    locked = lockedFlag || !game;
    // Kept apart from `locked`: a slot that is locked just because it has no mini-game gets an
    // empty message, as no level would open it.
    lockedByProgress = lockedFlag;
    setTouchEnabled(true);

    // A null `game` has already forced `locked`, so the icon and the name below are asked of a
    // real object.
    picture = Sprite::create(locked ? std::string("map/question.jpg") : game->getIcon());
    if (picture) {
        picture->setPosition(135, 86);
        picture->setScale(0.93f);
        addChild(picture, -1);
    }
    caption = locked ? std::string("Mini Game") : game->getName();
    if (BitmapLabel* label =
            BitmapLabel::create(caption, "fonts/korinna-30.fnt", 0, TextAlignment::Center)) {
        label->setPosition(getContentSize().width * 0.5f, 180);
        label->setColor(Color3B{238, 193, 78});
        label->setScale(0.8f);
        addChild(label);
    }
    return true;
}

void MiniGameButton::tappedWhileLocked() {
    SoundPlayer::playClick();
    if (mapScene)
        mapScene->showMessage(lockedMessage());
}

std::string MiniGameButton::lockedMessage() const {
    if (!lockedByProgress)
        return {};
    // Slot k opens with the first stage of the (10k + 10)th place.
    char text[64];
    // Slot 0 names Level 10, slot 2 names Level 10 * 2 + 10 = 30.
    std::snprintf(text, sizeof text, "Solve stage 1 of Level %d first", 10 * slot + 10);
    return text;
}

void MiniGameButton::tapped() {
    SoundPlayer::playClick();
    runPress(0.95f);
    std::unique_ptr<IMiniGame> game(getMiniGame(slot));
    if (!game)
        return;
    // The scene is built before the slot is marked played, so a failed build leaves the progress
    // untouched.
    if (Scene* scene = game->scene()) {
        GameInfo::setMiniGamePlayed(slot, true);
        Director::getInstance()->replaceScene(TransitionFadeBL::create(0.5f, scene));
    } else if (mapScene) {
        // Its content is missing: say so instead of a tap that does nothing.
        ENGINE_LOG_ERROR("map: the mini-game %s cannot be built", caption.c_str());
        mapScene->showMessage(caption + " could not be loaded");
    }
}

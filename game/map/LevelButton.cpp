// Map bubbles.
#include "game/map/LevelButton.h"

#include <cstdio>
#include <string>

#include "config/BuildConfig.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/NinePatchSprite.h"
#include "engine/render/Texture2D.h"
#include "engine/services/FileUtils.h"
#include "engine/services/TextureCache.h"
#include "external/TWKit/common/ui/DialogColor.h"
#include "game/map/MapScene.h"
#include "game/progress/GameInfo.h"
#include "game/progress/SoundPlayer.h"

using namespace engine;

namespace {

// Builds a map bubble out of child sprites and answers taps on it. init settles the locked state
// from whether stage 0 of the place before is solved, and picks the cover, ring and star
// visibility from it, so later progress shows when the bubble is built anew. setLast adds the
// pulse and the red ring afterwards. Touches come through MapButton and end in tapped or
// tappedWhileLocked, which hand over to the map scene.
constexpr float kSize = 100;

struct StarPlace {
    float a, b, rotation;
};
// Offsets as the artwork was measured: (a - 7, 100 - b + 13) from the bubble's corner.
constexpr StarPlace kStarPlaces[4] = {{12, 79, -9}, {41, 106, -14}, {80, 106, -14}, {102, 79, 13}};

}  // namespace

LevelButton* LevelButton::create(MapScene* scene, int mapIndex, int levelNumber) {
    return createWith<LevelButton>(
        [&](LevelButton* b) { return b->init(scene, mapIndex, levelNumber); });
}

bool LevelButton::init(MapScene* scene, int index, int number) {
    char icon[64];
    std::snprintf(icon, sizeof icon, "map/icons/level_%d.png", number);
    Texture2D* texture = FileUtils::getInstance()->isFileExist(icon)
                             ? TextureCache::getInstance()->addImage(icon)
                             : nullptr;
    // A missing icon is no failure: the sprite starts without a texture and the children below
    // still give it a look.
    if (!(texture ? initWithTexture(texture) : Sprite::init()))
        return false;

    mapScene = scene;
    mapIndex = index;
    levelNumber = number;
    touchEnabled = false;
    // Replaces the size the icon brought along, so the tap area and the centre used below are the
    // same for all icons.
    setContentSize(Size(kSize, kSize));
    locked = !TEST_MODE && !GameInfo::isSolved(mapIndex - 1, 0);

    const Vec2 centre(kSize * 0.5f, kSize * 0.5f);
    hider = Sprite::create("map/hider.png");
    if (hider) {
        hider->setPosition(centre);
        hider->setVisible(locked);
        addChild(hider);
    }
    ring = Sprite::create(locked ? "map/gray.png" : "map/yellow.png");
    if (ring) {
        ring->setPosition(centre);
        addChild(ring);
    } else if (NinePatchSprite* face = NinePatchSprite::createPlaceholder(Size(kSize, kSize))) {
        // Without its ring a bubble whose icon is gone too would be an invisible button.
        face->setPosition(centre);
        addChild(face, -1);
    }
    // The level's number on a small board above the ring, clear of the stars below; on the
    // bubble itself when the board is missing.
    numberLabel = BitmapLabel::create(std::to_string(mapIndex + 1), "fonts/korinna-30.fnt");
    if (numberLabel) {
        numberLabel->setColor(color);
        numberLabel->setScale(0.85f);
        if (Sprite* plaque = Sprite::create("map/number.png")) {
            plaque->setPosition(50, 110);
            addChild(plaque);
            const Size size = plaque->getContentSize();
            // The label is the board's child here, so its position counts from the board's corner,
            // not the bubble's.
            numberLabel->setPosition(size.width * 0.5f, size.height * 0.5f + 1);
            plaque->addChild(numberLabel);
        } else {
            numberLabel->setPosition(50, 110);
            addChild(numberLabel);
        }
    }
    if (TEST_MODE) {
        char text[16];
        std::snprintf(text, sizeof text, "%d-%d", mapIndex + 1, levelNumber);
        if (BitmapLabel* label = BitmapLabel::create(text, "fonts/korinna-30.fnt")) {
            label->setPosition(50, 54);
            addChild(label);
        }
    }
    for (int s = 0; s < 4; ++s) {
        const StarPlace& place = kStarPlaces[s];
        Sprite* star = Sprite::create(GameInfo::isSolved(mapIndex, s) ? "map/star-on.png"
                                                                      : "map/star-off.png");
        // Stored even when null, so the array index stays the stage number; callers of getStar
        // must expect null.
        stars[static_cast<size_t>(s)] = star;
        if (!star)
            continue;
        // The measured b runs downward, hence the subtraction: the first star, (12, 79), lands at
        // (5, 34), the second, (41, 106), at (34, 7).
        star->setPosition(place.a - 7, 100 - place.b + 13);
        star->setRotation(place.rotation);
        star->setVisible(!locked);
        addChild(star);
    }
    return true;
}

void LevelButton::setLast(bool last) {
    if (!last)
        return;
    runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(0.5f, 1.1f), ScaleTo::create(0.5f, 1.0f)})));
    if (ring)
        ring->setTexture(std::string("map/red.png"));
}

void LevelButton::tappedWhileLocked() {
    SoundPlayer::playClick();
    if (mapScene)
        mapScene->showMessage(lockedMessage());
}

std::string LevelButton::lockedMessage() const {
    // The place before this one, as the player counts places.
    char text[64];
    // The zero-based index of this place is also the player's number of the one before: index 4,
    // shown as 5, asks for Level 4.
    std::snprintf(text, sizeof text, "Solve stage 1 of Level %d first", mapIndex);
    return text;
}

void LevelButton::tapped() {
    const float scale = getScale();
    // Ends the endless pulse of the newest place, which would otherwise fight the press over the
    // scale. Caught at 1.1, the bubble shrinks to 0.88 and then settles at 1.0; the pulse does not
    // start again.
    stopAllActions();
    runAction(Sequence::create({ScaleTo::create(0.2f, scale * 0.8f), ScaleTo::create(0.2f, 1.0f)}));
    if (mapScene)
        mapScene->openSelectModeDialog(mapIndex, levelNumber, true);
}

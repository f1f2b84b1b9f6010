// Titles, pictures and instruction texts of the start screens.
#include "braintraining/BaseHelpLayer.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

// Builds the common part of a start screen's explanation on an 800 by 1280 canvas and offers
// helpers for the rest. init has to succeed first: it checks and stores the game's number, which
// addPicture later turns into the picture's path. A piece that cannot be made comes back as false,
// so the caller can give up on the screen. The name table has a filler in slot 0, which lets the
// numbers 1 to 15 index it directly.
const char* const GAME_NAMES[16] = {"",
                                    "Ray Bounce",
                                    "Follow the Order",
                                    "Numbers Links",
                                    "Prime Color",
                                    "High or Low",
                                    "Card  Match",
                                    "Color Trick",
                                    "Pair Them Up",
                                    "Sum Up",
                                    "Reverse the Path",
                                    "Flick Master",
                                    "Number  Chain",
                                    "Basic Math",
                                    "Operations",
                                    "Rock-Paper-Scissors"};

namespace {

constexpr Color3B kInstructionColour(65, 50, 100);

}  // namespace

bool BaseHelpLayer::init(int index) {
    if (!Layer::init())
        return false;
    // Checked before the number is used as an index: 16 would read past the end of GAME_NAMES, and
    // 0 is the filler.
    if (index < 1 || index > 15) {
        ENGINE_LOG_ERROR("braintraining: there is no game %d", index);
        return false;
    }
    gameIndex = index;
    setContentSize(Size(800, 1280));
    BitmapLabel* title = BitmapLabel::create(GAME_NAMES[index], "fonts/korinna-46.fnt");
    if (!title)
        return false;
    // Scaled before it is measured, since the bounding box includes the scale: a title 460 wide
    // counts as 391 and is centred, one 480 wide counts as 408 and is placed by its left edge.
    title->setScale(0.85f);
    // Long titles start right of the Back button instead of running under it.
    if (title->getBoundingBox().size.width <= 400) {
        title->setPosition(400, 1184);
    } else {
        title->setAnchorPoint(Vec2(0, 0.5f));
        title->setPosition(215, 1184);
    }
    addChild(title);
    return true;
}

bool BaseHelpLayer::addPicture(float y, float scale) {
    char path[64];
    std::snprintf(path, sizeof path, "minigames/braintraining/%d/help.png", gameIndex);
    Sprite* picture = Sprite::create(path);
    if (!picture)
        return false;
    picture->setScale(scale);
    picture->setPosition(400, y);
    addChild(picture);
    return true;
}

bool BaseHelpLayer::addInstructions(const std::string& text, const std::string& font,
                                    float lineWidth, float top, float scale) {
    BitmapLabel* label = BitmapLabel::create(text, font, lineWidth, TextAlignment::Center);
    if (!label)
        return false;
    label->setColor(kInstructionColour);
    label->setAnchorPoint(Vec2(0.5f, 1));
    label->setScale(scale);
    label->setPosition(400, top);
    addChild(label);
    return true;
}

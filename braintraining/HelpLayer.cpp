// Titles, pictures and instruction texts of the start screens.
#include "braintraining/HelpLayer.h"

#include <cstdio>

#include "braintraining/Games.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

namespace {

// Turns one row of the games table into the explanation on a start screen. init works from the
// title to the picture, then any extra content the game supplies, then the instructions. The first
// step that fails makes init return false, so a half-built explanation is not handed out.
constexpr Color3B kInstructionColour(65, 50, 100);

}  // namespace

HelpLayer* HelpLayer::create(const BrainGame& game) {
    return createWith<HelpLayer>([&](HelpLayer* layer) { return layer->init(game); });
}

bool HelpLayer::init(const BrainGame& game) {
    if (!Layer::init())
        return false;
    setContentSize(Size(800, 1280));
    BitmapLabel* title = BitmapLabel::create(game.name, "fonts/korinna-46.fnt");
    if (!title)
        return false;
    title->setScale(0.85f);
    // Long titles start right of the Back button instead of running under it.
    if (title->getBoundingBox().size.width <= 400) {
        title->setPosition(400, 1184);
    } else {
        // Anchored at its left edge, a wide title grows to the right from x 215, whatever its
        // length.
        title->setAnchorPoint(Vec2(0, 0.5f));
        title->setPosition(215, 1184);
    }
    addChild(title);
    if (!addPicture(game))
        return false;
    // The extra content comes from a function in the table and needs this layer as its parent. Its
    // false counts like a missing picture: the layer is not created.
    if (game.addToHelp && !game.addToHelp(this))
        return false;
    return addInstructions(game);
}

bool HelpLayer::addPicture(const BrainGame& game) {
    char path[64];
    std::snprintf(path, sizeof path, "minigames/braintraining/%d/help.png", game.index);
    Sprite* picture = Sprite::create(path);
    if (!picture)
        return false;
    picture->setScale(game.help.pictureScale);
    picture->setPosition(400, game.help.pictureY);
    addChild(picture);
    return true;
}

bool HelpLayer::addInstructions(const BrainGame& game) {
    const HelpLayout& layout = game.help;
    BitmapLabel* label = BitmapLabel::create(game.instructions, layout.font, layout.lineWidth,
                                             TextAlignment::Center);
    if (!label)
        return false;
    label->setColor(kInstructionColour);
    // With the anchor on the top edge, a longer text grows downwards and does not climb into the
    // picture.
    label->setAnchorPoint(Vec2(0.5f, 1));
    label->setScale(layout.textScale);
    label->setPosition(400, layout.textTop);
    addChild(label);
    return true;
}

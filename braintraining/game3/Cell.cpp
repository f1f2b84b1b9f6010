// Tile looks of "Numbers Links": pink when free, dark with a white number when on the path.
#include "braintraining/game3/Cell.h"

#include <cstdio>

#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/DrawNode.h"

using namespace engine;

namespace game3 {

namespace {

constexpr const char* kFree = "minigames/braintraining/3/tile1.png";
constexpr const char* kPicked = "minigames/braintraining/3/tile2.png";
constexpr Color3B kNumberColour(204, 77, 138);

}  // namespace

Cell* Cell::create(int value) {
    return createWith<Cell>([value](Cell* cell) { return cell->init(value); });
}

bool Cell::init(int value) {
    if (!initWithFile(kFree))
        return false;
    number = value;
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    label = BitmapLabel::create(text, "fonts/ubuntu-nums-100.fnt");
    if (!label)
        return false;
    label->setScale(0.8f);
    label->setColor(kNumberColour);
    label->setPosition(getContentSize().width / 2, getContentSize().height / 2 + 10);
    addChild(label, 2);
    return true;
}

void Cell::setSelected(bool value) {
    selected = value;
    setTexture(value ? kPicked : kFree);
    label->setColor(value ? Color3B(255, 255, 255) : kNumberColour);
    if (!value)
        clearLinks();
}

void Cell::showLink(Direction direction) {
    static const Vec2 kReach[] = {{-100, 0}, {0, 100}, {100, 0}, {0, -100}};
    DrawNode* link = DrawNode::create();
    if (!link)
        return;
    link->drawSegment(Vec2(0, 0), kReach[direction], 5,
                      Color4F(0.8f, 77 / 255.0f, 138 / 255.0f, 1));
    link->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(link, 1);
    links.push_back(link);
}

void Cell::clearLinks() {
    for (DrawNode* link : links)
        link->removeFromParent();
    links.clear();
}

}  // namespace game3

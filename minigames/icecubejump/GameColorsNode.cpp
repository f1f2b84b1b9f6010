// Moving the colour chips in and out.
#include "minigames/icecubejump/GameColorsNode.h"

#include "engine/actions/ActionInterval.h"
#include "minigames/icecubejump/Info.h"

using namespace engine;

namespace icecubejump {

GameColorsNode* GameColorsNode::create() {
    return createWith<GameColorsNode>([](GameColorsNode* n) { return n->init(); });
}

bool GameColorsNode::init() {
    if (!Node::init())
        return false;
    // Both rows are parked at x 830, beyond the right edge of the 800 wide screen.
    for (size_t i = 0; i < colorItems.size(); ++i) {
        colorItems[i] = ColorItem::create();
        scoreItems[i] = ColorItem::create();
        if (!colorItems[i] || !scoreItems[i])
            return false;
        colorItems[i]->setPosition(830, 700);
        scoreItems[i]->setPosition(830, 400);
        scoreItems[i]->setScale(0.65f);
        addChild(colorItems[i]);
        addChild(scoreItems[i]);
    }
    return true;
}

void GameColorsNode::updateColorItems(std::vector<int> ids) {
    const size_t n = std::min(ids.size(), colorItems.size());
    for (size_t i = 0; i < n; ++i) {
        const int id = ids[i];
        // An unknown id is skipped but keeps its slot, so the row shows a gap there.
        if (id < 0 || id >= static_cast<int>(Info::allColors.size()))
            continue;
        ColorItem* item = colorItems[i];
        // A slide still under way from hideColorItems would pull against the new one.
        item->stopAllActions();
        item->setColor(Info::allColors[static_cast<size_t>(id)]);
        // Centres the row on x 400 with 70 between chips: three ids give 330, 400 and 470.
        const float x = 435.0f - 35.0f * static_cast<float>(n) + 70.0f * static_cast<float>(i);
        item->runAction(Sequence::create({DelayTime::create(0.2f), ScaleTo::create(0.2f, 1.2f),
                                          MoveTo::create(0.2f, Vec2(x, 700))}));
    }
}

void GameColorsNode::hideColorItems() {
    for (size_t i = 0; i < colorItems.size(); ++i) {
        // The chips leave from the right: chip 9 at once, chip 0 after 0.45 s.
        const float delay = static_cast<float>(9 - static_cast<int>(i)) * 0.05f;
        colorItems[i]->stopAllActions();
        colorItems[i]->runAction(Sequence::create(
            {DelayTime::create(delay),
             Spawn::create({ScaleTo::create(0.1f, 1), MoveTo::create(0.1f, Vec2(830, 700))})}));
        scoreItems[i]->runAction(
            Sequence::create({DelayTime::create(delay), MoveTo::create(0.1f, Vec2(830, 420))}));
    }
}

void GameColorsNode::showScore(int n) {
    for (size_t i = 0; i < scoreItems.size(); ++i) {
        const int k = static_cast<int>(i);
        ColorItem* item = scoreItems[i];
        item->stopAllActions();
        item->setColor(k < n ? Color3B(0, 255, 0) : Color3B(255, 255, 255));
        // Centres the first n chips on x 400, 44 apart: for n = 4 they go to 334, 378, 422 and
        // 466. The others turn white and go back off the screen.
        const Vec2 to =
            k < n ? Vec2(422.0f - 22.0f * static_cast<float>(n) + 44.0f * k, 400) : Vec2(830, 400);
        item->runAction(Sequence::create(
            {DelayTime::create(0.1f * static_cast<float>(k)), MoveTo::create(0.3f, to)}));
    }
}

void GameColorsNode::showColorItemsAsRecord() {
    // Read at the time of the call, so a score has to be stored before this row is shown.
    const int best = Info::getBestScore();
    for (size_t i = 0; i < colorItems.size(); ++i) {
        const int k = static_cast<int>(i);
        ColorItem* item = colorItems[i];
        item->stopAllActions();
        item->setColor(k < best ? Color3B(255, 127, 0) : Color3B(255, 255, 255));
        // Runs beside the slide below: all chips shrink together, while their slides start 0.1 s
        // apart. The ten end at x 175 to 625, so a best of 3 shows three orange chips and seven
        // white ones.
        item->runAction(ScaleTo::create(0.2f, 0.7f));
        item->runAction(Sequence::create(
            {DelayTime::create(0.1f * static_cast<float>(k)),
             MoveTo::create(0.3f, Vec2(175.0f + 50.0f * static_cast<float>(k), 700))}));
    }
}

}  // namespace icecubejump

// The level scene's building, its once-per-second tick, hints, the clock, the search panel and
// the end of a stage.
#include "game/level/GameScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "config/BuildConfig.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/RandomSeed.h"
#include "engine/core/Director.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/NinePatchSprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "external/TWKit/common/ui/AlertDialog.h"
#include "external/TWKit/common/ui/Button.h"
#include "external/TWKit/common/ui/ConfirmDialog.h"
#include "external/TWKit/common/ui/DialogColor.h"
#include "external/TWKit/common/ui/RectTouchButton.h"
#include "external/TWKit/common/ui/Toast.h"
#include "game/level/Flashlight.h"
#include "game/level/GameView.h"
#include "game/level/HiddenItem.h"
#include "game/level/Silhouette.h"
#include "game/map/MapScene.h"
#include "game/picker/SelectModeDialog.h"
#include "game/progress/GameInfo.h"
#include "game/progress/SoundPlayer.h"

using engine::Vec2;

namespace {

constexpr const char* kPanelFont = "fonts/korinna-30.fnt";
constexpr engine::Color3B kPanelTextColor{247, 203, 132};
constexpr float kPanelTextScale = 0.7f;
constexpr const char* kPipBlue = "game/pipka-blue.png";
constexpr const char* kPipGray = "game/pipka-gray.png";
// The box a slot picture must fit; pictures are never enlarged.
constexpr double kSlotBoxWidth = 70.0;
constexpr double kSlotBoxHeight = 65.0;
// The room a description has between the panel's slot dividers, in design units.
constexpr float kTextSlotWidth = 108.0f;
constexpr float kTextSlotHeight = 64.0f;
constexpr float kGoneDuration = 0.3f;
// New content starts to rise 0.1 s before the old has shrunk away and lands 0.7 s after the swap
// (0.2 + 0.5). isSearched refuses the item until then.
constexpr float kArriveDelay = 0.2f;
constexpr float kArriveDuration = 0.5f;
constexpr float kArriveFromY = -100.0f;
constexpr float kTransitionSeconds = 0.5f;

// Slots 0, 1 and 2 stand at x 180, 300 and 420. The step of 120 leaves 12 units between two texts
// of the full kTextSlotWidth.
Vec2 pictureSlotHome(int i) {
    return {180.0f + 120.0f * float(i), 43.0f};
}

// A description stands in the middle of its slot, as the picture does.
Vec2 textSlotHome(int i) {
    return pictureSlotHome(i);
}

// Gives null when the label cannot be created, so each caller tests the result.
engine::BitmapLabel* makePanelLabel(const std::string& text) {
    engine::BitmapLabel* label =
        engine::BitmapLabel::create(text, kPanelFont, 0, engine::TextAlignment::Center);
    if (!label)
        return nullptr;
    label->setColor(kPanelTextColor);
    label->setScale(kPanelTextScale);
    return label;
}

// Lays a description inside its slot: on one line when it fits, else broken at the space that
// gives the narrowest pair of lines, and made smaller only when that is still too wide.
void layTextInSlot(engine::BitmapLabel* label, const std::string& text) {
    label->setString(text);
    // The label is measured before scaling, so the slot's width is turned into the same units: 108
    // / 0.7 is about 154.
    const float room = kTextSlotWidth / kPanelTextScale;
    float widest = label->getContentSize().width;
    if (widest > room) {
        std::string best = text;
        for (size_t space = text.find(' '); space != std::string::npos;
             space = text.find(' ', space + 1)) {
            // Each try starts from the unbroken text, so there are two lines at most. On equal
            // widths the earlier break stays, and a text without spaces stays on one line and can
            // only shrink.
            std::string broken = text;
            broken[space] = '\n';
            label->setString(broken);
            if (label->getContentSize().width < widest) {
                widest = label->getContentSize().width;
                best = broken;
            }
        }
        label->setString(best);
    }
    const engine::Size size = label->getContentSize();
    // A text 200 wide gets 108 / 200 = 0.54 instead of 0.7. The height is then tested at that
    // smaller scale, and the lower of the two limits wins.
    float scale = kPanelTextScale;
    if (size.width * scale > kTextSlotWidth)
        scale = kTextSlotWidth / size.width;
    if (size.height * scale > kTextSlotHeight)
        scale = std::min(scale, kTextSlotHeight / size.height);
    label->setScale(scale);
}

// A corner button that reacts only inside `touchRect`.
Button* makeCornerButton(const char* image, const char* standInTitle,
                         const engine::Rect& touchRect) {
    auto* label = engine::BitmapLabel::create("", "fonts/korinna-46.fnt");
    auto* background = engine::NinePatchSprite::create(image);
    Button* button = RectTouchButton::create(label, background, touchRect);
    if (!button) {
        ENGINE_LOG_ERROR("GameScene: button %s cannot be built", image);
        return nullptr;
    }
    button->setAdjustBackgroundImage(false);
    button->setStandInTitle(standInTitle);
    return button;
}

}  // namespace

// The scene is returned even when the layer cannot be built; the caller then gets an empty scene
// and not null.
engine::Scene* GameScene::scene(int mapIndex, int levelNumber, int stage) {
    engine::Scene* scene = engine::Scene::create();
    if (GameScene* layer = GameScene::create(mapIndex, levelNumber, stage))
        scene->addChild(layer);
    return scene;
}

GameScene* GameScene::create(int mapIndex, int levelNumber, int stage) {
    return engine::createWith<GameScene>(
        [&](GameScene* layer) { return layer->init(mapIndex, levelNumber, stage); });
}

bool GameScene::init(int map, int level, int stageNumber) {
    if (!Layer::init())
        return false;
    if (stageNumber < 0 || stageNumber >= GameInfo::kStageCount) {
        ENGINE_LOG_ERROR("GameScene: stage %d does not exist", stageNumber);
        return false;
    }
    // These have to be set before buildStage, which reads the level and stage to choose the view,
    // the flashlight and the kind of slots.
    mapIndex = map;
    levelNumber = level;
    stage = stageNumber;
    challenge = GameInfo::isChallenge();
    itemsTotal = ITEMS_TO_SEARCH;
    if (!buildStage())
        return false;

    if (challenge) {
        auto* label = engine::BitmapLabel::create("", "fonts/ubuntu-32-mono-nums.fnt", 0,
                                                  engine::TextAlignment::Center);
        auto* background = engine::NinePatchSprite::create("game/timer.png");
        timerButton = Button::create(label, background);
        if (timerButton) {
            label->setScale(0.8f);
            timerButton->setLabelColor(color);
            timerButton->setAdjustBackgroundImage(false);
            timerButton->addTargetWithActionForControlEvents(
                this,
                [this](engine::Ref* sender, unsigned event) { buttonCallback(sender, event); },
                engine::ControlEvent::TouchUpInside);
            timerButton->setPosition(300, 1024);
            timerButton->setAnchorPoint({0.5f, 1});
            timerButton->setLabelAnchorPoint({0.5f, 0.6f});
            addChild(timerButton);
        }
    }

    toast = Toast::create(engine::Rect(), "common/toast.png");
    if (toast)
        addChild(toast);

    startSearch();

    // Set after the slots are filled, because each fill passes through restartHintReload. The
    // clock and the reload so start from their full values.
    hintUsed = false;
    hintReload = kHintReloadSeconds;
    timeLeft = stageSeconds();

    // A tick of zero seconds paints the pips and the clock at once without using up any time; the
    // scheduled tick first comes a second later.
    tick(0);
    // If no slot holds an item after filling, the level gave none. init still succeeds: the scene
    // is left from onEnterTransitionDidFinish, since it cannot be replaced while it is still being
    // built.
    unplayable = !hasSomethingToFind();
    if (unplayable) {
        ENGINE_LOG_ERROR("GameScene: level %d stage %d has nothing to find; back to the map",
                         levelNumber, stage);
        ended = true;  // no clock runs out on a stage that cannot be played
    } else {
        schedule([this](float dt) { tick(dt); }, "tick", 1.0f);
    }
    setBackKeyEnabled(true);
    // Comes last because it is passed on to the buttons, the view and the flashlight, which must
    // exist by then.
    setTouchEnabled(true);
    return true;
}

bool GameScene::hasSomethingToFind() const {
    return anySlotAsking();
}

void GameScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    if (unplayable)
        leaveUnplayable();
}

void GameScene::leaveUnplayable() {
    // Cleared first, so that a second onEnterTransitionDidFinish cannot start another change of
    // scene.
    unplayable = false;
    char text[64];
    // mapIndex counts from 0, so index 0 is shown to the player as level 1.
    std::snprintf(text, sizeof text, "Level %d could not be loaded", mapIndex + 1);
    if (engine::Scene* map = MapScene::sceneWithMessage(text, kTransitionSeconds))
        engine::Director::getInstance()->replaceScene(
            engine::TransitionFadeTR::create(kTransitionSeconds, map));
}

bool GameScene::buildStage() {
    if (!TEST_MODE)
        engine::RandomSeed::reseed();
    view = GameView::create(this, levelNumber, stage != kFlashlightStage);
    if (!view)
        return false;
    // The order of adding is the drawing order: the darkness lies over the picture, while the
    // panel, the buttons and the slots added later stay bright above it.
    addChild(view);
    if (stage == kFlashlightStage) {
        flashlight = Flashlight::create();
        if (flashlight)
            addChild(flashlight);
    }
    buildPanel();
    // Filling the slots also goes through replaceSearchItem, which takes one off each time. With
    // 10 objects and 3 slots the count starts at 13 and stands at 10 when startSearch is done.
    itemsLeft = ITEMS_TO_SEARCH + kSlotCount;
    buildSearchSlots();
    return true;
}

void GameScene::startSearch() {
    // While this is set, replaceSearchItem does not treat empty slots as a level that ran out;
    // otherwise a level without items would open the end dialog from inside init. Each
    // nextSearch(-1) fills the first slot whose tag is still -1.
    filling = true;
    for (int i = 0; i < kSlotCount; ++i)
        nextSearch(-1);
    filling = false;
}

float GameScene::stageSeconds() const {
    // Later stages get more time: 120 s for stage 0, 150 s for stage 1, 180 s for stage 2.
    return 120.0f + 30.0f * float(stage);
}

engine::Scene* GameScene::replayScene() const {
    return GameScene::scene(mapIndex, levelNumber, stage);
}

engine::BitmapLabel* GameScene::makeCounterLabel() {
    return makePanelLabel("");
}

void GameScene::buildPanel() {
    if (auto* panel = engine::Sprite::create("game/panel-vertical.png")) {
        panel->setAnchorPoint({0, 0});
        panel->setPosition(0, 0);
        addChild(panel);
    }
    if (auto* objectsLeft = engine::Sprite::create("game/objects-left.png")) {
        objectsLeft->setPosition(300, 95);
        addChild(objectsLeft);
    }
    itemsLeftLabel = makePanelLabel("");
    if (itemsLeftLabel) {
        itemsLeftLabel->setPosition(300, 100);
        addChild(itemsLeftLabel);
    }
    buildCornerButtons("game/bt-menu.png", "game/bt-hint.png");
}

void GameScene::buildCornerButtons(const char* menuImage, const char* hintImage) {
    auto handler = [this](engine::Ref* sender, unsigned event) { buttonCallback(sender, event); };
    menuButton = makeCornerButton(menuImage, "Menu", engine::Rect(0, 0, 90, 90));
    if (menuButton) {
        menuButton->setPosition(0, 0);
        menuButton->setAnchorPoint({0, 0});
        menuButton->addTargetWithActionForControlEvents(this, handler,
                                                        engine::ControlEvent::TouchUpInside);
        addChild(menuButton);
    }
    hintButton = makeCornerButton(hintImage, "Hint", engine::Rect(36, 0, 90, 90));
    if (hintButton) {
        hintButton->setPosition(600, 0);
        hintButton->setAnchorPoint({1, 0});
        hintButton->addTargetWithActionForControlEvents(this, handler,
                                                        engine::ControlEvent::TouchUpInside);
        addChild(hintButton);
        for (int i = 0; i < kPipCount; ++i) {
            // The pips share one point and differ only in rotation: -45 degrees for the first, -90
            // for the second, and so on. One that fails to load is left out here, and tick tests
            // for null.
            engine::Sprite* pip = engine::Sprite::create(kPipBlue);
            if (!pip)
                continue;
            pip->setPosition(92, 34);
            pip->setRotation(-45.0f * float(i + 1));
            hintButton->addChild(pip);
            hintPips[size_t(i)] = pip;
        }
    }
}

// Both kinds of slot are built on each stage, and slotNode decides which kind is in use. The other
// kind stays blank.
void GameScene::buildSearchSlots() {
    for (int i = 0; i < kSlotCount; ++i) {
        engine::Sprite* picture = engine::Sprite::create();
        picture->setPosition(pictureSlotHome(i));
        addChild(picture);
        pictureSlots[size_t(i)] = picture;

        engine::BitmapLabel* text = makePanelLabel("");
        if (!text) {
            // The text stages cannot ask without a font; keep a node so the slot still counts.
            ENGINE_LOG_ERROR("GameScene: panel font %s is missing", kPanelFont);
            text = engine::BitmapLabel::create("", "fonts/korinna-46.fnt");
        }
        if (text) {
            text->setPosition(textSlotHome(i));
            addChild(text);
        }
        // Can still be null if neither font loads; slotNode then returns null and the slot counts
        // as empty.
        textSlots[size_t(i)] = text;
    }
}

// The one place that chooses between the picture and the text of a slot. The chosen node's tag is
// the slot's state: the id of the object asked for, or -1 for none.
engine::Node* GameScene::slotNode(int slot) const {
    if (slot < 0 || slot >= kSlotCount)
        return nullptr;
    if (usesPictureSlots())
        return pictureSlots[size_t(slot)];
    return textSlots[size_t(slot)];
}

int GameScene::slotTag(int slot) const {
    engine::Node* node = slotNode(slot);
    return node ? node->getTag() : -1;
}

bool GameScene::isSearched(int id) const {
    // Without this test an id of -1 would match an emptied slot.
    if (id < 0)
        return false;
    for (int i = 0; i < kSlotCount; ++i) {
        engine::Node* node = slotNode(i);
        // A slot with an action still running is on its way up, so its object does not count as
        // asked for yet. The same object is accepted once the slot has landed.
        if (node && node->getTag() == id && node->getNumberOfRunningActions() == 0)
            return true;
    }
    return false;
}

bool GameScene::anySlotAsking() const {
    for (int i = 0; i < kSlotCount; ++i) {
        // Unlike isSearched, this counts a slot that is still arriving, so a swap in progress is
        // not mistaken for an exhausted level.
        if (slotTag(i) >= 0)
            return true;
    }
    return false;
}

// Replaces the first slot that holds `id` and stops there, so one call changes one slot. An id
// that no slot holds changes nothing.
void GameScene::nextSearch(int id) {
    for (int i = 0; i < kSlotCount; ++i) {
        engine::Node* node = slotNode(i);
        if (node && node->getTag() == id) {
            replaceSearchItem(i);
            return;
        }
    }
}

void GameScene::replaceSearchItem(int slot) {
    engine::Node* node = slotNode(slot);
    if (!node)
        return;
    // The last kSlotCount objects are already on show, so nothing more is drawn for them. With 10
    // objects and 3 slots, 3 are drawn at the start and 7 more while the count goes from 10 to 4;
    // from 3 on, a find only empties its slot.
    HiddenItem* next = itemsLeft > kSlotCount ? view->popRandomItem() : nullptr;
    const bool pictures = usesPictureSlots();
    engine::Sprite* picture = pictures ? pictureSlots[size_t(slot)] : nullptr;
    engine::BitmapLabel* text = pictures ? nullptr : textSlots[size_t(slot)];

    // The old content shrinks away where it stood.
    engine::Node* gone = nullptr;
    // The slot's own node is reused at once for the new content, so a copy in the old scale does
    // the shrinking and then removes itself.
    if (text && !text->getString().empty()) {
        if (engine::BitmapLabel* copy = makePanelLabel(text->getString())) {
            copy->setScale(text->getScaleX());
            gone = copy;
        }
    } else if (picture && picture->getTexture()) {
        engine::Sprite* copy = engine::Sprite::createWithTexture(picture->getTexture());
        if (copy) {
            copy->setScale(picture->getScaleX());
            // The copy is a new sprite made from the plain texture, so on stage 1 it has to be
            // turned into a silhouette again.
            if (stage == 1)
                silhouette(copy);
            gone = copy;
        }
    }
    const Vec2 home = pictures ? pictureSlotHome(slot) : textSlotHome(slot);
    if (gone) {
        gone->setPosition(home);
        addChild(gone);
        gone->runAction(engine::Sequence::create(
            {engine::ScaleTo::create(kGoneDuration, 0.0f), engine::RemoveSelf::create()}));
    }

    if (!next) {
        // An arrival still running would go on moving the emptied slot. The tag of -1 takes the
        // slot out of isSearched, anySlotAsking and the hints.
        node->stopAllActions();
        node->setTag(-1);
        if (text)
            text->setString("");
        else
            picture->setScale(0.0f);
    } else {
        if (text) {
            layTextInSlot(text, next->getText());
        } else {
            engine::Texture2D* texture = next->getTexture();
            picture->setTexture(texture);
            if (stage == 1)
                silhouette(picture);
            if (texture) {
                const float w = float(texture->getPixelsWide());
                const float h = float(texture->getPixelsHigh());
                // The sprite is reused, so its rectangle is set to the whole new texture; the
                // scale below is worked out from the size this gives.
                picture->setTextureRect(engine::Rect(0, 0, w, h));
            }
            const engine::Size size = picture->getContentSize();
            // Starts at 1 and can only go down. A 200 by 100 picture gives 70 / 200 = 0.35 and 65
            // / 100 = 0.65, so 0.35 is used; a 40 by 40 one stays at 1. The tests for zero keep an
            // empty picture from dividing by it.
            double scale = 1.0;
            if (size.width > 0)
                scale = std::min(scale, kSlotBoxWidth / double(size.width));
            if (size.height > 0)
                scale = std::min(scale, kSlotBoxHeight / double(size.height));
            picture->setScale(float(scale));
        }
        node->setTag(next->getTag());
        // An unfinished arrival has to end before the node is put below the screen, or two moves
        // would run on it together.
        node->stopAllActions();
        node->setPosition(home.x, kArriveFromY);
        node->runAction(engine::Sequence::create(
            {engine::DelayTime::create(kArriveDelay),
             engine::EaseBackOut::create(engine::MoveTo::create(kArriveDuration, home))}));
    }

    restartHintReload();

    // Goes down for each replacement, the first fills included, whether or not a new object came.
    itemsLeft -= 1;
    // A level with fewer objects than a stage asks for would otherwise leave the player with
    // nothing to find and a counter that never reaches 0.
    if (!filling && itemsLeft > 0 && !anySlotAsking()) {
        ENGINE_LOG_WARN("GameScene: level %d ran out of objects with %d left", levelNumber,
                        itemsLeft);
        itemsLeft = 0;
    }
    updateLabelObjectsLeft();
    if (itemsLeft == 0)
        showLevelEndDialog();
}

// The reload starts again only when a hint was used since the last replacement. A find without a
// hint leaves the wait already served untouched.
void GameScene::restartHintReload() {
    if (!hintUsed)
        return;
    hintUsed = false;
    hintReload = kHintReloadSeconds;
    tick(0);
}

void GameScene::updateLabelObjectsLeft() {
    if (!itemsLeftLabel)
        return;
    char text[64];
    std::snprintf(text, sizeof text, "%d object%s left", itemsLeft, itemsLeft == 1 ? "" : "s");
    itemsLeftLabel->setString(text);
}

void GameScene::tick(float dt) {
    hintReload -= dt;
    // This is the part of the wait still to come, counted in pips. With 8 pips and half the wait
    // left it is 4, so pips 0 to 4 are gray and 5 to 7 blue; right after a restart all are gray.
    const double filled = double(hintReload) / double(kHintReloadSeconds) * kPipCount;
    for (int i = 0; i < kPipCount; ++i) {
        if (engine::Sprite* pip = hintPips[size_t(i)])
            pip->setTexture(double(i) > filled ? kPipBlue : kPipGray);
    }
    timeLeft -= dt;
    updateTimer();
}

void GameScene::updateTimer() {
    if (!challenge || !timerButton)
        return;
    if (timeLeft <= 10.0f)
        SoundPlayer::playTick();
    // Rounded to whole seconds: 95.4 gives 95 and shows 01:35. Below zero both parts are held at
    // 0, so a late tick still shows 00:00.
    const long t = std::lround(timeLeft);
    const long minutes = std::max(0L, (t % 3600) / 60);
    const long seconds = std::max(0L, t % 60);
    char text[16];
    std::snprintf(text, sizeof text, "%02ld:%02ld", minutes, seconds);
    timerButton->setString(text);
    // `ended` lets one ending through: a stage already solved does not also report that time is
    // up.
    if (timeLeft > 0.0f || ended)
        return;

    ended = true;
    pause();
    // The counter includes the objects still shown in the slots: with 10 in total and 4 left, 6
    // were found.
    const int found = itemsTotal - itemsLeft;
    char message[128];
    std::snprintf(message, sizeof message, "Time's up! You found %d item%s out of %d", found,
                  found == 1 ? "" : "s", itemsTotal);
    if (ConfirmDialog* dialog = ConfirmDialog::create(this, message)) {
        dialog->setButtonTexts("Replay", "Menu");
        dialog->listener = this;
        timeUpDialog = dialog;
        dialog->show();
    }
    SoundPlayer::playGameOver();
}

void GameScene::hint() {
    if (hintReload <= 0.0f || UNLIMITED_HINTS) {
        showHint();
        // Only marks the hint as used. The wait begins with the next replaced slot, so until then
        // the player may ask again and is shown the same object.
        hintUsed = true;
        return;
    }
    if (toast) {
        char text[96];
        std::snprintf(text, sizeof text, "Hint will be available in %ld seconds",
                      std::lround(hintReload));
        toast->show(text, 0);
    }
}

void GameScene::showHint() {
    std::vector<int> ids;
    for (int i = 0; i < kSlotCount; ++i) {
        if (slotTag(i) >= 0)
            ids.push_back(slotTag(i));
    }
    // Reseeded from the counter, so asking again before a find points at the same item.
    srand48(itemsLeft);
    // A shuffle in place: with three ids, the second swaps with one of the first two, then the
    // third with one of all three. The id that ends up in front is the one hinted.
    for (size_t i = 1; i < ids.size(); ++i)
        std::swap(ids[i], ids[size_t(lrand48()) % (i + 1)]);
    // The counter's seed must not stay behind: the next object asked, or a mini-game started from
    // the stage picker, would otherwise follow from it.
    engine::RandomSeed::reseed();
    // Tested only after the reseed, so the counter's seed is dropped even when no slot asks for
    // anything.
    if (ids.empty())
        return;
    view->hint(ids.front());
    // In the dark the ring alone would hardly show: the light goes to the object as well. The
    // hint brings the picture back to its whole view, where picture and screen points agree.
    if (flashlight) {
        // The object's node carries the same id as its slot's tag and may be in either layer, so
        // the background is tried when the foreground has no such child.
        engine::Node* item = view->getForeground()->getChildByTag(ids.front());
        if (!item)
            item = view->getBackground()->getChildByTag(ids.front());
        if (item)
            flashlight->glideTo(item->getPosition());
    }
}

void GameScene::showLevelEndDialog() {
    if (ended)
        return;  // time ran out first (a swap still landing, say): the stage stays unsolved
    ended = true;
    pause();
    // Recorded before the dialog is made, so the solved stage counts whatever the player chooses
    // there and even if the dialog cannot be created.
    GameInfo::solve(mapIndex, stage);
    if (SelectModeDialog* dialog = SelectModeDialog::create(this, mapIndex, levelNumber, stage)) {
        dialog->listener = this;
        endDialog = dialog;
        dialog->show(kEndDialogDelay);
    }
}

void GameScene::buttonCallback(engine::Ref* sender, unsigned) {
    SoundPlayer::playClick();
    if (sender == menuButton) {
        backAction();
    } else if (sender == hintButton) {
        hint();
    } else if (timerButton && sender == timerButton) {
        // Stops the clock while the dialog is open; onDismiss starts it again when this dialog
        // closes.
        pause();
        if (AlertDialog* dialog = AlertDialog::create(this, "Game Paused")) {
            dialog->setButtonText("Resume");
            dialog->listener = this;
            pauseDialog = dialog;
            dialog->show();
        }
    }
}

void GameScene::backAction() {
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFadeTR::create(kTransitionSeconds, MapScene::scene(-1)));
}

// One switch for all input of the level. Each part is tested because some are absent by design:
// the timer button outside challenge mode, the flashlight on other stages.
void GameScene::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(enabled);
    if (menuButton)
        menuButton->setTouchEnabled(enabled);
    if (hintButton)
        hintButton->setTouchEnabled(enabled);
    // Not only the two corner buttons: a second pause under an open dialog would stack dialogs.
    if (timerButton)
        timerButton->setTouchEnabled(enabled);
    if (view)
        view->setEnabled(enabled);
    if (flashlight)
        flashlight->setEnabled(enabled);
}

void GameScene::onBackKey() {
    backAction();
}

void GameScene::onExitTransitionDidStart() {
    Layer::onExitTransitionDidStart();
    // Played here because the menu, the back key and the dialogs all leave by replacing the scene,
    // so none of them has to play it.
    SoundPlayer::playSwoosh();
}

// The dialogs share this listener and are told apart by pointer. Each pointer is cleared on
// dismissal, so that it cannot match a later dialog.
void GameScene::onDismiss(tw::TWBaseDialog* dialog, int buttonIndex) {
    if (dialog == timeUpDialog) {
        timeUpDialog = nullptr;
        // Index 1 is Replay, which builds the same level and stage afresh; other indexes go back
        // to the map.
        if (buttonIndex == 1)
            engine::Director::getInstance()->replaceScene(replayScene());
        else
            backAction();
    } else if (dialog == pauseDialog) {
        pauseDialog = nullptr;
        // The stage may have ended under the pause (a last piece landing): its clock stays still.
        if (!ended)
            resume();
    } else if (dialog == endDialog) {
        endDialog = nullptr;
        // Only index 0 is handled here, as the way back to the map; for another index this scene
        // does nothing more.
        if (buttonIndex == 0)
            backAction();
    }
}

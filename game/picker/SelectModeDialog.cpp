// The stage picker. Starting a stage loads the level's pictures asynchronously and shows the
// level scene no sooner than 1 s later and no later than the last picture arrives.
#include "game/picker/SelectModeDialog.h"

#include <cstdio>
#include <memory>

#include "config/BuildConfig.h"
#include "config/Variant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "engine/services/FileUtils.h"
#include "engine/services/TextureCache.h"
#include "external/TWKit/common/effects/ParticleFactory.h"
#include "external/TWKit/common/ui/Button.h"
#include "external/TWKit/common/ui/ButtonBuilder.h"
#include "external/TWKit/common/ui/DialogAtlas.h"
#include "external/TWKit/common/ui/DialogColor.h"
#include "external/TWKit/common/ui/MessagePlate.h"
#include "external/TWKit/common/ui/Toast.h"
#include "game/level/StageSceneFactory.h"
#include "game/map/MapScene.h"
#include "game/progress/GameInfo.h"
#include "game/progress/SoundPlayer.h"
#include "minigames/MiniGame.h"

using namespace engine;

namespace {

constexpr Color3B kStageNameColor{0, 20, 66};
constexpr Color3B kLockedTitleColor{115, 117, 115};
constexpr int kLastPlace = 29;

std::string format(const char* pattern, int value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

Sprite* addSprite(const tw::DialogAtlas& atlas, Node* parent, const std::string& file,
                  const Vec2& position, float scale = 1) {
    Sprite* sprite = atlas.createSprite(file);
    if (!sprite)
        return nullptr;
    sprite->setPosition(position);
    sprite->setScale(scale);
    parent->addChild(sprite);
    return sprite;
}

BitmapLabel* addLabel(Node* parent, const std::string& text, const char* font, const Vec2& position,
                      float scale, const Color3B& colour) {
    BitmapLabel* label = BitmapLabel::create(text, font, 0, TextAlignment::Center);
    if (!label)
        return nullptr;
    label->setPosition(position);
    label->setScale(scale);
    label->setColor(colour);
    parent->addChild(label);
    return label;
}

// A state's own background from the atlas; a picture that cannot be loaded leaves the state as
// it was.
void setBackground(Button* button, const tw::DialogAtlas& atlas, const char* file,
                   ControlState state) {
    if (NinePatchSprite* background = atlas.createNinePatch(file))
        button->setBackgroundSpriteForState(background, state);
}

std::string stagePicture(int stage) {
    return std::string("dialogs/stages/") + VARIANT.stagePicturePrefix + std::to_string(stage) +
           ".png";
}

// Mini-game slot whose announcement a won stage of `mapIndex` shows, or -1.
int announcedSlot(int mapIndex) {
    for (int slot = 0; slot < kMiniGameSlots; ++slot) {
        if (mapIndex == 10 * slot + 9 && !GameInfo::isMiniGamePlayed(slot))
            return slot;
    }
    return -1;
}

}  // namespace

SelectModeDialog* SelectModeDialog::create(Layer* layer, int mapIndex, int levelNumber,
                                           int solvedStage) {
    return createWith<SelectModeDialog>([&](SelectModeDialog* d) {
        return d->initWithParent(layer, mapIndex, levelNumber, solvedStage);
    });
}

SelectModeDialog::~SelectModeDialog() {
    // Picture loads still under way report to nobody.
    *alive = false;
}

bool SelectModeDialog::initWithParent(Layer* layer, int index, int number, int solved) {
    mapIndex = index;
    levelNumber = number;
    solvedStage = solved;
    loadedCount = -1;

    // Without "Next Level" the full plate's lower band would stand empty under the cards: the
    // short plate's wood ends below them. Both have the same size and places, so everything
    // stands where it does on the full one.
    const bool offersNextLevel = solvedStage >= 0 && mapIndex != kLastPlace;
    plateCut = offersNextLevel ? 0 : kShortPlateCut;
    plate =
        createPlate(offersNextLevel ? "dialogs/bg.png" : "dialogs/bg-short.png", Size(600, 520));
    plate->setPosition(300, 512);
    const Size plateSize = plate->getContentSize();
    plateHalfWidth = plateSize.width * 0.5f;

    // The pictures on the plate (the plate itself is drawn before the title's font either way)
    // in one texture: between the labels, each stage's pictures then go out in two draw calls.
    std::vector<std::string> pictures = {"dialogs/stage.png", "dialogs/bt.png",
                                         "dialogs/bt-press.png", "dialogs/close.png"};
    bool anyLocked = false;
    for (int s = 0; s < 4; ++s) {
        pictures.push_back(GameInfo::isSolved(mapIndex, s) ? "dialogs/star-on.png"
                                                           : "dialogs/star-off.png");
        pictures.push_back(stagePicture(s));
        anyLocked = anyLocked || (!TEST_MODE && !GameInfo::isSolved(mapIndex, s - 1));
    }
    if (anyLocked) {
        pictures.push_back("dialogs/bt-locked.png");
        pictures.push_back("dialogs/lock.png");
    }
    if (offersNextLevel) {
        pictures.push_back("dialogs/button-2.png");
        pictures.push_back("dialogs/button-2-press.png");
    }
    if (solvedStage >= 0 && announcedSlot(mapIndex) >= 0) {
        pictures.push_back("dialogs/unlock.png");
        pictures.push_back("map/link.png");
    }
    atlas = tw::DialogAtlas::create(pictures);

    titleLabel = addLabel(plate, format("Level %d", mapIndex + 1), "fonts/korinna-46.fnt",
                          Vec2(plateHalfWidth, plateSize.height - 81), 0.8f, color);

    for (int s = 0; s < 4; ++s) {
        const size_t i = static_cast<size_t>(s);
        const float x = 117 + 122 * static_cast<float>(s);
        const bool solvedStageFlag = GameInfo::isSolved(mapIndex, s);
        const bool locked = !TEST_MODE && !GameInfo::isSolved(mapIndex, s - 1);
        stageLocked[i] = locked;

        stars[i] = addSprite(*atlas, plate,
                             solvedStageFlag ? "dialogs/star-on.png" : "dialogs/star-off.png",
                             Vec2(160 + 95 * static_cast<float>(s), 365));
        // The variants show pictures of their own, laid out as the variant says.
        addSprite(*atlas, plate, "dialogs/stage.png", Vec2(x, VARIANT.stageFrameY), 0.8f);
        addLabel(plate, format("Stage %d", s + 1), "fonts/korinna-30.fnt",
                 Vec2(x, VARIANT.stageNameY), 0.6f, kStageNameColor);
        addSprite(*atlas, plate, stagePicture(s), Vec2(x, VARIANT.stagePictureY),
                  VARIANT.stagePictureScale);

        Button* button = createButton(atlas->createNinePatch("dialogs/bt.png"), "Play!",
                                      "fonts/korinna-30.fnt", plate, Vec2(x, 185), color, 0.8f,
                                      this, &SelectModeDialog::controlCallback);
        stageButtons[i] = button;
        if (!button)
            continue;
        setBackground(button, *atlas, "dialogs/bt-press.png", ControlState::Highlighted);
        button->setTitleAnchorPoint(Vec2(0.5f, 0.2f));
        button->setTag(s);
        button->setScale(0.8f);
        button->setEnabled(!locked);
        if (locked) {
            // Pale stone instead of live green: locked at a glance, before the padlock is seen.
            setBackground(button, *atlas, "dialogs/bt-locked.png", ControlState::Disabled);
            addSprite(*atlas, button, "dialogs/lock.png", Vec2(40, 36), 0.7f);
            button->setLabelColor(kLockedTitleColor);
            button->setTitleAnchorPoint(Vec2(0.25f, 0.2f));
        }
    }

    closeButton =
        createButton(atlas->createNinePatch("dialogs/close.png"), "", "fonts/korinna-46.fnt", plate,
                     Vec2(plateSize.width - 90, plateSize.height - 84), Color3B{255, 255, 255},
                     1.0f, this, &SelectModeDialog::controlCallback);
    if (closeButton)
        closeButton->setStandInTitle("Close");

    if (offersNextLevel) {
        nextLevelButton = createButton(atlas->createNinePatch("dialogs/button-2.png"), "Next Level",
                                       "fonts/korinna-30.fnt", plate, Vec2(plateHalfWidth, 105),
                                       color, 1.0f, this, &SelectModeDialog::controlCallback);
        if (nextLevelButton) {
            setBackground(nextLevelButton, *atlas, "dialogs/button-2-press.png",
                          ControlState::Highlighted);
            nextLevelButton->setTitleAnchorPoint(Vec2(0.5f, 0.2f));
        }
    }

    Layer* holder = Layer::create();
    holder->setAnchorPoint(Vec2(0.5f, 0.5f));
    holder->ignoreAnchorPointForPosition(false);
    holder->addChild(plate);
    if (!initWithParentAndBox(layer, holder))
        return false;

    loadingLayer = ColorLayer::create(Color4B{0, 0, 0, 100}, 600, 1024);
    spinner = Sprite::create("dialogs/loading.png");
    if (spinner) {
        spinner->setPosition(300, 512);
        loadingLayer->addChild(spinner);
    }
    loadingLayer->setVisible(false);
    addChild(loadingLayer, 1);
    toast = Toast::create(Rect(), "common/toast.png");
    if (toast)
        addChild(toast, 2);

    if (solvedStage >= 0) {
        const int slot = announcedSlot(mapIndex);
        if (slot >= 0)
            showMiniGameAddition(slot);
    }
    return true;
}

void SelectModeDialog::showMiniGameAddition(int slot) {
    std::unique_ptr<IMiniGame> game(getMiniGame(slot));
    if (!game)
        return;  // the build carries no mini-game for the slot: nothing to announce
    // Under a short plate the announcement moves up with the plate's wood, and the two together
    // stay centred as on the full plate.
    const float up = plateCut;
    plate->setPositionY(720 - up * 0.5f);
    // The announcement stands on a board of its own, tucked under the picker's plate, so it
    // does not lie straight on the busy picture behind the dialog.
    if (Sprite* board = atlas->createSprite("dialogs/unlock.png")) {
        board->setPosition(plateHalfWidth, -150 + up);
        plate->addChild(board, -1);
    }
    char text[160];
    std::snprintf(text, sizeof text, "Congratulation!\nYou unlocked mini game\n\"%s\"",
                  game->getName().c_str());
    addLabel(plate, text, "fonts/korinna-46.fnt", Vec2(plateHalfWidth, -60 + up), 0.9f, color);
    miniGameButton = createButton(atlas->createNinePatch("map/link.png"), "",
                                  "fonts/korinna-30.fnt", plate, Vec2(plateHalfWidth, -220 + up),
                                  color, 0.8f, this, &SelectModeDialog::controlCallback);
    if (miniGameButton) {
        miniGameButton->setTitleAnchorPoint(Vec2(0.5f, 4));
        miniGameButton->setTag(slot);
        miniGameButton->setScale(0.8f);
        if (Sprite* icon = Sprite::create(game->getIcon())) {
            icon->setPosition(73, 73);
            icon->setScale(0.9f);
            miniGameButton->addChild(icon, -1);
        }
    }
    addLabel(plate, "Tap icon to play now!", "fonts/korinna-30.fnt",
             Vec2(plateHalfWidth, -300 + up), 0.9f, color);
}

void SelectModeDialog::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(enabled);
}

void SelectModeDialog::onShowTransitionFinished() {
    TWBaseDialog::onShowTransitionFinished();
    if (solvedStage < 0 || solvedStage > 3)
        return;
    const Sprite* star = stars[static_cast<size_t>(solvedStage)];
    const Vec2 at =
        star ? star->getPosition() : Vec2(160 + 95 * static_cast<float>(solvedStage), 365);
    tw::ParticleFactory::makeSun(plate, at, false);
    tw::ParticleFactory::makeCircle(plate, at, false);
    tw::ParticleFactory::makeMagic(plate, at, false);
    SoundPlayer::playGamewins();
}

bool SelectModeDialog::onTouchBegan(Touch* touch) {
    for (int s = 0; s < 4; ++s) {
        Button* button = stageButtons[static_cast<size_t>(s)];
        if (!stageLocked[static_cast<size_t>(s)] || !button || started || isClosing())
            continue;
        const Size size = button->getContentSize();
        const Rect area =
            button->getNodeToWorldTransform().apply(Rect(0, 0, size.width, size.height));
        if (!area.containsPoint(touch->getLocation()))
            continue;
        SoundPlayer::playClick();
        if (toast) {
            char text[64];
            std::snprintf(text, sizeof text, "Solve stage %d of Level %d first", s, mapIndex + 1);
            toast->showReplacing(text);
        }
        return true;
    }
    return TWBaseDialog::onTouchBegan(touch);
}

void SelectModeDialog::controlCallback(Ref* sender, unsigned) {
    SoundPlayer::playClick();
    // The first way out wins: a level still loading must not start over the map or a
    // mini-game the player chose meanwhile, nor they (or closing) over the level; nor they
    // over a close already under way, whose listener moves on by itself.
    if (started || isClosing())
        return;
    if (sender == closeButton) {
        dismiss(0);
        return;
    }
    if (sender == nextLevelButton) {
        if (Scene* map = MapScene::scene(mapIndex + 1)) {
            started = true;
            Director::getInstance()->replaceScene(TransitionFadeTR::create(0.5f, map));
        }
        return;
    }
    if (miniGameButton && sender == miniGameButton) {
        const int slot = miniGameButton->getTag();
        std::unique_ptr<IMiniGame> game(getMiniGame(slot));
        if (!game)
            return;
        if (Scene* scene = game->scene()) {
            started = true;
            Director::getInstance()->replaceScene(TransitionFadeBL::create(0.5f, scene));
        }
        GameInfo::setMiniGamePlayed(slot, true);
        return;
    }
    for (Button* button : stageButtons) {
        if (!button || sender != button)
            continue;
        if (loadedCount >= 0)
            return;  // a start is under way
        Layer::setTouchEnabled(false);
        chosenStage = button->getTag();
        loadedCount = 0;
        startWhenLoaded = false;
        startLoads();
        loadingLayer->setOpacity(0);
        loadingLayer->setVisible(true);
        loadingLayer->runAction(FadeTo::create(0.1f, 150));
        if (spinner)
            spinner->runAction(RepeatForever::create(RotateBy::create(1.0f, 360)));
        scheduleOnce([this](float dt) { delayedStart(dt); }, 1.0f, "delayedStart");
        return;
    }
}

void SelectModeDialog::startLoads() {
    std::vector<std::string> files = {format("levels/%d/background.jpg", levelNumber),
                                      format("levels/%d/foreground.png", levelNumber)};
    for (int i = 1; i <= 50; ++i) {
        char file[64];
        std::snprintf(file, sizeof file, "levels/%d/%02d.png", levelNumber, i);
        files.emplace_back(file);
    }
    // The input lock that covers every level's picture; asked for first, it is in the cache
    // before the level is built instead of being decoded while it is.
    TextureCache::getInstance()->addImageAsync("game/locker.png", nullptr);
    std::shared_ptr<bool> token = alive;
    for (const std::string& file : files) {
        // A missing picture counts as done at once; one that cannot be decoded is reported by
        // the cache with nothing. Neither holds the level back.
        if (!FileUtils::getInstance()->isFileExist(file)) {
            ENGINE_LOG_ERROR("level picture %s is missing", file.c_str());
            loaderCallback(nullptr);
            continue;
        }
        TextureCache::getInstance()->addImageAsync(file, [this, token](Texture2D* texture) {
            if (*token)
                loaderCallback(texture);
        });
    }
}

void SelectModeDialog::delayedStart(float) {
    if (loadedCount == kLevelImageCount)
        startPlayScene();
    else
        startWhenLoaded = true;
}

void SelectModeDialog::loaderCallback(Ref*) {
    ++loadedCount;
    if (startWhenLoaded && loadedCount == kLevelImageCount)
        startPlayScene();
}

void SelectModeDialog::startPlayScene() {
    // Closed while the pictures were loading: the close (and its listener) decides.
    if (started || isClosing())
        return;
    started = true;
    if (Scene* scene = createStageScene(mapIndex, levelNumber, chosenStage))
        Director::getInstance()->replaceScene(TransitionFadeBL::create(0.5f, scene));
}

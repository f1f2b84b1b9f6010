// Loading, preview, the picture / pieces toggle and the solved dialog of the jigsaw.
#include "minigames/jigsaw/GameScene.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/services/FileUtils.h"
#include "engine/services/TextureCache.h"
#include "external/TWKit/common/ui/ButtonBuilder.h"
#include "external/TWKit/common/ui/ConfirmDialog.h"
#include "game/progress/SoundPlayer.h"
#include "minigames/MiniGameScene.h"
#include "minigames/common/ScreenBackground.h"
#include "minigames/jigsaw/Board.h"

using namespace engine;

namespace jigsaw {

namespace {

constexpr float kPreviewScaleY = 0.901f;

Button* makeButton(const char* title, float x, GameScene* scene) {
    Button* b =
        createButton("common/button.png", title, "fonts/korinna-46.fnt", scene, Vec2(x, 1280),
                     Color3B(71, 11, 12), 0.9f, scene, &GameScene::controlCallback);
    if (!b)
        return nullptr;
    b->setAnchorPoint(Vec2(0.5f, 1));
    b->setTitleAnchorPoint(Vec2(0.5f, 0.4f));
    b->setTouchPriority(2147483647);
    return b;
}

}  // namespace

Scene* GameScene::scene() {
    return createMiniGameScene<GameScene>();
}

GameScene* GameScene::create() {
    return createMiniGameLayer<GameScene>();
}

bool GameScene::init() {
    if (!BaseMiniGameScene::init(true))
        return false;
    if (!minigames::addScreenBackground(this))
        return false;

    homeButton = makeButton("Home", 125, this);
    toggleButton = makeButton("Image", 675, this);
    if (!homeButton || !toggleButton)
        return false;
    homeButton->setLocalZOrder(10);
    toggleButton->setLocalZOrder(10);

    preview = Sprite::create();
    preview->setPosition(400, 640);
    addChild(preview, 1);

    board = Board::create(this);
    if (!board)
        return false;
    board->setPosition(400, 640);
    addChild(board, 2);

    loadingLabel = BitmapLabel::create("Loading...", "fonts/korinna-46.fnt");
    if (!loadingLabel)
        return false;
    loadingLabel->setPosition(400, 640);
    addChild(loadingLabel, 3);

    schedule([this](float dt) { tick(dt); }, "tick", 2.0f);
    setBackKeyEnabled(true);
    setTouchEnabled(true);
    started = false;
    loading = true;
    return true;
}

void GameScene::onEnterTransitionDidFinish() {
    BaseMiniGameScene::onEnterTransitionDidFinish();
    restartLevel();
}

std::string GameScene::levelPicture() const {
    char path[64];
    std::snprintf(path, sizeof path, "levels/%d/background.jpg", level);
    return path;
}

void GameScene::restartLevel() {
    solvedShown = false;
    started = false;
    unschedule("build");
    preview->stopAllActions();
    preview->setScale(0);
    board->clear();
    loading = true;
    loadingLabel->setVisible(true);

    level = 1 + static_cast<int>(std::floor(30 * (static_cast<double>(lrand48()) / 2147483648.0)));
    loadedCount = 0;
    if (Texture2D* old = preview->getTexture())
        TextureCache::getInstance()->removeTexture(old);

    const int current = ++generation;
    // The scene stays alive until every report is in, even if it leaves the stage meanwhile;
    // a scene that has left builds nothing, and loads of an earlier picture count for nobody.
    // Such a report leaves the cache alone: what it hands over may by now be the picture of
    // another scene (a quick return to the jigsaw), which must not be taken away from it.
    // Each request holds the scene by hand, released in its report: a request still waiting at
    // exit is dropped with the cache, and a scoped hold would then free the scene after the
    // renderer has gone.
    auto report = [this, current](Texture2D* texture) {
        if (current == generation && isRunning())
            loaderCallback(texture);
        release();
    };
    // The cut is known before anything loads, so only the piece pictures it uses are decoded.
    board->cutEdges();
    const std::vector<std::string> pieceFiles = board->pieceFiles();
    expectedLoads = 1 + static_cast<int>(pieceFiles.size());
    TextureCache* cache = TextureCache::getInstance();
    retain();
    cache->addImageAsync(levelPicture(), report);
    for (const std::string& file : pieceFiles) {
        retain();
        cache->addImageAsync(file, report);
    }
}

void GameScene::loaderCallback(Texture2D*) {
    if (++loadedCount != expectedLoads)
        return;
    Texture2D* picture = TextureCache::getInstance()->getTextureForKey(levelPicture());
    if (!picture) {
        // Pieces cut from nothing would make an empty puzzle.
        ENGINE_LOG_ERROR("jigsaw: %s cannot be loaded; back to the map", levelPicture().c_str());
        leaveForMap("The jigsaw's picture could not be loaded");
        return;
    }
    preview->setTexture(picture);
    preview->setTextureRect(Rect(0, 0, static_cast<float>(picture->getPixelsWide()),
                                 static_cast<float>(picture->getPixelsHigh())));
    preview->setScaleX(1.0f);
    preview->setScaleY(kPreviewScaleY);
    preview->runAction(Sequence::create({DelayTime::create(2.0f), ScaleTo::create(0.2f, 0)}));
    board->setScale(0);
    board->runAction(Sequence::create({DelayTime::create(2.0f), ScaleTo::create(0.2f, 1.0f)}));
    puzzleVisible = true;
    toggleButton->setString("Image");
    start();
    loadingLabel->setVisible(false);
}

void GameScene::start() {
    // A few pieces a frame while the whole picture is shown, so that no frame draws them all.
    if (!board->beginPieces(level)) {
        finishStart();
        return;
    }
    schedule(
        [this](float) {
            if (!board->buildNextPieces(kPiecesPerFrame))
                return;
            unschedule("build");
            finishStart();
        },
        "build");
}

void GameScene::finishStart() {
    // Each piece has drawn its shape, shadow and relief into a texture of its own; the pictures
    // it drew them from are not needed again.
    TextureCache* cache = TextureCache::getInstance();
    for (const std::string& file : board->pieceFiles())
        cache->removeTextureForKey(file);
    loading = false;
    started = true;
}

void GameScene::tick(float) {
    if (solvedShown || !started || !board->solved())
        return;
    solvedShown = true;
    SoundPlayer::playGamewins();
    ConfirmDialog* dialog = ConfirmDialog::create(this, "Puzzle solved!");
    if (!dialog)
        return;
    dialog->setButtonTexts("Play Again", "Menu");
    dialog->listener = this;
    dialog->show();
}

void GameScene::onDismiss(tw::TWBaseDialog*, int buttonIndex) {
    if (buttonIndex == 1) {
        if (Scene* next = scene())
            Director::getInstance()->replaceScene(next);
    } else {
        onBackKey();
    }
}

void GameScene::controlCallback(Ref* sender, unsigned) {
    SoundPlayer::playClick();
    if (sender == homeButton) {
        onBackKey();
        return;
    }
    if (sender != toggleButton)
        return;
    puzzleVisible = !puzzleVisible;
    toggleButton->setString(puzzleVisible ? "Image" : "Puzzle");
    board->stopAllActions();
    preview->stopAllActions();
    if (puzzleVisible) {
        board->runAction(ScaleTo::create(0.1f, 1.0f));
        preview->runAction(ScaleTo::create(0.1f, 0));
    } else {
        board->runAction(ScaleTo::create(0.1f, 0));
        preview->runAction(ScaleTo::create(0.1f, 1.0f, kPreviewScaleY));
    }
}

void GameScene::onPause(bool paused) {
    board->stopAllActions();
    board->runAction(ScaleTo::create(0.1f, paused ? 0.0f : 1.0f));
    preview->stopAllActions();
    preview->setScale(0);
    puzzleVisible = true;
    toggleButton->setString("Image");
}

void GameScene::setTouchEnabled(bool enabled) {
    BaseMiniGameScene::setTouchEnabled(enabled);
    if (board)
        board->setTouchEnabled(enabled);
}

void GameScene::onExit() {
    BaseMiniGameScene::onExit();
    TextureCache* cache = TextureCache::getInstance();
    FileUtils* files = FileUtils::getInstance();
    for (const char* code : Board::edgeCodes) {
        for (char letter : {'p', 's', 'x'})
            cache->removeTextureForKey(files->fullPath(Board::getFile(code, letter)));
    }
    if (Texture2D* shown = preview->getTexture())
        cache->removeTexture(shown);
    cache->removeTextureForKey(files->fullPath(levelPicture()));
}

}  // namespace jigsaw

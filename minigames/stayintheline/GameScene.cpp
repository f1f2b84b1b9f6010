// The steering game's scene: layout, the frame-by-frame scroll and track test, dragging, the
// best score and the game over window.
#include "minigames/stayintheline/GameScene.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/nodes/NinePatchSprite.h"
#include "engine/services/UserDefaults.h"
#include "game/progress/SoundPlayer.h"
#include "minigames/MiniGameScene.h"
#include "minigames/stayintheline/DialogGameOver.h"
#include "minigames/stayintheline/TextureCache.h"

using namespace engine;

namespace stayintheline {

namespace {

// Three segments of this height are stacked on a screen just as high, so the view stays covered
// while the lowest slides out.
constexpr float kSegmentHeight = 1280;
constexpr const char* kFont = "fonts/korinna-30.fnt";

// Shared by every scene for the life of the process, so that a new game does not start the
// cycle of pictures over.
std::vector<int>& textureBag() {
    static std::vector<int> bag;
    return bag;
}

// Gives a value from 0 up to but not including 1, since lrand48 stays below 2^31.
double uniform() {
    return static_cast<double>(lrand48()) / 2147483648.0;
}

BitmapLabel* makeLabel(const std::string& text, float x, float y) {
    BitmapLabel* label = BitmapLabel::create(text, kFont);
    if (label)
        label->setPosition(x, y);
    return label;
}

}  // namespace

Scene* GameScene::scene() {
    return createMiniGameScene<GameScene>();
}

GameScene* GameScene::create() {
    return createMiniGameLayer<GameScene>();
}

size_t GameScene::texturesLeftInBag() {
    return textureBag().size();
}

bool GameScene::init() {
    // The scene opens with the track standing still and touches accepted; that pair of states is
    // what lets the first drag start a run in onTouchesMoved.
    trackStopped = true;
    touchActive = true;
    score = 0;
    best = 0;
    if (!BaseMiniGameScene::init(true))
        return false;
    if (!TextureCache::loadTextures())
        return false;
    setTouchMode(TouchMode::AllAtOnce);
    setTouchEnabled(true);
    setBackKeyEnabled(true);

    pointY = kPointY;
    pointX = 400;
    point = Sprite::create("minigames/stayintheline/point.png");
    if (!point)
        return false;
    point->setPosition(400, static_cast<float>(pointY));
    addChild(point, 1);

    Sprite* topPanel = Sprite::create("minigames/stayintheline/panel.png");
    Sprite* bottomPanel = Sprite::create("minigames/stayintheline/panel.png");
    scoreLabel = makeLabel("0", 400, 1240);
    if (!topPanel || !bottomPanel || !scoreLabel)
        return false;
    topPanel->setAnchorPoint(Vec2(0.5f, 1));
    topPanel->setPosition(400, 1350);
    addChild(topPanel, 1);
    addChild(scoreLabel, 2);

    // A missing picture gives the plain placeholder face: the way out must stay.
    NinePatchSprite* homeImage = NinePatchSprite::create("minigames/stayintheline/home.png");
    BitmapLabel* homeTitle = BitmapLabel::create("", "fonts/korinna-46.fnt");
    if (!homeTitle)
        return false;
    homeTitle->setColor(Color3B(255, 255, 255));
    homeButton = Button::create(homeTitle, homeImage);
    if (!homeButton)
        return false;
    homeButton->setStandInTitle("Home");
    homeButton->setAdjustBackgroundImage(false);
    homeButton->addTargetWithActionForControlEvents(
        this, [this](Ref* sender, unsigned event) { controlCallback(sender, event); },
        ControlEvent::TouchUpInside);
    homeButton->setPosition(70, 1210);
    homeButton->setTitleAnchorPoint(Vec2(0.5f, 0.5f));
    homeButton->setScale(homeImage ? 0.6f : 1.0f);  // a plain face's title must read
    // The highest order there is keeps the button above the panels, the point and the labels.
    addChild(homeButton, INT_MAX);

    // Stored as a float; a value no int can hold is a damaged entry and starts over from 0.
    const float stored = UserDefaults::getInstance()->getFloatForKey(kBestScoreKey, 0.0f);
    // The bounds keep the cast to int defined. 2147483648 is 2^31, which a float holds exactly,
    // while 2147483647 would round up to it, so the test is a strict "less than". isfinite turns
    // away NaN and the infinities.
    if (std::isfinite(stored) && stored < 2147483648.0f && stored > -2147483648.0f) {
        best = static_cast<long>(static_cast<int>(stored));
    } else {
        best = 0;
        UserDefaults::getInstance()->setFloatForKey(kBestScoreKey, 0.0f);
    }
    char text[48];
    std::snprintf(text, sizeof text, "Best: %ld", best);
    bestLabel = makeLabel(text, 400, 1180);
    if (!bestLabel)
        return false;
    addChild(bestLabel, 2);

    bottomPanel->setAnchorPoint(Vec2(0.5f, 0));
    bottomPanel->setPosition(400, 0);
    addChild(bottomPanel, 1);
    // The hint and the arrows are children of the panel, so they are placed in its own
    // coordinates, at half its height.
    const float half = bottomPanel->getContentSize().height / 2;
    BitmapLabel* hint =
        BitmapLabel::create("Touch & drag to move", kFont, 400, TextAlignment::Center);
    Sprite* leftArrow = Sprite::create("minigames/stayintheline/arrow.png");
    Sprite* rightArrow = Sprite::create("minigames/stayintheline/arrow.png");
    if (!hint || !leftArrow || !rightArrow)
        return false;
    hint->setPosition(400, half);
    leftArrow->setPosition(50, half);
    rightArrow->setPosition(750, half);
    rightArrow->setFlippedX(true);
    bottomPanel->addChild(hint);
    bottomPanel->addChild(leftArrow);
    bottomPanel->addChild(rightArrow);

    // Picture 0 lies at the start and is not among those setRandomTexture draws. The two above it
    // are placeholders until newGame picks their pictures.
    const int firstTextures[3] = {0, 1, 1};
    for (size_t i = 0; i < segments.size(); ++i) {
        Sprite* segment = Sprite::create();
        if (!segment)
            return false;
        segment->setAnchorPoint(Vec2(0.5f, 0));
        segment->setPosition(400, kSegmentHeight * static_cast<float>(i));
        TextureCache::setTexture(segment, firstTextures[i]);
        // Added at the default order 0, beneath the point and panels at 1 and the labels at 2.
        addChild(segment);
        segments[i] = segment;
    }
    return true;
}

// Updates run from entering the scene to leaving it, not per game; between games update returns at
// once because trackStopped is set.
void GameScene::onEnter() {
    BaseMiniGameScene::onEnter();
    scheduleUpdateWithPriority(0);
}

void GameScene::onEnterTransitionDidFinish() {
    BaseMiniGameScene::onEnterTransitionDidFinish();
    // The design space is the mini-games' own only from here on; keep the point round under it.
    Director* director = Director::getInstance();
    if (director->getScaleX() > 0)
        point->setScaleX(director->getScaleY() / director->getScaleX());
}

void GameScene::onExit() {
    BaseMiniGameScene::onExit();
    unscheduleUpdate();
}

// Keeps touchActive in step with the real setting. onGameOver and newGame change the flag alone,
// which blocks dragging without touching the base's state.
void GameScene::setTouchEnabled(bool enabled) {
    touchActive = enabled;
    BaseMiniGameScene::setTouchEnabled(enabled);
}

// Follows the first finger and ignores height. The move that finds the track stopped starts a run,
// and newGame then puts the point back to 400, so steering begins with the next move.
void GameScene::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (!touchActive || touches.empty())
        return;
    const Vec2 local = convertTouchToNodeSpace(touches.front());
    if (!std::isfinite(local.x))
        return;
    // Limits the value before the cast, since turning a float beyond int's range into an int is
    // undefined.
    const float clamped = std::fmax(-100000.0f, std::fmin(100000.0f, local.x));
    pointX = static_cast<int>(clamped);
    point->setPositionX(static_cast<float>(pointX));
    if (trackStopped)
        newGame();
}

// Lays the segments out afresh, as the last run left them shifted and in a rotated order. The
// lowest gets picture 0 unflipped, because the sprite now in that place may carry another picture
// and a flip.
void GameScene::newGame() {
    speed = 5;
    score = 0;
    scoreLabel->setString("0");
    pointX = 400;
    point->setPositionX(400);
    for (size_t i = 0; i < segments.size(); ++i)
        segments[i]->setPosition(400, kSegmentHeight * static_cast<float>(i));
    setRandomTexture(segments[1]);
    setRandomTexture(segments[2]);
    TextureCache::setTexture(segments[0], 0);
    segments[0]->setFlippedX(false);
    trackStopped = false;
    touchActive = true;
}

// Draws from a shuffled bag, so each picture from 1 to kCount - 1 comes up once before the bag is
// refilled. The same one can still come twice in a row across a refill. kCount must be at least 2,
// or the bag would be empty at back().
void GameScene::setRandomTexture(Sprite* segment) {
    std::vector<int>& bag = textureBag();
    if (bag.empty()) {
        for (int i = 1; i < TextureCache::kCount; ++i)
            bag.push_back(i);
        // A Fisher-Yates shuffle: entry k changes places with a random one from 0 to k, itself
        // included, which makes all orders about equally likely.
        for (size_t k = 1; k < bag.size(); ++k)
            std::swap(bag[k], bag[static_cast<size_t>(lrand48()) % (k + 1)]);
    }
    const int number = bag.back();
    bag.pop_back();
    TextureCache::setTexture(segment, number);
    // True above 0.6, so about two in five segments are mirrored.
    segment->setFlippedX(uniform() * 5 > 3);
}

// Counts in frames, not seconds: each one scores a point and moves the track by `speed` units. At
// the starting 5 a segment takes 256 frames to pass, and a higher frame rate makes the game
// faster.
void GameScene::update(float) {
    if (trackStopped)
        return;
    ++score;
    char text[32];
    std::snprintf(text, sizeof text, "%ld", score);
    scoreLabel->setString(text);
    // The gain applies in the same frame: speed is 5.5 from point 1000 and 6 from point 2000.
    if (score % 1000 == 0)
        speed += 0.5f;
    for (Sprite* segment : segments)
        segment->setPositionY(segment->getPositionY() - speed);
    // Once the lowest segment is fully below the screen it moves to the top with a new picture,
    // and the array stays ordered from bottom to top.
    if (segments[0]->getPositionY() <= -kSegmentHeight) {
        Sprite* old = segments[0];
        segments[0] = segments[1];
        segments[1] = segments[2];
        segments[2] = old;
        setRandomTexture(old);
        // Placed by its neighbour rather than at a fixed height, so no gap opens on an overshoot.
        // If the old one stood at -1281.5, the others are at -1.5 and 1278.5, and it goes to
        // 2558.5.
        old->setPositionY(segments[1]->getPositionY() + kSegmentHeight);
    }
    const Vec2 at(static_cast<float>(pointX), static_cast<float>(pointY));
    Sprite* under = segments[0];
    // Finds the segment beneath the point; if none contains it, the lowest is used.
    for (Sprite* segment : segments) {
        if (segment->getBoundingBox().containsPoint(at)) {
            under = segment;
            break;
        }
    }
    // Only a fully opaque pixel counts as track. An alpha of 254, as on a softened edge, already
    // ends the run.
    if (TextureCache::getColor(under, pointX, pointY).a != 255)
        onGameOver();
}

void GameScene::onGameOver() {
    trackStopped = true;
    // Needed besides trackStopped: a finger still dragging would otherwise start a new run behind
    // the window.
    touchActive = false;
    // An equal score is not a new best. The record is stored before the window is built and so
    // does not depend on it.
    if (score > best) {
        SoundPlayer::playGamewins();
        best = score;
        UserDefaults::getInstance()->setFloatForKey(kBestScoreKey, static_cast<float>(best));
        char text[48];
        std::snprintf(text, sizeof text, "Best: %ld", best);
        bestLabel->setString(text);
    } else {
        SoundPlayer::playGameOver();
    }
    DialogGameOver* dialog = DialogGameOver::create(this, score, best);
    if (!dialog) {
        ENGINE_LOG_ERROR("stay in the line: the game over window cannot be built");
        // Without a window no onDismiss will follow, so touches are let in again here and the next
        // drag starts a new run.
        touchActive = true;
        return;
    }
    dialog->listener = this;
    dialog->show();
}

void GameScene::onDismiss(tw::TWBaseDialog* dialog, int buttonIndex) {
    if (!dynamic_cast<DialogGameOver*>(dialog))
        return;
    // Undoes the block set in onGameOver before either path is taken. Index 1 plays again, any
    // other leaves the game.
    touchActive = true;
    if (buttonIndex == 1)
        newGame();
    else
        onBackKey();
}

void GameScene::controlCallback(Ref* sender, unsigned) {
    SoundPlayer::playClick();
    if (sender == homeButton)
        onBackKey();
}

}  // namespace stayintheline

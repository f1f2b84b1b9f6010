// Ice Cube Jump's scene: the start screen, the physics world and its contacts, recycling and
// colouring the blocks, the colour set, the end of a run, help mode and pausing.
#include "minigames/icecubejump/GameScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionJump.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/input/Touch.h"
#include "external/TWKit/common/ui/ButtonBuilder.h"
#include "game/progress/SoundPlayer.h"
#include "minigames/MiniGameScene.h"
#include "minigames/icecubejump/Info.h"
#include "minigames/icecubejump/PauseDialog.h"

using namespace engine;

namespace icecubejump {

namespace {

constexpr const char* kFont = "fonts/korinna-30.fnt";
constexpr const char* kBackground = "event_come_to_background";
constexpr const char* kForeground = "event_come_to_foreground";

// lrand48 stays below 2^31, so the result lies in [0, 1) and uniform() * 10 is cut to an id from 0
// to 9.
double uniform() {
    return static_cast<double>(lrand48()) / 2147483648.0;
}

BitmapLabel* helpText(const char* text, float width, float x, float y) {
    BitmapLabel* label = BitmapLabel::create(text, kFont, width, TextAlignment::Center);
    if (label) {
        label->setPosition(x, y);
        label->setScale(0);
    }
    return label;
}

}  // namespace

Scene* GameScene::scene() {
    return createMiniGameScene<GameScene>();
}

GameScene* GameScene::create() {
    return createMiniGameLayer<GameScene>();
}

// This body runs before the node base lets go of the children, so they are unbound here. The null
// checks cover an init that stopped half way.
GameScene::~GameScene() {
    // The sprites may outlive the world by a moment: they must not reach into it.
    for (Tube* tube : tubes)
        if (tube)
            tube->unbind();
    if (hero)
        hero->unbind();
    world.reset();
}

// Children of equal depth are drawn in the order they are added, so the blocks and the cube come
// after the sky. The world has to exist before the tubes and the hero that take it.
bool GameScene::init() {
    if (!BaseMiniGameScene::init(true))
        return false;
    Info::init();

    Sprite* bg = Sprite::create("minigames/icecubejump/play/bg.png");
    if (!bg)
        return false;
    bg->setAnchorPoint(Vec2(0, 0));
    bg->setPosition(0, 0);
    addChild(bg);

    for (size_t i = 0; i < clouds.size(); ++i) {
        char path[64];
        std::snprintf(path, sizeof path, "minigames/icecubejump/play/clouds/%zu.png", i);
        clouds[i] = Sprite::create(path);
        if (!clouds[i])
            return false;
        // runCloud reads this tag to choose the cloud's height, so it must be set first.
        clouds[i]->setTag(static_cast<int>(i));
        addChild(clouds[i]);
        runCloud(clouds[i]);
    }

    logo = Sprite::create("minigames/icecubejump/play/logo.png");
    if (!logo)
        return false;
    logo->setPosition(400, 950);
    addChild(logo);

    world = std::make_unique<b2World>(b2Vec2(0, -100));
    world->SetAllowSleeping(true);
    world->SetContinuousPhysics(true);
    // Box2D calls PreSolve and EndContact from inside Step, while the world is locked: they must
    // not create, destroy or move bodies.
    world->SetContactListener(this);

    colorsNode = GameColorsNode::create();
    if (!colorsNode)
        return false;
    addChild(colorsNode);

    controlsNode = Node::create();
    controlsNode->setAnchorPoint(Vec2(0.5f, 0.5f));
    controlsNode->setPosition(400, 540);
    addChild(controlsNode);
    playButton = createButton("minigames/icecubejump/play/bt-play.png", "", controlsNode,
                              Vec2(0, 0), this, &GameScene::controlCallback);
    helpButton = createButton("minigames/icecubejump/play/help.png", "", this, Vec2(160, 1220),
                              this, &GameScene::controlCallback);
    backButton = createButton("minigames/icecubejump/play/back.png", "", this, Vec2(60, 1220), this,
                              &GameScene::controlCallback);
    if (!playButton || !helpButton || !backButton)
        return false;

    setBackKeyEnabled(true);
    setTouchMode(TouchMode::OneByOne);
    setSwallowsTouches(true);
    setTouchEnabled(true);

    helpText1 = helpText("Tap once to jump. Tap twice to double-jump.", 350, 500, 400);
    helpText2 = helpText("Jump only on the color blocks shown here. Jump over other color blocks.",
                         400, 600, 830);
    helpText3 = helpText(
        "The further you go the more colors you'll get. You need to collect 10 "
        "colors in one run to win the game!",
        450, 300, 1050);
    if (!helpText1 || !helpText2 || !helpText3)
        return false;
    addChild(helpText1);
    addChild(helpText2);
    addChild(helpText3);

    tubesNode = Node::create();
    tubesNode->setAnchorPoint(Vec2(0, 0));
    tubesNode->setPosition(0, 0);
    addChild(tubesNode);
    for (Tube*& tube : tubes) {
        tube = Tube::create(world.get(), Tube::kTag);
        if (!tube)
            return false;
        tubesNode->addChild(tube);
    }

    hero = Hero::create(Vec2(250, 700), world.get(), Hero::kTag);
    if (!hero)
        return false;
    addChild(hero);

    bestScoreLabel = BitmapLabel::create("New best score!", kFont);
    if (!bestScoreLabel)
        return false;
    bestScoreLabel->setPosition(400, 60);
    bestScoreLabel->setScale(0);
    addChild(bestScoreLabel);

    lastTubeY = kNoTube;
    playing = false;
    helpMode = false;
    needInitialize = false;
    initializeGame();
    return true;
}

void GameScene::onEnter() {
    BaseMiniGameScene::onEnter();
    scheduleUpdate();
    NotificationCenter* centre = Director::getInstance()->getNotificationCenter();
    centre->addObserver(
        this, [this](Ref*) { onPause1(); }, kBackground);
    centre->addObserver(
        this, [this](Ref*) { onResume1(); }, kForeground);
}

void GameScene::onExit() {
    NotificationCenter* centre = Director::getInstance()->getNotificationCenter();
    centre->removeObserver(this, kBackground);
    centre->removeObserver(this, kForeground);
    unscheduleUpdate();
    BaseMiniGameScene::onExit();
}

// ---- colour set ----

bool GameScene::isTrueColorId(int id) const {
    return std::find(trueColors.begin(), trueColors.end(), id) != trueColors.end();
}

int GameScene::getRandomTrueColor() {
    if (trueColors.empty())
        return 0;
    size_t i = static_cast<size_t>(uniform() * static_cast<double>(trueColors.size()));
    return trueColors[std::min(i, trueColors.size() - 1)];
}

// Draws until an id lies outside the set. A full set has none, so the loop would not end without
// the early return. The literal 10 has to agree with the size of Info::allColors.
int GameScene::getRandomFailColor() {
    if (trueColors.size() >= Info::allColors.size())
        return getRandomTrueColor();
    for (;;) {
        const int id = static_cast<int>(uniform() * 10);
        if (!isTrueColorId(id))
            return id;
    }
}

void GameScene::updateColorItems() {
    colorsNode->updateColorItems(trueColors);
}

// The colour that completes the set ends the run through wellDone, and the chips then turn into
// the record row, so they are not refreshed in that branch.
void GameScene::addNextColor() {
    trueColors.push_back(getRandomFailColor());
    if (trueColors.size() >= 2 && trueColors.size() >= Info::allColors.size()) {
        wellDone();
    } else {
        Player::playNext();
        updateColorItems();
    }
}

// ---- runs ----

void GameScene::initializeGame() {
    // A running world is left alone: whoever wants a fresh start has to clear worldRunning first,
    // as the play button and the pause do.
    if (worldRunning)
        return;
    tubeBaseY = 0;
    // The new run takes the colour last given to a block, or 0 at first. Row and colour set both
    // start with it, so the starting blocks all carry the cube.
    const int c = recentColors.empty() ? 0 : recentColors.back();
    recentColors = {c};
    trueColors = {c};
    reorderTubes(c);
    hero->reset();
    colorsNode->hideColorItems();
    tubesPassed = 0;
    worldRunning = true;
}

// The blocks go to x 105, 315, 525 and so on at once, while their heights glide for 0.2 s. From a
// base of 0 the goals are -0.2, -0.4, -0.6 and on down.
void GameScene::reorderTubes(int colorId) {
    for (size_t i = 0; i < tubes.size(); ++i) {
        Tube* tube = tubes[i];
        const float x = 105.0f + 210.0f * static_cast<float>(i);
        tube->placeAt(Vec2(x, tube->getPositionY()));
        tubeBaseY -= 0.2f;
        tube->runAction(MoveTo::create(0.2f, Vec2(x, tubeBaseY)));
        tube->setColorId(colorId, true);
        tube->run(false);
    }
}

// With `crashed` the number of colours collected is scored; without it, as on leaving help or
// quitting a paused run, nothing is stored. The score has to be added before
// showColorItemsAsRecord reads the best one.
void GameScene::gameOver(bool crashed) {
    const int n = static_cast<int>(trueColors.size());
    if (crashed) {
        Player::playCrash();
        if (Info::addScore(n))
            newBestScore();
        colorsNode->showScore(n);
    }
    playing = false;
    worldRunning = false;
    hero->gameOver(n == 10);
    showControls();
    colorsNode->showColorItemsAsRecord();
}

void GameScene::wellDone() {
    Player::playWins();
    gameOver(true);
}

void GameScene::newBestScore() {
    Player::playBestScore();
    bestScoreLabel->stopAllActions();
    bestScoreLabel->runAction(Sequence::create(
        {Repeat::create(Sequence::create({ScaleTo::create(0.3f, 1), ScaleTo::create(0.3f, 1.1f)}),
                        6),
         ScaleTo::create(0.1f, 0)}));
}

// Blocks, cube and base move together, so their gaps stay and the next recycled block is placed
// from the lifted base.
void GameScene::liftRow(float dy) {
    for (Tube* tube : tubes)
        tube->placeAt(tube->getPosition() + Vec2(0, dy));
    hero->placeAt(hero->getPosition() + Vec2(0, dy));
    tubeBaseY += dy;
}

void GameScene::resetLastTubeY() {
    lastTubeY = kNoTube;
}

// ---- controls ----

void GameScene::showControls() {
    controlsNode->runAction(ScaleTo::create(0.2f, 1));
    logo->runAction(MoveTo::create(0.5f, Vec2(400, 950)));
    helpButton->runAction(
        Sequence::create({DelayTime::create(0.2f), MoveTo::create(0.2f, Vec2(160, 1220))}));
}

void GameScene::hideControls() {
    controlsNode->runAction(Sequence::create({DelayTime::create(0.2f), ScaleTo::create(0.2f, 0)}));
    logo->runAction(MoveTo::create(0.2f, Vec2(400, 1500)));
    helpButton->runAction(MoveTo::create(0.2f, Vec2(-100, 1220)));
}

void GameScene::hideHelpTexts() {
    for (BitmapLabel* text : {helpText1, helpText2, helpText3})
        text->runAction(ScaleTo::create(0.2f, 0));
}

// Cloud 0 flies at a height of 1000 to 1100, cloud 1 at 800 to 900. After a wait of up to 40 s it
// crosses in 80 to 140 s, then this method calls itself with new random values.
void GameScene::runCloud(Sprite* cloud) {
    const float t = static_cast<float>(cloud->getTag());
    const float w = cloud->getContentSize().width;
    const double u1 = uniform();
    const double u2 = uniform();
    const double u3 = uniform();
    const float y = 1000.0f - 200.0f * t + static_cast<float>(100 * u1);
    cloud->setPosition(800 + w / 2, y);
    cloud->runAction(
        Sequence::create({DelayTime::create(static_cast<float>(40 * u3)),
                          MoveTo::create(static_cast<float>(80 + 60 * u2), Vec2(-w / 2, y)),
                          CallFunc::create([this, cloud] { runCloud(cloud); })}));
}

void GameScene::controlCallback(Ref* sender, unsigned) {
    SoundPlayer::playClick();
    if (sender == playButton) {
        helpMode = false;
        playing = false;
        worldRunning = false;
        // The start itself is left to update. worldRunning is cleared above because initializeGame
        // would otherwise return without resetting anything.
        needInitialize = true;
        hideControls();
        hideHelpTexts();
    } else if (sender == helpButton) {
        helpMode = true;
        needInitialize = true;
        hideControls();
        helpText1->runAction(ScaleTo::create(0.2f, 0.7f));
        helpText2->runAction(ScaleTo::create(0.2f, 0.75f));
        helpText3->runAction(ScaleTo::create(0.2f, 0.75f));
        // hideControls has just queued a shrink to 0 that would finish after this one and hide the
        // play button, which stays at half size in help.
        controlsNode->stopAllActions();
        controlsNode->runAction(ScaleTo::create(0.2f, 0.5f));
    } else if (sender == backButton) {
        onBackKey();
    }
}

// The start screen passes the key to the base class, help ends without a score, and a running game
// pauses. While a run is already paused no branch applies, so the key does nothing.
void GameScene::onBackKey() {
    if (!playing && !helpMode) {
        BaseMiniGameScene::onBackKey();
    } else if (helpMode) {
        gameOver(false);
        hideHelpTexts();
        helpMode = false;
    } else if (worldRunning) {
        // Only a running game pauses: a second Back while the window slides in opens no second.
        worldRunning = false;
        PauseDialog* dialog = PauseDialog::create(this);
        if (!dialog) {
            ENGINE_LOG_ERROR("ice cube jump: the pause window cannot be built");
            worldRunning = true;
            return;
        }
        dialog->listener = this;
        dialog->show();
    }
}

// Going to the background pauses a live run as Back does; a run already paused is left as it is.
void GameScene::onPause1() {
    if (worldRunning && playing && !helpMode)
        onBackKey();
}

void GameScene::onResume1() {}

void GameScene::onDismiss(tw::TWBaseDialog* dialog, int buttonIndex) {
    setTouchEnabled(true);
    if (!dynamic_cast<PauseDialog*>(dialog))
        return;
    // 0 resumes the frozen world, 1 has update start a new run, 2 ends the run unscored.
    // worldRunning is still false from the pause, so the restart gets past initializeGame's check.
    if (buttonIndex == 0)
        worldRunning = true;
    else if (buttonIndex == 1)
        needInitialize = true;
    else if (buttonIndex == 2)
        gameOver(false);
}

bool GameScene::nodeContainTouch(const Node* node, const Touch* touch) {
    if (!node || !node->isVisible() || node->getScale() < 0.1f)
        return false;
    const Size& size = node->getContentSize();
    // Two opposite corners are enough while the node is not rotated, and min and max allow a
    // mirrored one. Parent scales count too: inside controlsNode shrunk to 0 the play button
    // collapses to a point.
    const Vec2 a = node->convertToWorldSpace(Vec2(0, 0));
    const Vec2 b = node->convertToWorldSpace(Vec2(size.width, size.height));
    const Vec2 p = touch->getLocation();
    return p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) &&
           p.y <= std::max(a.y, b.y);
}

bool GameScene::onTouchBegan(Touch* touch) {
    if (!playing && !helpMode)
        return false;
    // A frozen world means the pause window is coming in: a tap on it is not for the cube.
    if (!worldRunning)
        return false;
    if (nodeContainTouch(backButton, touch) || nodeContainTouch(playButton, touch))
        return false;
    if (hero->fire()) {
        // The drawn row dips by 20 and returns within 0.7 s. Stopping an earlier dip also drops
        // its pending reset, and the new one ends at (0, 0), so no offset is left over.
        tubesNode->stopAllActions();
        tubesNode->runAction(Sequence::create({engine::JumpTo::create(0.7f, Vec2(0, 0), -20, 1),
                                               CallFunc::create([this] { resetLastTubeY(); })}));
        Player::playJump();
    }
    return true;
}

// ---- the world ----

Tube* GameScene::parseContact(b2Contact* contact) const {
    // Either fixture may be the cube's, so both orders are tried by tag. The user data has to hold
    // a PhysicsSprite pointer, as reinterpret_cast adjusts nothing.
    auto* a =
        reinterpret_cast<PhysicsSprite*>(contact->GetFixtureA()->GetBody()->GetUserData().pointer);
    auto* b =
        reinterpret_cast<PhysicsSprite*>(contact->GetFixtureB()->GetBody()->GetUserData().pointer);
    if (!a || !b)
        return nullptr;
    if (a->getTag() == Hero::kTag && b->getTag() == Tube::kTag)
        return dynamic_cast<Tube*>(b);
    if (b->getTag() == Hero::kTag && a->getTag() == Tube::kTag)
        return dynamic_cast<Tube*>(a);
    return nullptr;
}

// Called in each step while the contact lasts. The contacted flag limits the reaction to a block
// of the colour set to its first touch. For another colour the contact is switched off and the
// cube passes through; Box2D enables it again for the next step, so this must be repeated.
void GameScene::PreSolve(b2Contact* contact, const b2Manifold*) {
    Tube* block = parseContact(contact);
    if (!block)
        return;
    if (isTrueColorId(block->getColorId())) {
        if (!block->getContacted()) {
            if (!hero->isJumping())
                hero->setJumps(0);
            // Small height differences stay silent: going from -0.2 to -0.4 makes no pop, going
            // from -0.2 to 39.6 does.
            if (std::fabs(lastTubeY - block->getPositionY()) > 5)
                Player::playPop();
            block->setContacted(true);
            hero->setSmileyTexture();
        }
    } else {
        hero->setSadTexture();
        contact->SetEnabled(false);
    }
    if (helpMode && !hero->isJumping())
        hero->setJumps(0);
    lastTubeY = block->getPositionY();
}

void GameScene::EndContact(b2Contact* contact) {
    b2Body* body = hero->getBody();
    if (!body)
        return;
    const b2Vec2 v = body->GetLinearVelocity();
    // Moving left and up while parting from a block that lies further right means the cube was
    // thrown back by it.
    if (v.x < -10 && v.y > 10) {
        Tube* block = parseContact(contact);
        if (block && block->getPositionX() > hero->getPositionX())
            hero->force();
    }
}

void GameScene::syncBodiesToSprites() {
    for (Tube* tube : tubes)
        tube->pushToBody();
    hero->pushToBody();
}

void GameScene::syncSpritesToBodies() {
    for (Tube* tube : tubes)
        tube->pullFromBody();
    hero->pullFromBody();
}

void GameScene::update(float dt) {
    // Done even in a frozen world, so that places changed by actions, such as the glide in
    // reorderTubes, reach the bodies.
    syncBodiesToSprites();
    if (worldRunning) {
        world->Step(dt, 1, 1);
        syncSpritesToBodies();
    }

    for (Tube* tube : tubes) {
        if (tube->getPositionX() >= -105)
            continue;
        float y = tubeBaseY - 0.2f;
        tubeBaseY = y;
        if (playing) {
            // k counts the newest blocks in a row outside the colour set. After two of them a true
            // colour is forced, so three never follow each other; otherwise a true colour has a
            // 45% chance.
            int k = 0;
            for (auto it = recentColors.rbegin(); it != recentColors.rend(); ++it) {
                if (isTrueColorId(*it))
                    break;
                ++k;
            }
            int colour;
            if (k >= 2 || uniform() < 0.45) {
                colour = getRandomTrueColor();
            } else {
                // During a run this is what keeps the base from sinking on and on. The block's own
                // y was already taken.
                tubeBaseY = 0;
                colour = getRandomFailColor();
            }
            tube->setColorId(colour, false);
            // The cast cuts towards zero: a draw of 0.9 gives 4.8, so 4 steps or 80 up. tubeBaseY
            // does not take the offset, so offsets do not add up.
            y += 20.0f * static_cast<float>(static_cast<int>((2 * uniform() - 1) * 6));
            recentColors.push_back(colour);
            if (recentColors.size() >= 4)
                recentColors.erase(recentColors.begin());
            ++tubesPassed;
            // From one colour at the start, the tenth comes with block 126. That call can end the
            // run in the middle of this loop; playing is then false for the blocks still to come.
            if (tubesPassed % 14 == 0)
                addNextColor();
        }
        // Adding to the current x keeps the overshoot: a block at -107 returns at 943, five
        // spacings of 210 further on.
        tube->placeAt(Vec2(tube->getPositionX() + 1050, y));
        // Each block comes round a little lower than the last, so the cube never meets a block's
        // edge. Off a run that would sink the row away for ever under a waiting player: the whole
        // row, the cube with it, is lifted back by the step.
        if (!playing)
            liftRow(0.2f);
    }

    if (worldRunning && (hero->getPositionX() < -50 || hero->getPositionY() < -50)) {
        // Only a run scores; a cube lost in help mode ends help as Back does.
        if (playing)
            gameOver(true);
        else if (helpMode)
            onBackKey();
        else
            gameOver(false);
    }

    // Starts asked for by the buttons happen here, after the step and the recycling.
    // initializeGame does nothing if the world still runs, as when help opens over the idle start
    // screen, so the set is cut to one colour beforehand.
    if (needInitialize) {
        if (trueColors.size() > 1)
            trueColors.resize(1);
        initializeGame();
        needInitialize = false;
        lastTubeY = kNoTube;
        for (Tube* tube : tubes)
            tube->run(true);
        if (helpMode) {
            for (int i = 0; i < 3; ++i)
                trueColors.push_back(getRandomFailColor());
            // hideColorItems takes up to 0.45 + 0.1 = 0.55 s to clear the chips away; an earlier
            // refresh would cut that short.
            scheduleOnce([this](float) { updateColorItems(); }, 0.6f, "updateColorItems");
        } else {
            playing = true;
            scheduleOnce([this](float) { updateColorItems(); }, 1.0f, "updateColorItems");
        }
    }
}

}  // namespace icecubejump

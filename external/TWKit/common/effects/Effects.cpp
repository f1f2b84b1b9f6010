// The ambient effects. Frame images are loaded by name through the texture cache when an effect
// is built; a missing image is logged and the effect (or that frame) is left out, so a level
// with incomplete art still plays.
#include "external/TWKit/common/effects/Effects.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animation.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/services/TextureCache.h"
#include "external/TWKit/common/effects/ParticleFactory.h"

using engine::FiniteTimeAction;
using engine::Vec2;

namespace tw {

namespace {

float random01() {
    // lrand48() gives 0 to 2^31 - 1, so 2^30 becomes 0.5. Rounding to float can turn the very
    // largest values into exactly 1. The sequence repeats for a given srand48() seed.
    return float(double(lrand48()) / 2147483648.0);
}

// The pattern must hold one %d for the index. A path beyond 127 characters is cut short.
std::string framePath(const char* pattern, int index) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, pattern, index);
    return buffer;
}

// The textures of the numbered frames in the given order; missing ones are skipped.
std::vector<engine::Texture2D*> loadFrames(const char* pattern, const std::vector<int>& order) {
    // An index may appear more than once, which is how the there-and-back orders below are built.
    // Each missing frame shortens the animation by one step.
    std::vector<engine::Texture2D*> frames;
    for (int index : order) {
        const std::string path = framePath(pattern, index);
        if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path)) {
            frames.push_back(texture);
        } else {
            ENGINE_LOG_WARN("effects: frame %s is missing", path.c_str());
        }
    }
    return frames;
}

// Both ends are included: range(0, 2) gives 0, 1, 2. It is empty when last is below first.
std::vector<int> range(int first, int last) {
    std::vector<int> order;
    for (int i = first; i <= last; ++i)
        order.push_back(i);
    return order;
}

// A sprite showing the first frame, with its animation ready to run; null when no frame loads.
struct Animated {
    // Both pointers stay null when no frame loads, so callers test just the sprite.
    engine::Sprite* sprite = nullptr;
    engine::Animation* animation = nullptr;
};

Animated makeAnimated(const char* pattern, const std::vector<int>& order, float delay,
                      unsigned loops) {
    std::vector<engine::Texture2D*> frames = loadFrames(pattern, order);
    // frames.front() below needs at least one texture.
    if (frames.empty()) {
        ENGINE_LOG_ERROR("effects: no frames for %s; effect left out", pattern);
        return {};
    }
    return {engine::Sprite::createWithTexture(frames.front()),
            engine::Animation::create(frames, delay, loops)};
}

// A sprite that loops its frames for ever.
engine::Sprite* addLooping(engine::Node* parent, const char* pattern, int lastFrame,
                           const Vec2& position) {
    // lastFrame is the highest frame number, not a count: 12 asks for thirteen images.
    Animated a =
        makeAnimated(pattern, range(0, lastFrame), Effects::kFrameDelay, Effects::kLoopForever);
    if (!a.sprite)
        return nullptr;
    a.sprite->setPosition(position);
    a.sprite->runAction(engine::Animate::create(a.animation));
    parent->addChild(a.sprite);
    return a.sprite;
}

// A sprite that plays its frames once per cycle: wait `before`, play, wait `after`, repeat.
void addBlinking(engine::Node* parent, const char* pattern, const std::vector<int>& order,
                 float delay, const Vec2& position, float before, float after) {
    // One loop, so that the animation ends and the sequence can move on to its wait. The repeating
    // is done by RepeatForever around the whole cycle.
    Animated a = makeAnimated(pattern, order, delay, 1);
    if (!a.sprite)
        return;
    a.sprite->setPosition(position);
    std::vector<FiniteTimeAction*> cycle;
    // A zero wait is left out of the sequence, as for the frog, whose cycle is just play and wait.
    if (before > 0)
        cycle.push_back(engine::DelayTime::create(before));
    cycle.push_back(engine::Animate::create(a.animation));
    cycle.push_back(engine::DelayTime::create(after));
    a.sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(cycle)));
    parent->addChild(a.sprite);
}

// Runs the steps in order, over and over. Nothing resets the node between rounds, so the steps
// must themselves bring it back to where they began, by Place or by an opposite move.
void runForever(engine::Node* node, std::initializer_list<FiniteTimeAction*> steps) {
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(steps)));
}

engine::Sprite* imageSprite(const char* path) {
    engine::Sprite* sprite = engine::Sprite::create(path);
    if (!sprite)
        ENGINE_LOG_ERROR("effects: image %s is missing; effect left out", path);
    return sprite;
}

}  // namespace

void Effects::addCandleFire(engine::Node* parent, const Vec2& point) {
    addLooping(parent, "effects/candle-fire/%d.png", 1, point);
}

void Effects::addCandle(engine::Node* parent, const Vec2& point) {
    addLooping(parent, "effects/candle/%d.png", 1, point);
}

void Effects::addWallCandle(engine::Node* parent, const Vec2& point) {
    if (!addLooping(parent, "effects/wall-candle/%d.png", 2, point))
        return;
    // Reached when the flame has been added, so the front image does not appear without it. It
    // sits 20 units below the given point.
    if (engine::Sprite* front = imageSprite("effects/wall-candle/fg.png")) {
        front->setPosition(point - Vec2(0, 20));
        parent->addChild(front);
    }
}

void Effects::addBug(engine::Node* parent, const Vec2& from, const Vec2& to) {
    engine::Sprite* bug = addLooping(parent, "effects/bug/%d.png", 12, from);
    if (!bug)
        return;
    // Thirty seconds from one point to the other, a jump back, then eight seconds' wait: a cycle
    // of 38 s. The frame animation started by addLooping() runs beside it as a separate action.
    runForever(bug, {engine::MoveTo::create(30, to), engine::Place::create(from),
                     engine::DelayTime::create(8)});
}

void Effects::addSpider(engine::Node* parent, float x) {
    engine::Sprite* spider = addLooping(parent, "effects/spider/%d.png", 1, {x, 1024});
    if (!spider)
        return;
    spider->setAnchorPoint({0.5f, 0.0f});  // hangs from its thread
    // Down 104 units in 6 s, a pause of 1 s, up again in 6 s and 5 s of rest make 18 s. The climb
    // ends at the starting height, so no Place is needed.
    runForever(spider, {engine::MoveTo::create(6, {x, 920}), engine::DelayTime::create(1),
                        engine::MoveTo::create(6, {x, 1024}), engine::DelayTime::create(5)});
}

void Effects::addBird(engine::Node* parent, float y) {
    engine::Sprite* bird = addLooping(parent, "effects/bird/%d.png", 7, {-100, y});
    if (!bird)
        return;
    // Crosses 800 units in 5 s, or 160 per second. The closing 3 s and the opening 7 s join up,
    // leaving 10 s between crossings after the first wait.
    runForever(bird, {engine::DelayTime::create(7), engine::MoveTo::create(5, {700, y}),
                      engine::Place::create({-100, y}), engine::DelayTime::create(3)});
}

void Effects::addFish(engine::Node* parent, float y, float scale) {
    engine::Sprite* fish = addLooping(parent, "effects/fish/%d.png", 15, {-100, y});
    if (!fish)
        return;
    fish->setFlippedX(true);
    fish->setScale(scale);
    // Drawn once when the fish is built, so each fish differs from the next but repeats its own
    // timing. The first wait is 5 to 8 s and the crossing 3 to 6 s; with both numbers at 0.5 they
    // are 6.5 and 4.5 s, and the whole cycle is 14 s.
    const float u1 = random01();
    const float u2 = random01();
    runForever(fish,
               {engine::DelayTime::create(5 + 3 * u1), engine::MoveTo::create(3 + 3 * u2, {700, y}),
                engine::Place::create({-100, y}), engine::DelayTime::create(3)});
}

void Effects::addButerfly(engine::Node* parent, const Vec2& point) {
    // The frames run up to 3 and back, so the cycle ends on the picture it began with. The 2 s
    // after and the 3 s before add up to 5 s of stillness between flutters.
    addBlinking(parent, "effects/buterfly/%d.png", {0, 1, 2, 3, 2, 1, 0}, kFrameDelay, point, 3, 2);
}

void Effects::addEyes(engine::Node* parent, const Vec2& point) {
    // Goes from frame 5 down to 0 and back to 5, with 4 s between one round and the next.
    addBlinking(parent, "effects/eyes/%d.png", {5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5}, kFrameDelay,
                point, 2, 2);
}

void Effects::addFrog(engine::Node* parent, const Vec2& point, bool dark) {
    // Two frames of half a second and a 2 s wait: a 3 s cycle, starting at once.
    addBlinking(parent, dark ? "effects/dark-frog/%d.png" : "effects/frog/%d.png", {0, 1}, 0.5f,
                point, 0, 2);
}

void Effects::addSparkles(engine::Node* parent, const Vec2& centre, float radius) {
    for (int i = 0; i < 8; ++i) {
        engine::Sprite* star = imageSprite("effects/star.png");
        // Every star uses the same image, so a failure ends the loop instead of being logged eight
        // times.
        if (!star)
            return;
        // Drawn in this order for every star, so a seeded generator gives the same sky.
        const float u1 = random01(), u2 = random01(), u3 = random01();
        const float u4 = random01(), u5 = random01(), u6 = random01();
        // Maps each number from 0..1 to -radius..radius: 0.25 with a radius of 100 gives -50. The
        // stars therefore fill a square around the centre, not a circle.
        star->setPosition(centre + Vec2((2 * u1 - 1) * radius, (2 * u2 - 1) * radius));
        star->setScale(0.2f + 0.2f * u3);
        star->setAnchorPoint({1, 1});  // spinning about a corner moves it along a small circle
        // One full turn takes 2 to 4 s. It is an action of its own, so the star spins while it
        // drifts.
        star->runAction(engine::RepeatForever::create(engine::RotateBy::create(2 + 2 * u4, 360)));
        const float t = 6 + 6 * u5;
        const float dx = 80 + 40 * u6;
        // Drifts 80 to 120 units one way in 6 to 12 s and back by the same amount, so the star
        // does not wander off over many cycles.
        runForever(star, {engine::MoveBy::create(t, {dx, 0}), engine::MoveBy::create(t, {-dx, 0})});
        parent->addChild(star);
    }
}

void Effects::addRays(engine::Node* parent) {
    engine::Sprite* rays = imageSprite("effects/rays.png");
    if (!rays)
        return;
    rays->setPosition(-100, 1124);
    // The rotation below turns about this corner of the image, so the rays swing around the point
    // they come from.
    rays->setAnchorPoint({0, 1});
    rays->setScale(1.8f);
    rays->setOpacity(127);
    // Fifteen degrees one way and the same back, 70 s each, so the angle returns to its start
    // every 140 s.
    runForever(rays, {engine::RotateBy::create(70, -15), engine::RotateBy::create(70, 15)});
    parent->addChild(rays);
}

void Effects::addLightning(engine::Node* parent) {
    engine::Sprite* flash = imageSprite("effects/lightning.png");
    if (!flash)
        return;
    flash->setPosition(0, 1024);
    flash->setAnchorPoint({0, 1});
    // Starts fully transparent, so nothing shows during the first 10 s wait. Each flash rises to
    // 130 of 255 and fades again in 0.4 s, giving a cycle of 10.4 s that ends transparent as it
    // began.
    flash->setOpacity(0);
    runForever(flash, {engine::DelayTime::create(10), engine::FadeTo::create(0.2f, 130),
                       engine::FadeTo::create(0.2f, 0)});
    parent->addChild(flash);
}

void Effects::addSnow(engine::Node* parent) {
    ParticleFactory::addAmbient(parent, "effects/snow.plist", {300, 512});
}
void Effects::addRain(engine::Node* parent) {
    ParticleFactory::addAmbient(parent, "effects/rain.plist", {300, 512});
}
void Effects::addBulbs(engine::Node* parent) {
    ParticleFactory::addAmbient(parent, "effects/bulbs.plist", {300, 0});
}

}  // namespace tw

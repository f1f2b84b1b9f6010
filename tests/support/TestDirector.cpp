// Test harness: frames of 1/60 s on a manual clock, input through the real dispatchers.
#include "tests/support/TestDirector.h"

#include <cmath>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RandomSeed.h"
#include "engine/input/BackKeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace testing_support {

// Builds a repeatable world around the global Director: a manual clock, a fixed random seed, a 600
// x 1024 design and a renderer that may draw nothing. Time moves only through step(), which the
// timed gestures also use, so nothing depends on real time. Gestures given in design points are
// converted to screen pixels and then sent to the touch dispatcher. The Director, clock and random
// seed are shared by the process, so two harnesses must not live at once.
TestDirector::TestDirector(Size framePixels, Renderer* renderer) {
    Director::reset();
    AutoreleasePool::instance().drain();
    Clock::install(&clock_);
    // Every test starts from the same random draws, whatever ran before it in the process.
    RandomSeed::fix(RandomSeed::kTestSeed);
    Director* d = Director::getInstance();
    d->setDesignResolutionSize(600, 1024);
    d->setFrameSize(framePixels.width, framePixels.height);
    d->setAnimationInterval(kFrame);
    d->setRenderer(renderer ? renderer : &nullRenderer_);
}

TestDirector::~TestDirector() {
    // The Director goes first, while the clock and the null renderer it was given, both members of
    // this object, still exist.
    Director::reset();
    AutoreleasePool::instance().drain();
    // clock_ dies with this object, so the global clock must stop pointing to it.
    Clock::install(nullptr);
}

void TestDirector::run(Scene* scene) {
    Director* d = director();
    if (!d->getRunningScene()) {
        d->runWithScene(scene);
    } else {
        d->replaceScene(scene);
        step(1);
    }
}

void TestDirector::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves before the loop runs, so code that reads the time during the frame
        // agrees with the delta it is passed.
        clock_.advance(kFrame);
        director()->mainLoop(static_cast<float>(kFrame));
    }
}

int TestDirector::framesFor(double seconds) const {
    // Rounded, not cut off: 0.25 s gives 15 frames and 0.01 s gives 1, while zero or negative
    // times give none.
    return seconds <= 0 ? 0 : static_cast<int>(std::lround(seconds / kFrame));
}

void TestDirector::stepSeconds(double seconds) {
    step(framesFor(seconds));
}

Vec2 TestDirector::toScreen(const Vec2& design) const {
    return director()->convertToUI(design);
}

void TestDirector::touchDownScreen(int id, const Vec2& pixels) {
    director()->getTouchDispatcher()->handleTouchesBegan({id}, {pixels});
}
void TestDirector::touchMoveScreen(int id, const Vec2& pixels) {
    director()->getTouchDispatcher()->handleTouchesMoved({id}, {pixels});
}
void TestDirector::touchUpScreen(int id, const Vec2& pixels) {
    director()->getTouchDispatcher()->handleTouchesEnded({id}, {pixels});
}

void TestDirector::touchDown(int id, const Vec2& design) {
    touchDownScreen(id, toScreen(design));
}
void TestDirector::touchMove(int id, const Vec2& design) {
    touchMoveScreen(id, toScreen(design));
}
void TestDirector::touchUp(int id, const Vec2& design) {
    touchUpScreen(id, toScreen(design));
}
void TestDirector::touchCancel(int id, const Vec2& design) {
    director()->getTouchDispatcher()->handleTouchesCancelled({id}, {toScreen(design)});
}

void TestDirector::tap(const Vec2& design, int framesHeld) {
    tapScreen(toScreen(design), framesHeld);
}

void TestDirector::tapScreen(const Vec2& pixels, int framesHeld) {
    touchDownScreen(0, pixels);
    // With framesHeld at 0 the touch goes down and up with no frame between.
    step(framesHeld);
    touchUpScreen(0, pixels);
}

void TestDirector::drag(const Vec2& from, const Vec2& to, int moves) {
    dragScreen(toScreen(from), toScreen(to), moves);
}

void TestDirector::dragScreen(const Vec2& from, const Vec2& to, int moves) {
    touchDownScreen(0, from);
    for (int i = 1; i <= moves; ++i) {
        step(1);
        // With 5 moves the finger passes 0.2, 0.4, 0.6, 0.8 and 1.0 of the way, so the last move
        // is already at `to` when the finger lifts.
        touchMoveScreen(0, Vec2::lerp(from, to, float(i) / float(moves)));
    }
    touchUpScreen(0, to);
}

void TestDirector::pinch(const Vec2& center, float startDistance, float endDistance, int moves) {
    // Horizontal distances scale with the frame's x factor.
    const float sx = director()->getScaleX();
    pinchScreen(toScreen(center), startDistance * sx, endDistance * sx, moves);
}

void TestDirector::pinchScreen(const Vec2& center, float startDistance, float endDistance,
                               int moves) {
    // Half the distance to either side of the centre: 200 apart around x = 300 puts the fingers at
    // 200 and 400.
    auto finger = [&](float distance, float side) { return center + Vec2(side * distance / 2, 0); };
    TouchDispatcher* touches = director()->getTouchDispatcher();
    // Fingers land one after the other, as a phone reports them.
    touches->handleTouchesBegan({1}, {finger(startDistance, -1)});
    touches->handleTouchesBegan({2}, {finger(startDistance, 1)});
    // Set before the loop, so that with no moves the fingers lift where they landed.
    float distance = startDistance;
    for (int i = 1; i <= moves; ++i) {
        step(1);
        // From 200 to 100 in 5 moves this gives 180, 160, 140, 120 and 100.
        distance = startDistance + (endDistance - startDistance) * float(i) / float(moves);
        touches->handleTouchesMoved({1, 2}, {finger(distance, -1), finger(distance, 1)});
    }
    touches->handleTouchesEnded({1, 2}, {finger(distance, -1), finger(distance, 1)});
}

bool TestDirector::back() {
    return director()->getBackKeyDispatcher()->dispatchBack();
}

}  // namespace testing_support

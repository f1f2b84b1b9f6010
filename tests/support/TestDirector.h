// Test harness: a director on a null renderer (or a given one) and a manual clock, stepped by
// whole frames of 1/60 s, with input driven through the real touch dispatcher and Back key, and
// the random generator fixed.
#pragma once

#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Types.h"
#include "engine/core/Director.h"
#include "engine/render/NullRenderer.h"

namespace engine {
class Renderer;
class Scene;
}  // namespace engine

namespace testing_support {

class TestDirector {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    // Design 600 x 1024 on a frame of `framePixels`; `renderer` null means the harness's own
    // null renderer.
    explicit TestDirector(engine::Size framePixels = {600, 1024},
                          engine::Renderer* renderer = nullptr);
    ~TestDirector();
    TestDirector(const TestDirector&) = delete;
    TestDirector& operator=(const TestDirector&) = delete;

    engine::Director* director() const { return engine::Director::getInstance(); }
    // The harness's own null renderer; it records only when no other renderer was given.
    engine::NullRenderer& nullRenderer() { return nullRenderer_; }
    engine::ManualClock& clock() { return clock_; }

    // Runs `scene` (or replaces the running one) and steps one frame so it is on the stage.
    void run(engine::Scene* scene);
    // Steps whole frames of 1/60 s, advancing the manual clock with each.
    void step(int frames = 1);
    // The number of whole frames that cover `seconds` (rounded to the nearest frame).
    void stepSeconds(double seconds);
    int framesFor(double seconds) const;

    // Design points (origin bottom-left) to screen pixels (origin top-left).
    engine::Vec2 toScreen(const engine::Vec2& design) const;

    // Raw touches in design points.
    void touchDown(int id, const engine::Vec2& design);
    void touchMove(int id, const engine::Vec2& design);
    void touchUp(int id, const engine::Vec2& design);
    void touchCancel(int id, const engine::Vec2& design);
    // The same in screen pixels.
    void touchDownScreen(int id, const engine::Vec2& pixels);
    void touchMoveScreen(int id, const engine::Vec2& pixels);
    void touchUpScreen(int id, const engine::Vec2& pixels);

    // Down and up at one point, `framesHeld` frames apart.
    void tap(const engine::Vec2& design, int framesHeld = 0);
    void tapScreen(const engine::Vec2& pixels, int framesHeld = 0);
    // Down at `from`, `moves` even moves with a frame before each, up at `to`.
    void drag(const engine::Vec2& from, const engine::Vec2& to, int moves = 5);
    void dragScreen(const engine::Vec2& from, const engine::Vec2& to, int moves = 5);
    // Two fingers (ids 1 and 2) on a horizontal line through `center`, moving from
    // `startDistance` apart to `endDistance` apart in `moves` steps.
    void pinch(const engine::Vec2& center, float startDistance, float endDistance, int moves = 5);
    // The same with the centre and the distances in screen pixels.
    void pinchScreen(const engine::Vec2& center, float startDistance, float endDistance,
                     int moves = 5);
    // Presses Back; true when a layer took it.
    bool back();

private:
    engine::NullRenderer nullRenderer_;
    engine::ManualClock clock_;
};

}  // namespace testing_support

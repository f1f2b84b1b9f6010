// The engine's sample scene, shown with --scene NAME instead of the game: moving
// sprites, labels, a button and particles, all from pictures made here so it needs no assets
// (labels appear when the asset root holds a bitmap font).
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "engine/services/FileUtils.h"
#include "platform/desktop/GameEntry.h"
#include "platform/desktop/SampleContent.h"

namespace desktop {

namespace {

// A soft-edged disc, premultiplied.
engine::Texture2D* discTexture(int size, engine::Color3B color) {
    std::vector<uint8_t> px(size_t(size) * size_t(size) * 4);
    const float r = float(size) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Measured from the pixel's centre, hence the half, which keeps the disc symmetric.
            const float d = std::hypot(float(x) + 0.5f - r, float(y) + 0.5f - r);
            // The edge fades over one pixel. With size 64 the radius is 32: up to a distance of 31
            // a pixel is opaque, at 31.6 it gets 0.4, and from 32 on it is clear.
            const float a = std::clamp(r - d, 0.0f, 1.0f);
            uint8_t* p = &px[(size_t(y) * size_t(size) + size_t(x)) * 4];
            // Colour is scaled by the same coverage as alpha, as premultiplied data requires;
            // unscaled colour would leave a bright fringe around the disc.
            p[0] = uint8_t(color.r * a);
            p[1] = uint8_t(color.g * a);
            p[2] = uint8_t(color.b * a);
            p[3] = uint8_t(255 * a);
        }
    return engine::Texture2D::createWithPremultipliedData(std::move(px), size, size);
}

// Squares of `cell` pixels, which must not be 0 because it divides. Size 128 with cell 16 gives
// eight squares a side. The top-left of the data is dark, and the pixel at x = 20, y = 5 falls in
// square 1 + 0, which is odd and so light.
engine::Texture2D* checkerTexture(int size, int cell) {
    std::vector<uint8_t> px(size_t(size) * size_t(size) * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const bool dark = ((x / cell) + (y / cell)) % 2 == 0;
            uint8_t* p = &px[(size_t(y) * size_t(size) + size_t(x)) * 4];
            p[0] = dark ? 60 : 230;
            p[1] = dark ? 110 : 200;
            p[2] = dark ? 60 : 120;
            p[3] = 255;
        }
    return engine::Texture2D::createWithPremultipliedData(std::move(px), size, size);
}

engine::Scene* makeSampleScene(const std::string& only) {
    using namespace engine;
    Scene* scene = Scene::create();
    // Added before the other parts, so that it lies behind them.
    scene->addChild(ColorLayer::create(Color4B(24, 36, 60, 255)));
    const bool all = only.empty();

    if (all || only == "sprites") {
        Texture2D* disc = discTexture(64, Color3B(255, 190, 80));
        // Four columns by three rows sharing one texture; i = 6 is column 2, row 1, at (380, 420).
        for (int i = 0; i < 12; ++i) {
            Sprite* s = Sprite::createWithTexture(disc);
            s->setPosition(60.0f + float(i % 4) * 160, 300.0f + float(i / 4) * 120);
            s->setScale(0.6f + 0.1f * float(i % 5));
            // Stays between 150 and 249, so the cast to a byte cannot wrap.
            s->setOpacity(uint8_t(150 + (i * 9) % 100));
            s->runAction(RepeatForever::create(Sequence::create(
                {MoveBy::create(1.5f, Vec2(40, 30)), MoveBy::create(1.5f, Vec2(-40, -30))})));
            scene->addChild(s);
        }
        Sprite* board = Sprite::createWithTexture(checkerTexture(128, 16));
        board->setPosition(300, 700);
        // A whole turn each time, so the repeat shows no jump.
        board->runAction(RepeatForever::create(RotateBy::create(6, 360)));
        scene->addChild(board);
        // Cuts out six squares a side. With an even number each row starts and ends in different
        // colours, so the flip can be seen.
        Sprite* flipped = Sprite::createWithTexture(checkerTexture(64, 8), Rect(0, 0, 48, 48));
        flipped->setPosition(520, 700);
        flipped->setFlippedX(true);
        scene->addChild(flipped);
    }
    addSampleContent(scene, only);
    return scene;
}

// Two coloured scenes that hand over to each other every two seconds through the tiled fades.
engine::Scene* makeTransitionScene(bool deeper) {
    using namespace engine;
    Scene* scene = makeSampleScene(deeper ? "sprites" : "drawing");
    // The next scene is made only when the timer fires. Calling makeTransitionScene directly here
    // would recurse without end. The flag is captured by value because this function has returned
    // by then.
    scene->scheduleOnce(
        [deeper](float) {
            Scene* next = makeTransitionScene(!deeper);
            // The casts give both branches one pointer type, which the conditional needs.
            Director::getInstance()->replaceScene(
                deeper ? static_cast<Scene*>(TransitionFadeBL::create(1.0f, next))
                       : static_cast<Scene*>(TransitionFadeTR::create(1.0f, next)));
        },
        2.0f, "sample.next");
    return scene;
}

}  // namespace

// Names accepted here go to sampleGameEntry; main looks up others among the game's start screens.
// A new part needs its name in this list as well as its test in makeSampleScene or
// addSampleContent.
bool isSampleScene(const std::string& scene) {
    for (const char* name :
         {"sample", "sprites", "labels", "button", "particles", "drawing", "transition"})
        if (scene == name)
            return true;
    return false;
}

GameEntry sampleGameEntry(const std::string& scene) {
    GameEntry entry;
    // The flag lives inside the closure and outlasts each call, which is why the lambda is
    // mutable. It tells the first surface from later ones.
    entry.surfaceCreated = [scene, started = false](int width, int height) mutable {
        engine::Director* director = engine::Director::getInstance();
        if (started) {
            // A re-created surface: the scene stays, its GPU objects are made again.
            if (engine::GLRenderer* gl = engine::GLRenderer::current())
                gl->handleContextLost();
            return;
        }
        started = true;
        director->setFrameSize(float(width), float(height));
        // The fixed positions of the sample parts assume this space: x = 300 is its middle.
        director->setDesignResolutionSize(600, 1024);
        director->setAnimationInterval(1.0 / 60.0);
        // "sample" is turned into the empty name, which means every part; other names pass through
        // as they are.
        director->runWithScene(scene == "transition"
                                   ? makeTransitionScene(true)
                                   : makeSampleScene(scene == "sample" ? "" : scene));
    };
    entry.enteredBackground = [] { engine::Director::getInstance()->pause(); };
    entry.enteringForeground = [] { engine::Director::getInstance()->resume(); };
    return entry;
}

}  // namespace desktop

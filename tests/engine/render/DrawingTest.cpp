// Vector drawing, scissor clipping, render textures and the tiled fade transition on real GL.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Director.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "tests/engine/render/GLTestContext.h"
#include "tests/support/TestDirector.h"

using engine::Color4B;
using engine::Color4F;
using engine::Rect;
using engine::Vec2;

namespace render_test {
namespace {

// Draws shapes, clipped layers, render textures and transitions, then samples pixels just inside
// and outside the expected edges. Most tests hand a node tree to render and read pixels at once.
// The transition tests instead let a TestDirector drive the same renderer step by step, and call
// capture after stepping and before reading pixels. CountedLayer counts its draws there, which
// tells a scene drawn anew from a stored picture of it shown again.
class Drawing : public GLTestContext {};

TEST_F(Drawing, SegmentCoversItsRadiusWithRoundEnds) {
    engine::DrawNode* draw = engine::DrawNode::create();
    draw->drawSegment(Vec2(16, 32), Vec2(48, 32), 8, Color4F(1, 0, 0, 1));
    render(draw);
    struct Sample {
        int x, y;
        bool inside;
    };
    // A point is inside when it lies within 8 of the line from (16, 32) to (48, 32). The centre of
    // pixel (9, 39) is 6.5 left of the end and 7.5 above it, about 9.9 away and so outside, though
    // the bounding box from (8, 24) to (56, 40) contains it.
    const Sample samples[] = {
        {32, 32, true},
        {32, 38, true},
        {32, 41, false},
        {32, 25, true},
        {32, 22, false},
        {10, 32, true},
        {6, 32, false},
        {53, 32, true},
        {58, 32, false},
        // Round, not square, ends: a corner of the bounding box stays empty.
        {9, 39, false},
        {54, 25, false},
        {12, 36, true},
    };
    for (const Sample& s : samples)
        EXPECT_TRUE(near(pixel(s.x, s.y), s.inside ? kRed : kBlack, 40)) << s.x << "," << s.y;
}

TEST_F(Drawing, TranslucentShapesBlendAndFollowOpacity) {
    engine::DrawNode* draw = engine::DrawNode::create();
    draw->drawPolygon({{8, 8}, {56, 8}, {56, 56}, {8, 56}}, Color4F(0, 0, 1, 0.5f), 0, {});
    draw->setOpacity(255);
    render(draw, {1, 0, 0, 1});
    // Half of the blue goes over half of the red: 255 * 0.5 gives about 128 in both channels.
    EXPECT_TRUE(near(pixel(32, 32), {128, 0, 128, 255}));
    // The polygon was added before this change, so opacity has to take effect when the node is
    // drawn, not when the shape is added.
    draw->setOpacity(0);
    render(draw, {1, 0, 0, 1});
    EXPECT_TRUE(near(pixel(32, 32), kRed));
}

TEST_F(Drawing, ClippingKeepsChildrenInsideNestedRectangles) {
    engine::ClippingNode* outer = engine::ClippingNode::create(Rect(8, 8, 32, 32));
    engine::ColorLayer* fill = engine::ColorLayer::create(Color4B(0, 255, 0, 255), 64, 64);
    outer->addChild(fill);
    engine::ClippingNode* inner = engine::ClippingNode::create(Rect(30, 30, 30, 30));
    inner->addChild(engine::ColorLayer::create(Color4B(0, 0, 255, 255), 64, 64));
    outer->addChild(inner);
    engine::Node* root = engine::Node::create();
    root->addChild(outer);
    engine::ColorLayer* after = engine::ColorLayer::create(Color4B(255, 0, 0, 255), 4, 4);
    // The layer covers 60 to 64 in both directions, beyond the outer clip's end at 40 and the
    // inner one's at 60. It would vanish if either clip were still in force.
    after->setPosition(60, 60);
    root->addChild(after);  // drawn after the clips are gone
    render(root);
    EXPECT_TRUE(near(pixel(10, 10), kGreen));
    EXPECT_TRUE(near(pixel(38, 20), kGreen));
    EXPECT_TRUE(near(pixel(42, 20), kBlack));
    EXPECT_TRUE(near(pixel(20, 42), kBlack));
    EXPECT_TRUE(near(pixel(35, 35), kBlue));   // inside both
    EXPECT_TRUE(near(pixel(45, 45), kBlack));  // inside the inner clip only
    EXPECT_TRUE(near(pixel(61, 61), kRed));
    // Green is drawn under the outer clip, blue under the overlap of both from 30 to 40, and red
    // under none. Each has its own clip state, so no two can share a call.
    EXPECT_EQ(renderer()->drawCallCount(), 3u);
}

TEST_F(Drawing, ClippingFollowsTheNodeTransform) {
    engine::ClippingNode* clip = engine::ClippingNode::create(Rect(0, 0, 10, 10));
    clip->setPosition(20, 20);
    clip->setScale(2);
    clip->addChild(engine::ColorLayer::create(Color4B(0, 255, 0, 255), 64, 64));
    render(clip);
    EXPECT_TRUE(near(pixel(21, 21), kGreen));
    EXPECT_TRUE(near(pixel(38, 38), kGreen));
    // The clip of 10 units, doubled and moved to 20, ends at 40. The scaled child reaches much
    // further, so only the clip can keep this pixel black.
    EXPECT_TRUE(near(pixel(41, 30), kBlack));
    EXPECT_TRUE(near(pixel(18, 30), kBlack));
}

TEST_F(Drawing, RenderTextureKeepsOrientationInBothFormats) {
    struct Case {
        engine::Texture2D::PixelFormat format;
        int tolerance;
    };
    // Four bits a channel leave 16 levels, 17 apart, so rounding is off by 8.5 at most and 10
    // allows for it. Orange 200, 100, 50 becomes 204, 102, 51; cutting off instead of rounding
    // would turn 200 into 187 and fail.
    const Case cases[] = {{engine::Texture2D::PixelFormat::RGBA8888, 3},
                          {engine::Texture2D::PixelFormat::RGBA4444, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tolerance);
        engine::RenderTexture* rt = engine::RenderTexture::create(32, 32, c.format);
        ASSERT_NE(rt, nullptr);
        // Top half orange, bottom half blue.
        engine::Node* content = engine::Node::create();
        engine::ColorLayer* top = engine::ColorLayer::create(Color4B(200, 100, 50, 255), 32, 16);
        top->setPosition(0, 16);
        content->addChild(top);
        content->addChild(engine::ColorLayer::create(Color4B(0, 0, 255, 255), 32, 16));
        rt->beginWithClear(Color4F(0, 0, 0, 0));
        rt->render(content);
        rt->end();
        // The position is the lower left corner of the picture, which thus spans 16 to 48 on the
        // frame, with the colours meeting at y 32.
        rt->setPosition(16, 16);
        render(rt);
        EXPECT_TRUE(near(pixel(30, 40), {200, 100, 50, 255}, c.tolerance));
        EXPECT_TRUE(near(pixel(30, 24), kBlue, c.tolerance));
        EXPECT_TRUE(near(pixel(30, 52), kBlack, c.tolerance));

        engine::Image* image = rt->newImage();
        ASSERT_NE(image, nullptr);
        // Image rows count from the top, so orange, the upper half, is found at row 4 and blue at
        // row 28, the reverse of the frame's y.
        EXPECT_TRUE(near(image->getPixel(4, 4), {200, 100, 50, 255}, c.tolerance));
        EXPECT_TRUE(near(image->getPixel(4, 28), kBlue, c.tolerance));
    }
}

TEST_F(Drawing, RenderTextureMasksAPictureWithBlendFunctions) {
    // The mask: opaque on the left half, clear on the right; drawn replacing what is there.
    std::vector<uint8_t> px(16 * 16 * 4, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x)
            for (int c = 0; c < 4; ++c)
                px[size_t(y * 16 + x) * 4 + size_t(c)] = 255;
    engine::Sprite* mask = engine::Sprite::createWithTexture(
        engine::Texture2D::createWithPremultipliedData(std::move(px), 16, 16));
    mask->setAnchorPoint({0, 0});
    mask->setBlendFunc({0x0001, 0x0000});  // one, zero
    // The picture keeps its colour only where the mask is: destination alpha, zero.
    engine::Sprite* picture = engine::Sprite::createWithTexture(solidTexture(16, 16, kRed));
    picture->setAnchorPoint({0, 0});
    picture->setBlendFunc({0x0304, 0x0000});
    engine::RenderTexture* rt = engine::RenderTexture::create(16, 16);
    rt->beginWithClear(Color4F(0, 0, 0, 0));
    // The mask has to come first, because the picture is multiplied by the alpha already in the
    // target. On the left that is red * 1, on the right red * 0, which leaves the right half clear
    // for the blue background to show through.
    rt->render(mask);
    rt->render(picture);
    rt->end();
    rt->setPosition(24, 24);
    render(rt, {0, 0, 1, 1});
    EXPECT_TRUE(near(pixel(27, 32), kRed));
    EXPECT_TRUE(near(pixel(36, 32), kBlue));
}

TEST_F(Drawing, RenderTextureComesBackEmptyAfterContextLoss) {
    engine::RenderTexture* rt = engine::RenderTexture::create(16, 16);
    rt->beginWithClear(Color4F(1, 0, 0, 1));
    rt->end();
    rt->setPosition(8, 8);
    render(rt);
    EXPECT_TRUE(near(pixel(16, 16), kRed));
    // The pixels drawn into the texture are lost with the context, and nothing here draws them
    // again before the next render.
    recreateContext();
    render(rt, {0, 0, 1, 1});
    EXPECT_TRUE(near(pixel(16, 16), kBlue));  // transparent: the background shows
    // The same object must accept new drawing after the loss, without being created again.
    rt->beginWithClear(Color4F(0, 1, 0, 1));
    rt->end();
    render(rt);
    EXPECT_TRUE(near(pixel(16, 16), kGreen));
}

TEST_F(Drawing, TiledFadeShowsEachTileOfTheOutgoingSceneAtItsOpacity) {
    struct Case {
        bool towardBottomLeft;
    };
    for (const Case& c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.towardBottomLeft ? "bottom-left" : "top-right");
        testing_support::TestDirector director(engine::Size(120, 120), renderer());
        engine::Scene* out = engine::Scene::create();
        out->addChild(engine::ColorLayer::create(Color4B(255, 0, 0, 255)));
        director.run(out);
        engine::Scene* in = engine::Scene::create();
        in->addChild(engine::ColorLayer::create(Color4B(0, 0, 255, 255)));
        engine::TiledFadeTransition* t =
            c.towardBottomLeft
                ? static_cast<engine::TiledFadeTransition*>(engine::TransitionFadeBL::create(1, in))
                : engine::TransitionFadeTR::create(1, in);
        director.director()->replaceScene(t);
        director.step(30);
        capture();
        ASSERT_FALSE(t->isFinished());
        // Tile rectangles are measured on an area of 600 x 1024, while the frame is 120 x 120. A
        // tile centre at x 300 is thus sampled at pixel 60.
        const float sx = 120.0f / 600, sy = 120.0f / 1024;
        // Counts sampled tiles whose opacity differs from that of tile (0, 0). At zero the whole
        // scene would be fading evenly, which the colour checks alone would accept.
        int partial = 0;
        uint8_t first = t->getTileOpacity(0, 0), last = t->getTileOpacity(11, t->getRows() - 1);
        for (int row = 0; row < t->getRows(); row += 3) {
            for (int col = 0; col < t->getColumns(); col += 3) {
                const Rect r = t->getTileRect(col, row);
                const uint8_t o = t->getTileOpacity(col, row);
                // The red outgoing tile lies over the blue incoming scene, so opacity 200 gives
                // (200, 0, 55).
                const Color4B expected(o, 0, uint8_t(255 - o), 255);
                EXPECT_TRUE(near(pixel(int(r.getMidX() * sx), int(r.getMidY() * sy)), expected, 8))
                    << "tile " << col << "," << row << " opacity " << int(o);
                if (o != first)
                    ++partial;
            }
        }
        EXPECT_GT(partial, 0) << "the wave should be under way";
        // The wave heads for its corner: that corner's tile is the last to go.
        if (c.towardBottomLeft)
            EXPECT_GE(first, last);
        else
            EXPECT_LE(first, last);
        // These further steps carry the transition past its end, leaving only the incoming scene.
        director.step(40);
        capture();
        EXPECT_TRUE(near(pixel(60, 60), kBlue));
    }
}

// A layer that counts how often it is drawn.
class CountedLayer : public engine::ColorLayer {
public:
    static CountedLayer* create(const Color4B& color) {
        return engine::createWith<CountedLayer>(
            [&](CountedLayer* l) { return l->initWithColor(color); });
    }
    // Counts each call and then draws as the base class does, so the picture is unchanged. Drawing
    // into an offscreen picture counts just like drawing to the frame.
    void draw(engine::Renderer& renderer, const engine::AffineTransform& toWorld) override {
        ++draws;
        ColorLayer::draw(renderer, toWorld);
    }
    int draws = 0;
};

TEST_F(Drawing, TiledFadeDrawsTheOutgoingSceneOnceAndEachFrameInTwoCalls) {
    testing_support::TestDirector director(engine::Size(120, 120), renderer());
    engine::Scene* out = engine::Scene::create();
    CountedLayer* outLayer = CountedLayer::create(kRed);
    out->addChild(outLayer);
    director.run(out);
    // Running the scene may already have drawn the layer, so only the draws from here on are
    // compared.
    const int drawnBefore = outLayer->draws;
    engine::Scene* in = engine::Scene::create();
    in->addChild(engine::ColorLayer::create(kBlue));
    engine::TiledFadeTransition* t = engine::TransitionFadeTR::create(1, in);
    // The extra reference keeps the transition alive for the reads after the loop, whatever the
    // director does with it; the release further down balances it.
    t->retain();
    director.director()->replaceScene(t);
    for (int frame = 0; frame < 40; ++frame) {
        director.step();
        SCOPED_TRACE(frame);
        // The incoming layer and the tiles of the outgoing scene's picture; on the first frame
        // also the capture of that picture.
        EXPECT_EQ(renderer()->drawCallCount(), frame == 0 ? 3u : 2u);
    }
    ASSERT_FALSE(t->isFinished());
    EXPECT_EQ(outLayer->draws - drawnBefore, 1) << "captured once, on the first frame";
    capture();
    const Rect r = t->getTileRect(0, 0);
    const uint8_t o = t->getTileOpacity(0, 0);
    EXPECT_TRUE(near(pixel(int(r.getMidX() * 0.2f), int(r.getMidY() * 120 / 1024)),
                     Color4B(o, 0, uint8_t(255 - o), 255), 8))
        << "the captured picture is the one shown";
    t->release();

    // A second transition with the same outgoing layer captures it anew.
    engine::Scene* again = engine::Scene::create();
    CountedLayer* againLayer = CountedLayer::create(kGreen);
    again->addChild(againLayer);
    director.director()->replaceScene(engine::TransitionFadeBL::create(1, again));
    director.step(40);
    // The layer is also drawn while it is the incoming one, so a new starting count is needed
    // before it becomes the outgoing one.
    const int drawnWhileComingIn = againLayer->draws;
    director.director()->replaceScene(engine::TransitionFadeTR::create(1, in));
    director.step(3);
    // Three steps add a single draw: this transition takes its own picture of the layer and shows
    // that in the other frames.
    EXPECT_EQ(againLayer->draws - drawnWhileComingIn, 1);
}

}  // namespace
}  // namespace render_test

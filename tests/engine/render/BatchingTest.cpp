// Batching: quads that share texture, program and blend function go out in one draw call; any
// change in tree order starts a new one.
#include <gtest/gtest.h>

#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "tests/engine/render/GLTestContext.h"

namespace render_test {
namespace {

using engine::Color4B;

// Builds small sprite trees, renders them and compares the renderer's draw call and quad counts
// with the number expected, adding pixel checks where order or visibility matters. The counts are
// read straight after each render and cover that render alone, which lets the table tests loop
// over their cases. Where the blend function or the quads of a single sprite matter, a
// NullRenderer records what the sprite submits.
class Batching : public GLTestContext {};

// Neighbours in the tree decide the count: when every other sprite differs in one property, no two
// in a row can share a call and 300 sprites take 300 calls.
TEST_F(Batching, DrawCallsFollowChangesOfTextureBlendAndProgram) {
    enum class Vary { Nothing, Texture, Blend, Program, TextureInRuns };
    struct Case {
        const char* name;
        Vary vary;
        size_t drawCalls;
    };
    const Case cases[] = {{"one texture", Vary::Nothing, 1},
                          {"alternating textures", Vary::Texture, 300},
                          {"alternating blend", Vary::Blend, 300},
                          {"alternating program", Vary::Program, 300},
                          {"textures in runs of 100", Vary::TextureInRuns, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Texture2D* a = solidTexture(4, 4, {255, 0, 0, 255});
        engine::Texture2D* b = solidTexture(4, 4, {0, 255, 0, 255});
        engine::Node* root = engine::Node::create();
        for (int i = 0; i < 300; ++i) {
            const bool odd = i % 2 == 1;
            // In the runs case i / 100 is 1 only for sprites 100 to 199, so the textures go a, b,
            // a and give three calls.
            engine::Sprite* s = engine::Sprite::createWithTexture(
                (c.vary == Vary::Texture && odd) || (c.vary == Vary::TextureInRuns && i / 100 == 1)
                    ? b
                    : a);
            if (c.vary == Vary::Blend && odd)
                s->setBlendFunc(engine::BlendFunc::additive());
            if (c.vary == Vary::Program && odd)
                s->setShaderProgram(engine::ShaderCache::getInstance()->getProgram(
                    engine::ShaderCache::kGrayscale));
            // Integer division puts 60 sprites in each of five rows, so sprite 299 sits at (59,
            // 40). All centres stay on the frame; a sprite wholly outside it would be dropped and
            // lower the quad count.
            s->setPosition(float(i % 60), float(i / 60 * 10));
            root->addChild(s);
        }
        render(root);
        EXPECT_EQ(renderer()->drawCallCount(), c.drawCalls);
        EXPECT_EQ(renderer()->quadCount(), 300u);
    }
}

TEST_F(Batching, TreeOrderIsKeptAcrossBatches) {
    // Red, then green on top, then red again on top: the last one drawn must win.
    engine::Texture2D* red = solidTexture(16, 16, {255, 0, 0, 255});
    engine::Texture2D* green = solidTexture(16, 16, {0, 255, 0, 255});
    engine::Node* root = engine::Node::create();
    const engine::Vec2 positions[] = {{20, 32}, {28, 32}, {36, 32}};
    engine::Texture2D* textures[] = {red, green, red};
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* s = engine::Sprite::createWithTexture(textures[i]);
        s->setPosition(positions[i]);
        root->addChild(s);
    }
    render(root);
    EXPECT_EQ(renderer()->drawCallCount(), 3u);
    EXPECT_TRUE(near(pixel(14, 32), {255, 0, 0, 255}));
    EXPECT_TRUE(near(pixel(25, 32), {0, 255, 0, 255}));
    // The sprites are centred and 16 wide, so green spans x 20 to 36 and the last red 28 to 44.
    // Joining both reds in one call would leave green on top here.
    EXPECT_TRUE(near(pixel(30, 32), {255, 0, 0, 255}));
}

TEST_F(Batching, MoreQuadsThanOneBufferHoldsAreSplit) {
    engine::Texture2D* a = solidTexture(2, 2, {255, 255, 255, 255});
    engine::Node* root = engine::Node::create();
    // Ten quads more than a batch holds force a second call, and the quad count then shows that
    // none is lost at the split.
    const size_t count = engine::GLRenderer::kMaxQuadsPerBatch + 10;
    for (size_t i = 0; i < count; ++i)
        root->addChild(engine::Sprite::createWithTexture(a));
    render(root);
    EXPECT_EQ(renderer()->drawCallCount(), 2u);
    EXPECT_EQ(renderer()->quadCount(), count);
}

TEST_F(Batching, WhatCannotBeSeenIsNotSent) {
    struct Case {
        const char* name;
        uint8_t middleOpacity;
        engine::Vec2 middlePosition;
        engine::BlendFunc middleBlend;
        // Tells whether the middle sprite was sent: without it the two red ones follow each other
        // and join in 1 call, with it they are parted and make 3.
        size_t drawCalls;  // red, the middle one in green, red
    };
    const engine::BlendFunc normal = engine::BlendFunc::premultiplied();
    // The sprites are 16 pixels wide: at x -8 the middle one spans -16 to 0 and only touches the
    // edge, at -7 it reaches 1 and must be drawn. At y 73 it starts at 65, above the frame.
    const Case cases[] = {
        {"all seen", 255, {32, 32}, normal, 3},
        {"middle at opacity 0", 0, {32, 32}, normal, 1},
        {"middle at opacity 0 without blending still blacks out",
         0,
         {32, 32},
         engine::BlendFunc::disabled(),
         3},
        {"middle left of the frame", 255, {-9, 32}, normal, 1},
        {"middle above the frame", 255, {32, 73}, normal, 1},
        {"middle touching the frame's edge from outside", 255, {-8, 32}, normal, 1},
        {"middle one pixel in", 255, {-7, 32}, normal, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Texture2D* red = solidTexture(16, 16, {255, 0, 0, 255});
        engine::Texture2D* green = solidTexture(16, 16, {0, 255, 0, 255});
        engine::Node* root = engine::Node::create();
        engine::Sprite* first = engine::Sprite::createWithTexture(red);
        first->setPosition(16, 16);
        engine::Sprite* middle = engine::Sprite::createWithTexture(green);
        middle->setPosition(c.middlePosition);
        middle->setOpacity(c.middleOpacity);
        middle->setBlendFunc(c.middleBlend);
        engine::Sprite* last = engine::Sprite::createWithTexture(red);
        last->setPosition(48, 48);
        root->addChild(first);
        root->addChild(middle);
        root->addChild(last);
        render(root, {0, 0, 1, 1});
        EXPECT_EQ(renderer()->drawCallCount(), c.drawCalls);
        if (c.middlePosition == engine::Vec2(32, 32)) {
            // With blending, opacity 0 leaves the blue background. Without it, transparent black
            // replaces the background, alpha included, so such a sprite has a visible effect and
            // must be sent.
            const Color4B seen = c.middleOpacity == 255    ? Color4B{0, 255, 0, 255}
                                 : c.middleBlend == normal ? Color4B{0, 0, 255, 255}
                                                           : Color4B{0, 0, 0, 0};
            EXPECT_TRUE(near(pixel(32, 32), seen));
        }
    }
}

TEST_F(Batching, ClippedAwayQuadsAreNotSent) {
    engine::Texture2D* red = solidTexture(8, 8, {255, 0, 0, 255});
    engine::Texture2D* green = solidTexture(8, 8, {0, 255, 0, 255});
    engine::Node* root = engine::Node::create();
    auto* clip = engine::ClippingNode::create(engine::Rect(0, 0, 20, 20));
    root->addChild(clip);
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* s = engine::Sprite::createWithTexture(i == 1 ? green : red);
        // Green spans x 36 to 44, past the clip's edge at 20 but still on the frame, so only the
        // clip can rule it out and let the two reds join.
        s->setPosition(i == 1 ? 40.0f : 10.0f, 10);
        clip->addChild(s);
    }
    render(root);
    EXPECT_EQ(renderer()->drawCallCount(), 1u) << "the green sprite lies outside the clip";
    EXPECT_TRUE(near(pixel(10, 10), {255, 0, 0, 255}));
}

TEST_F(Batching, AnOpaquePictureFullyOpaqueGoesWithoutBlending) {
    struct Case {
        const char* name;
        uint8_t pictureAlpha;
        uint8_t opacity;
        bool blended;
    };
    // Blending is left out only when picture and opacity are both at 255; a picture alpha of 254,
    // one step below, already needs it.
    const Case cases[] = {{"opaque picture", 255, 255, false},
                          {"opaque picture faded", 255, 200, true},
                          {"translucent picture", 254, 255, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::NullRenderer recorder;
        engine::Sprite* s =
            engine::Sprite::createWithTexture(solidTexture(8, 8, {10, 20, 30, c.pictureAlpha}));
        s->setOpacity(c.opacity);
        recorder.beginFrame({64, 64}, {64, 64});
        s->visit(recorder, engine::AffineTransform::identity());
        recorder.endFrame();
        ASSERT_EQ(recorder.quads().size(), 1u);
        EXPECT_EQ(recorder.quads()[0].blend != engine::BlendFunc::disabled(), c.blended);
    }
}

TEST_F(Batching, EmptyPartsOfALargePictureAreLeftOut) {
    // 256 x 256, clear but for an 8 x 8 dot at the top-left corner and one at pixel (200, 132).
    std::vector<uint8_t> px(256 * 256 * 4, 0);
    auto dot = [&](int x0, int y0) {
        for (int y = y0; y < y0 + 8; ++y)
            for (int x = x0; x < x0 + 8; ++x)
                for (int k = 0; k < 4; ++k)
                    px[size_t(y * 256 + x) * 4 + size_t(k)] = 255;
    };
    dot(0, 0);
    // The cell numbers given below fit a grid of 32 pixels: 200 / 32 is 6 and 132 / 32 is 4. The
    // dot ends at (207, 139), still inside that cell.
    dot(200, 132);
    engine::Texture2D* picture = engine::Texture2D::createWithPremultipliedData(px, 256, 256);
    engine::Sprite* s = engine::Sprite::createWithTexture(picture);
    s->setAnchorPoint({0, 0});
    s->setScale(0.25f);  // 64 x 64 on the frame: each dot two pixels
    engine::NullRenderer recorder;
    recorder.beginFrame({64, 64}, {64, 64});
    s->visit(recorder, engine::AffineTransform::identity());
    recorder.endFrame();
    ASSERT_EQ(recorder.quads().size(), 1u);
    // The dot at (200, 132) lies in cell (6, 4) and reaches no neighbour; the one at the corner
    // is cell (0, 0).
    EXPECT_EQ(recorder.quads()[0].quads.size(), 2u);

    engine::Node* root = engine::Node::create();
    root->addChild(s);
    render(root, {0, 0, 0, 1});
    EXPECT_TRUE(near(pixel(0, 63), {255, 255, 255, 255}, 12)) << "the corner dot";
    // Picture rows count from the top, frame pixels from the bottom. At a quarter of its size the
    // dot covers columns 50 and 51 and rows 33 and 34, and row 34 becomes y 29.
    EXPECT_TRUE(near(pixel(51, 64 - 1 - 34), {255, 255, 255, 255}, 12)) << "the other dot";
    EXPECT_TRUE(near(pixel(30, 30), {0, 0, 0, 255})) << "nothing else";
}

}  // namespace
}  // namespace render_test

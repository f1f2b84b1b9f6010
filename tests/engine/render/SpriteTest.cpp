// Sprites on real GL: placement by anchor, flips, texture rectangles, colour and opacity,
// coloured layers, lazy upload and survival of a context loss.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Animation.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Image.h"
#include "tests/engine/render/GLTestContext.h"
#include "tests/engine/render/TestFont.h"
#include "tests/support/TestDirector.h"

using engine::Color3B;
using engine::Color4B;
using engine::Rect;
using engine::Sprite;
using engine::Vec2;

namespace render_test {
namespace {

// Draws sprites and colour layers into the 64 x 64 frame and compares single pixels with the
// colours expected there, which covers the way from node settings to GL output. Tests typically
// build a small texture, set a property on a sprite, call render() and sample points inside and
// just outside the edges. Several replace the GL context between two renders to check that
// textures come back. The frame animation test lets a Director draw instead and fetches its frames
// with capture().
class SpriteRender : public GLTestContext {};

TEST_F(SpriteRender, AnchorPlacesTheSpriteAroundItsPosition) {
    struct Case {
        Vec2 anchor;
        int minX, minY;  // lower-left corner expected for a 16x16 sprite at (32, 32)
    };
    // The lower-left corner is the position minus anchor times size: anchor 0.5 gives 32 - 8 = 24,
    // and anchor (0, 1) gives x 32 and y 32 - 16 = 16.
    const Case cases[] = {
        {{0.5f, 0.5f}, 24, 24}, {{0, 0}, 32, 32}, {{1, 1}, 16, 16}, {{0, 1}, 32, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "anchor " << c.anchor.x << "," << c.anchor.y);
        Sprite* sprite = Sprite::createWithTexture(solidTexture(16, 16, kRed));
        sprite->setAnchorPoint(c.anchor);
        sprite->setPosition(32, 32);
        render(sprite);
        // Offsets 1 and 14 lie just inside a 16-pixel sprite, -1 and 16 are the first pixels
        // outside it, so a small shift makes one of the checks fail.
        EXPECT_TRUE(near(pixel(c.minX + 1, c.minY + 1), kRed));
        EXPECT_TRUE(near(pixel(c.minX + 14, c.minY + 14), kRed));
        EXPECT_TRUE(near(pixel(c.minX - 1, c.minY + 8), kBlack));
        EXPECT_TRUE(near(pixel(c.minX + 16, c.minY + 8), kBlack));
        EXPECT_TRUE(near(pixel(c.minX + 8, c.minY + 16), kBlack));
    }
}

TEST_F(SpriteRender, FlipsMirrorTheImage) {
    struct Case {
        bool flipX, flipY;
        Color4B topLeft, bottomRight;
    };
    // Flipping in x brings the right column to the left, so green is top-left and blue
    // bottom-right; both flips together are a half turn, which swaps red and white.
    const Case cases[] = {{false, false, kRed, kWhite},
                          {true, false, kGreen, kBlue},
                          {false, true, kBlue, kGreen},
                          {true, true, kWhite, kRed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flip " << c.flipX << c.flipY);
        Sprite* sprite = Sprite::createWithTexture(quadrantTexture(32));
        sprite->setPosition(32, 32);
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        render(sprite);
        // The 32 x 32 sprite covers 16 to 48 both ways, so these points lie well inside opposite
        // quadrants, away from the blended seams.
        EXPECT_TRUE(near(pixel(20, 44), c.topLeft));
        EXPECT_TRUE(near(pixel(44, 20), c.bottomRight));
    }
}

TEST_F(SpriteRender, TextureRectShowsOnlyThatPartAndSizesTheSprite) {
    // The top-right quadrant of the texture, pixels measured from the texture's top-left.
    Sprite* sprite = Sprite::createWithTexture(quadrantTexture(32), Rect(16, 0, 16, 16));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(16, 16));
    sprite->setPosition(32, 32);
    render(sprite);
    // The sprite covers 24 to 40. Had the whole texture been drawn it would reach 48 and colour
    // (42, 32); had the rectangle been counted from the bottom, it would show white.
    EXPECT_TRUE(near(pixel(25, 25), kGreen));
    EXPECT_TRUE(near(pixel(38, 38), kGreen));
    EXPECT_TRUE(near(pixel(42, 32), kBlack));
}

TEST_F(SpriteRender, WhatChangesBetweenFramesIsDrawnInTheNextFrame) {
    // A 16x16 sprite of the four quadrants at (16, 16) under a parent at the origin; a second
    // frame after one change must show the change, though the sprite kept its quad.
    struct Case {
        const char* name;
        bool cascade;  // the parent passes its opacity and colour on
        std::function<void(Sprite*, engine::Node*)> change;
        int x, y;  // where to look, y from the bottom
        Color4B seen;
    };
    const Color4B cyan{0, 255, 255, 255};
    // Unchanged, red covers x 8 to 16 and y 16 to 24, centred on (12, 20). A move by 24 takes that
    // centre to (36, 44). At scale 2 the red part reaches from (0, 16) to (16, 32), so (4, 28) is
    // painted only if the scale took effect. The turn of 90 is clockwise and brings red to the top
    // right. The 8 x 8 texture rectangle shrinks the sprite to 12 to 20 around its position, all
    // green.
    const Case cases[] = {
        {"nothing", false, [](Sprite*, engine::Node*) {}, 12, 20, kRed},
        {"moved", false, [](Sprite* s, engine::Node*) { s->setPosition(40, 40); }, 36, 44, kRed},
        {"moved away", false, [](Sprite* s, engine::Node*) { s->setPosition(40, 40); }, 12, 20,
         kBlack},
        {"parent moved", false, [](Sprite*, engine::Node* p) { p->setPosition(24, 24); }, 36, 44,
         kRed},
        {"scaled", false, [](Sprite* s, engine::Node*) { s->setScale(2); }, 4, 28, kRed},
        {"turned", false, [](Sprite* s, engine::Node*) { s->setRotation(90); }, 20, 20, kRed},
        {"tinted", false,
         [&](Sprite* s, engine::Node*) {
             // Looked at in the white quadrant, where the tint shows as itself. Red times cyan
             // would be black, the same as nothing drawn.
             s->setColor(Color3B{0, 255, 255});
         },
         20, 12, cyan},
        {"faded out", false, [](Sprite* s, engine::Node*) { s->setOpacity(0); }, 12, 20, kBlack},
        {"parent faded out", true, [](Sprite*, engine::Node* p) { p->setOpacity(0); }, 12, 20,
         kBlack},
        {"parent tinted", true,
         [&](Sprite*, engine::Node* p) {
             // This reaches the sprite only because the case turns cascading on; the sprite's own
             // colour is untouched.
             p->setColor(Color3B{0, 255, 255});
         },
         20, 12, cyan},
        {"texture rectangle", false,
         [](Sprite* s, engine::Node*) { s->setTextureRect(Rect(8, 0, 8, 8)); }, 16, 16, kGreen},
        {"flipped", false, [](Sprite* s, engine::Node*) { s->setFlippedX(true); }, 12, 20, kGreen},
        {"new texture", false,
         [](Sprite* s, engine::Node*) { s->setTexture(solidTexture(16, 16, kBlue)); }, 12, 20,
         kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* parent = engine::Node::create();
        parent->setCascadeOpacityEnabled(c.cascade);
        parent->setCascadeColorEnabled(c.cascade);
        Sprite* sprite = Sprite::createWithTexture(quadrantTexture(16));
        sprite->setPosition(16, 16);
        parent->addChild(sprite);
        render(parent);
        // Makes sure the first frame was drawn with the old state, so the second check can only
        // pass through what change() did.
        ASSERT_TRUE(near(pixel(12, 20), kRed));
        c.change(sprite, parent);
        render(parent);
        EXPECT_TRUE(near(pixel(c.x, c.y), c.seen));
    }
}

TEST_F(SpriteRender, ColourAndOpacityTintOverTheBackground) {
    struct Case {
        Color3B color;
        uint8_t opacity;
        engine::Color4F background;
        Color4B expected;
    };
    // Opacity 128 over black gives 255 x 128 / 255 = 128. Blue at 128 over white keeps 127 of the
    // white in red and green, while blue adds up to 128 + 127 = 255. Opacity 0 leaves the
    // background alone.
    const Case cases[] = {
        {Color3B::WHITE, 255, {0, 0, 0, 1}, kWhite},
        {Color3B::WHITE, 128, {0, 0, 0, 1}, {128, 128, 128, 255}},
        {Color3B::RED, 255, {0, 0, 0, 1}, kRed},
        {Color3B(0, 0, 255), 128, {1, 1, 1, 1}, {127, 127, 255, 255}},
        {Color3B::WHITE, 0, {0, 0, 1, 1}, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "opacity " << int(c.opacity));
        // A white texture multiplies to exactly the sprite's colour, so the expected values need
        // no texture part.
        Sprite* sprite = Sprite::createWithTexture(solidTexture(16, 16, kWhite));
        sprite->setPosition(32, 32);
        sprite->setColor(c.color);
        sprite->setOpacity(c.opacity);
        render(sprite, c.background);
        EXPECT_TRUE(near(pixel(32, 32), c.expected));
    }
}

TEST_F(SpriteRender, SamplingIsSmoothUnlessAliased) {
    struct Case {
        bool smooth;
        Color4B expected;  // a quarter of a texel from the red texel's centre toward the blue one
    };
    // The texel centres lie at x 16 and 48, so x 24 is 8 / 32, a quarter of the way: 255 x 0.75 is
    // 191 red and 255 x 0.25 is 64 blue. Without smoothing the nearest texel wins, which is red up
    // to x 32.
    for (const Case& c : {Case{true, {191, 0, 64, 255}}, Case{false, kRed}}) {
        std::vector<uint8_t> px = {255, 0, 0, 255, 0, 0, 255, 255};
        engine::Texture2D* texture =
            engine::Texture2D::createWithPremultipliedData(std::move(px), 2, 1);
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setAnchorPoint({0, 0});
        sprite->setScale(32);  // 64 x 32 pixels: 32 per texel
        // Set before the first render, so the texture's first upload already has to respect it.
        renderer()->setTextureSmooth(texture, c.smooth);
        render(sprite);
        EXPECT_TRUE(near(pixel(24, 16), c.expected, 8)) << c.smooth;
        recreateContext();  // uploaded again, the texture keeps its sampling
        render(sprite);
        EXPECT_TRUE(near(pixel(24, 16), c.expected, 8)) << c.smooth << " after a context loss";
    }
}

TEST_F(SpriteRender, TranslucentTexelsBlendAsPremultiplied) {
    Sprite* sprite = Sprite::createWithTexture(solidTexture(16, 16, {255, 0, 0, 128}));
    sprite->setPosition(32, 32);
    render(sprite, {0, 0, 1, 1});
    // solidTexture() stores the texel as (128, 0, 0, 128). Over blue this keeps red at 128 and
    // leaves 255 - 128 = 127 of the blue; multiplying by alpha a second time would drop red to
    // about 64.
    EXPECT_TRUE(near(pixel(32, 32), {128, 0, 127, 255}));
}

TEST_F(SpriteRender, ColorLayerDrawsItsColourWithoutATexture) {
    engine::ColorLayer* layer = engine::ColorLayer::create(Color4B(0, 255, 0, 255), 32, 16);
    ASSERT_NE(layer, nullptr);
    layer->setPosition(8, 8);
    render(layer);
    // The layer covers x 8 to 40 and y 8 to 24. The green points sit near its opposite corners,
    // the black ones just past its right and top edges.
    EXPECT_TRUE(near(pixel(10, 10), kGreen));
    EXPECT_TRUE(near(pixel(38, 22), kGreen));
    EXPECT_TRUE(near(pixel(41, 10), kBlack));
    EXPECT_TRUE(near(pixel(10, 25), kBlack));
}

TEST_F(SpriteRender, TextureUploadsAtFirstDrawAndSurvivesContextLoss) {
    engine::Texture2D* texture = solidTexture(8, 8, kRed);
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(32, 32);
    // Name 0 means no GL texture exists yet: creating the object only holds the pixels, and the
    // first draw uploads them.
    EXPECT_EQ(texture->getName(), 0u);
    render(sprite);
    EXPECT_NE(texture->getName(), 0u);
    EXPECT_TRUE(near(pixel(32, 32), kRed));

    recreateContext();
    // A name from the old context means nothing in the new one, so it must be cleared by the loss
    // itself, before the next draw.
    EXPECT_EQ(texture->getName(), 0u);
    render(sprite);
    EXPECT_TRUE(near(pixel(32, 32), kRed));
}

TEST_F(SpriteRender, ANewRendererInANewContextRebuildsTexturesAndPrograms) {
    Sprite* sprite = Sprite::createWithTexture(solidTexture(8, 8, kRed));
    sprite->setPosition(32, 32);
    render(sprite);
    // The old renderer is deleted here and not told of a loss as in recreateContext(), yet the
    // sprite and its texture live on and must work with the new one.
    startOverInNewContext();
    render(sprite);
    EXPECT_TRUE(near(pixel(32, 32), kRed));
}

TEST_F(SpriteRender, FrameSavesToPngAndReadsBack) {
    Sprite* sprite = Sprite::createWithTexture(quadrantTexture(32));
    sprite->setPosition(32, 32);
    render(sprite);
    const std::string path = useOwnWritableFolder() + "readback.png";
    // Saves the frame drawn last, so a render has to come first.
    ASSERT_TRUE(renderer()->saveFrameToPng(path));
    engine::Image* image = engine::Image::create();
    ASSERT_TRUE(image->initWithImageFile(path));
    EXPECT_EQ(image->getWidth(), kFrameWidth);
    EXPECT_EQ(image->getHeight(), kFrameHeight);
    // Image rows run from the top: the red quadrant is at the top-left.
    EXPECT_TRUE(near(image->getPixel(20, 20), kRed));
    // Here y counts from the top, so (44, 44) is in the bottom-right quadrant; pixel() would need
    // y 19 for the same spot.
    EXPECT_TRUE(near(image->getPixel(44, 44), kWhite));
    EXPECT_TRUE(near(image->getPixel(2, 2), kBlack));
    std::remove(path.c_str());
}

TEST_F(SpriteRender, FrameAnimationDrawsEachFrameAtItsSize) {
    // With the fixture's renderer passed in, the director's frames go to real GL and can be read
    // back. The 64 x 64 design size keeps one point equal to one pixel.
    testing_support::TestDirector director(engine::Size(64, 64), renderer());
    director.director()->setDesignResolutionSize(64, 64);
    engine::Scene* scene = engine::Scene::create();
    // Starts out blue, a colour neither animation frame has, so red below shows that the animation
    // set its first frame.
    Sprite* sprite = Sprite::createWithTexture(solidTexture(8, 8, kBlue));
    sprite->setPosition(32, 32);
    scene->addChild(sprite);
    director.run(scene);
    engine::Animation* animation =
        engine::Animation::create({solidTexture(8, 8, kRed), solidTexture(20, 20, kGreen)}, 0.1f);
    sprite->runAction(engine::Animate::create(animation));
    // Three steps are 0.05 s, within the first 0.1 s frame. That frame is 8 wide and covers x 28
    // to 36, so x 40 is still black.
    director.step(3);
    capture();
    EXPECT_TRUE(near(pixel(32, 32), kRed));
    EXPECT_TRUE(near(pixel(40, 32), kBlack));
    // Nine steps in all are 0.15 s, which is in the second frame.
    director.step(6);
    capture();
    EXPECT_TRUE(near(pixel(32, 32), kGreen));
    EXPECT_TRUE(near(pixel(40, 32), kGreen));  // the 20-wide frame reaches x 41
    director.step(30);                         // the last frame stays
    capture();
    EXPECT_TRUE(near(pixel(40, 32), kGreen));
}

}  // namespace
}  // namespace render_test

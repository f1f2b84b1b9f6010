// Batching: quads that share texture, program and blend function go out in one draw call; any
// change in tree order starts a new one.
#include <gtest/gtest.h>

#include "GLTestContext.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace render_test {
namespace {

class Batching : public GLTestContext {};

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
            engine::Sprite* s = engine::Sprite::createWithTexture(
                (c.vary == Vary::Texture && odd) || (c.vary == Vary::TextureInRuns && i / 100 == 1)
                    ? b
                    : a);
            if (c.vary == Vary::Blend && odd)
                s->setBlendFunc(engine::BlendFunc::additive());
            if (c.vary == Vary::Program && odd)
                s->setShaderProgram(engine::ShaderCache::getInstance()->getProgram(
                    engine::ShaderCache::kGrayscale));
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
    EXPECT_TRUE(near(pixel(30, 32), {255, 0, 0, 255}));
}

TEST_F(Batching, MoreQuadsThanOneBufferHoldsAreSplit) {
    engine::Texture2D* a = solidTexture(2, 2, {255, 255, 255, 255});
    engine::Node* root = engine::Node::create();
    const size_t count = engine::GLRenderer::kMaxQuadsPerBatch + 10;
    for (size_t i = 0; i < count; ++i)
        root->addChild(engine::Sprite::createWithTexture(a));
    render(root);
    EXPECT_EQ(renderer()->drawCallCount(), 2u);
    EXPECT_EQ(renderer()->quadCount(), count);
}

}  // namespace
}  // namespace render_test

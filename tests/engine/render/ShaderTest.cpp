// Shader programs from GLSL files: the engine's attribute slots, standard uniforms, a program
// that does not compile, and the cache by key.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/nodes/Sprite.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/ShaderProgram.h"
#include "engine/services/FileUtils.h"
#include "tests/engine/render/GLTestContext.h"
#include "tests/engine/render/TestFont.h"
#include "tests/support/LogCapture.h"

using engine::ShaderProgram;

namespace render_test {
namespace {

// Builds shader programs on a real GL context and judges them by the pixels of a sprite drawn with
// them. The pair of sources below swaps red and blue, so the colour of one pixel tells which
// program ran. The tests write or pass in sources, call build(), attach the program to a sprite
// and render; they also take away the context, use a program that cannot compile, and look
// programs up in the cache by key.
constexpr const char* kVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() { gl_Position = u_MVPMatrix * a_position; v_texCoord = a_texCoord; v_color = a_color; }
)";

// Swaps red and blue of the texture, so the program's effect shows in the pixels.
constexpr const char* kFragment = R"(
precision mediump float;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
void main() { vec4 c = v_color * texture2D(u_texture, v_texCoord); gl_FragColor = c.bgra; }
)";

class Shaders : public GLTestContext {
protected:
    // The name is appended directly, so the folder must end in a separator. The stream is a
    // temporary that closes at the end of its statement, so the text is on disk before the path is
    // returned.
    std::string write(const std::string& name, const std::string& text) {
        const std::string path = useOwnWritableFolder() + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

TEST_F(Shaders, ProgramFromFilesBindsTheEngineSlotsAndDraws) {
    ShaderProgram* program =
        ShaderProgram::createWithFiles(write("swap.vert", kVertex), write("swap.frag", kFragment));
    ASSERT_NE(program, nullptr);
    ASSERT_TRUE(program->build()) << program->getLastError();
    // The slots are fixed numbers and not the driver's choice, so the same vertex layout fits
    // every program.
    EXPECT_EQ(glGetAttribLocation(program->getProgram(), "a_position"), 0);
    EXPECT_EQ(glGetAttribLocation(program->getProgram(), "a_color"), 1);
    EXPECT_EQ(glGetAttribLocation(program->getProgram(), "a_texCoord"), 2);
    // GL answers -1 for a uniform the linked program does not use.
    EXPECT_GE(program->getUniformLocation("u_MVPMatrix"), 0);

    engine::Sprite* sprite =
        engine::Sprite::createWithTexture(solidTexture(16, 16, {255, 0, 0, 255}));
    sprite->setPosition(32, 32);
    sprite->setShaderProgram(program);
    render(sprite);
    // The opaque red texel (1, 0, 0, 1) read as bgra is (0, 0, 1, 1), which is blue.
    EXPECT_TRUE(near(pixel(32, 32), {0, 0, 255, 255}));

    // After a context loss the same program object is rebuilt at its next use.
    recreateContext();
    // Checked before anything is drawn: the loss alone must mark the program as not built. The
    // render below then builds it again without a call to build() here.
    EXPECT_FALSE(program->isBuilt());
    render(sprite);
    EXPECT_TRUE(near(pixel(32, 32), {0, 0, 255, 255}));
}

TEST_F(Shaders, SourcesWithoutPrecisionOrColourAttributeBuild) {
    // Written the desktop way: no precision qualifier, position and texture coordinates only.
    ShaderProgram* program = ShaderProgram::createWithSources(
        "attribute vec4 a_position; attribute vec2 a_texCoord; uniform mat4 u_MVPMatrix;\n"
        "varying vec2 v_texCoord;\n"
        "void main() { gl_Position = u_MVPMatrix * a_position; v_texCoord = a_texCoord; }\n",
        "varying vec2 v_texCoord; uniform sampler2D u_texture;\n"
        "void main() { float a = texture2D(u_texture, v_texCoord).a; gl_FragColor = vec4(0, a, 0, "
        "a); }\n");
    ASSERT_NE(program, nullptr);
    ASSERT_TRUE(program->build()) << program->getLastError();
    // Texture coordinates stay in slot 2 although this program has no a_color, so leaving out an
    // attribute does not move the others.
    EXPECT_EQ(glGetAttribLocation(program->getProgram(), "a_texCoord"), 2);
    engine::Sprite* sprite =
        engine::Sprite::createWithTexture(solidTexture(16, 16, {255, 0, 0, 255}));
    sprite->setPosition(32, 32);
    sprite->setShaderProgram(program);
    render(sprite);
    // The texture's alpha is 1, so the program writes (0, 1, 0, 1). Green cannot come from the red
    // texture through the default program.
    EXPECT_TRUE(near(pixel(32, 32), {0, 255, 0, 255}));
}

TEST_F(Shaders, BrokenProgramIsReportedAndTheDefaultDrawsInstead) {
    // Has to exist before build(), or the message would be logged with nothing to catch it.
    testing_support::LogCapture log;
    // The vertex source is the working one, so the error text must name the fragment stage.
    ShaderProgram* broken = ShaderProgram::createWithSources(kVertex, "void main() { oops }");
    ASSERT_NE(broken, nullptr);
    EXPECT_FALSE(broken->build());
    EXPECT_TRUE(broken->hasFailed());
    EXPECT_NE(broken->getLastError().find("fragment"), std::string::npos);
    EXPECT_TRUE(log.contains("ShaderProgram"));

    engine::Sprite* sprite =
        engine::Sprite::createWithTexture(solidTexture(16, 16, {255, 0, 0, 255}));
    sprite->setPosition(32, 32);
    sprite->setShaderProgram(broken);
    render(sprite);
    // Red, not black: the sprite was still drawn and not skipped.
    EXPECT_TRUE(near(pixel(32, 32), {255, 0, 0, 255}));

    // Files that are absent give null at creation, unlike bad source, which gives an object whose
    // build fails.
    EXPECT_EQ(ShaderProgram::createWithFiles("shaders/absent.vert", "shaders/absent.frag"),
              nullptr);
}

TEST_F(Shaders, CacheKeepsProgramsByKey) {
    engine::ShaderCache* cache = engine::ShaderCache::getInstance();
    ShaderProgram* builtin = cache->getProgram(engine::ShaderCache::kTextureColor);
    ASSERT_NE(builtin, nullptr);
    EXPECT_EQ(cache->getProgram(engine::ShaderCache::kTextureColor), builtin);
    // An unknown key gives null and not a default program, so the caller has to check.
    EXPECT_EQ(cache->getProgram("game.unknown"), nullptr);
    ShaderProgram* mine = ShaderProgram::createWithSources(kVertex, kFragment);
    // The program was never built; the cache stores it by key all the same.
    cache->addProgram(mine, "game.swap");
    EXPECT_EQ(cache->getProgram("game.swap"), mine);
    cache->removeProgram("game.swap");
    EXPECT_EQ(cache->getProgram("game.swap"), nullptr);
}

}  // namespace
}  // namespace render_test

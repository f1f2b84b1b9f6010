// The engine's built-in programs and the table of programs by key.
#include "engine/render/ShaderCache.h"

#include "engine/base/Log.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

namespace {

// Hands out shader programs by key from one lazily created instance. getProgram looks in the table
// first and falls back to makeBuiltin, which pairs two of the GLSL sources below and stores the
// result under its key. Programs are stored uncompiled; ShaderProgram compiles them at their first
// use.
ShaderCache* gInstance = nullptr;

constexpr const char* kVertexTextureColor = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

constexpr const char* kFragmentTextureColor = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
}
)";

// The weights add up to 1, so with premultiplied texels grey never exceeds alpha; opaque pure red
// becomes a grey of 0.299.
constexpr const char* kFragmentGrayscale = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    vec4 c = texture2D(u_texture, v_texCoord);
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = v_color * vec4(grey, grey, grey, c.a);
}
)";

constexpr const char* kVertexColor = R"(
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
varying lowp vec4 v_color;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_color = a_color;
}
)";

constexpr const char* kFragmentColor = R"(
precision mediump float;
varying lowp vec4 v_color;
void main() {
    gl_FragColor = v_color;
}
)";

}  // namespace

ShaderCache* ShaderCache::getInstance() {
    if (!gInstance)
        gInstance = new ShaderCache();
    return gInstance;
}

void ShaderCache::destroyInstance() {
    delete gInstance;
    // Cleared so that a later getInstance makes a new cache instead of returning the deleted one.
    gInstance = nullptr;
}

ShaderCache::~ShaderCache() = default;

ShaderProgram* ShaderCache::makeBuiltin(const std::string& key) {
    const char* vs = nullptr;
    const char* fs = nullptr;
    if (key == kTextureColor) {
        vs = kVertexTextureColor;
        fs = kFragmentTextureColor;
    } else if (key == kGrayscale) {
        vs = kVertexTextureColor;
        fs = kFragmentGrayscale;
    } else if (key == kColor) {
        vs = kVertexColor;
        fs = kFragmentColor;
    } else {
        // An unknown key leaves the table untouched, so a program added under it later is found
        // normally.
        return nullptr;
    }
    auto* program = new ShaderProgram();
    // This only stores the sources, so no GL call is made here.
    program->initWithSources(vs, fs);
    programs_[key] = RefPtr<ShaderProgram>::adopt(program);
    return program;
}

ShaderProgram* ShaderCache::getProgram(const std::string& key) {
    auto it = programs_.find(key);
    if (it != programs_.end())
        return it->second.get();
    return makeBuiltin(key);
}

// Replaces whatever the key held. A program stored under a built-in key is the one getProgram
// returns from then on, because the table is searched before makeBuiltin.
void ShaderCache::addProgram(ShaderProgram* program, const std::string& key) {
    if (!program) {
        ENGINE_LOG_WARN("ShaderCache: null program for \"%s\" refused", key.c_str());
        return;
    }
    programs_[key] = program;
}

// Removing a built-in key is not final: the next getProgram for it makes a fresh program.
void ShaderCache::removeProgram(const std::string& key) {
    auto it = programs_.find(key);
    if (it == programs_.end())
        return;
    programs_.erase(it);
}

}  // namespace engine

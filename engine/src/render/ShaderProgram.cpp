// Compiling and linking GLSL programs, with the engine's attribute slots bound before the link.
#include "engine/render/ShaderProgram.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/services/FileUtils.h"

namespace engine {

namespace {

// Compiles and links GLSL programs lazily and rebuilds them after a context loss. The init methods
// only store the sources; the first use() runs build(), which compiles both shaders, links them
// and looks up the standard uniforms. A failure is remembered, so later calls return false without
// compiling again until markLost clears it. Each program enters itself in livePrograms, which is
// how markAllProgramsLost reaches them all.
std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL counts the terminating zero in the length, so 1 means an empty log as much as 0 does.
    if (length <= 1)
        return {};
    std::vector<char> text(static_cast<size_t>(length));
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

// GLSL ES fragment shaders must choose a float precision; shader files written for desktop GL
// often do not. Such a source gets a default one (sources that start with #version are left as
// they are: nothing may come before that line).
std::string withPrecision(GLenum type, const std::string& source) {
    // The search is a plain text match, so the word "precision" anywhere in the source, even in a
    // comment, keeps the default from being added.
    if (type != GL_FRAGMENT_SHADER || source.find("precision") != std::string::npos ||
        source.find("#version") != std::string::npos)
        return source;
    return "precision mediump float;\n" + source;
}

// Returns 0 on failure and fills error only then; on success the caller owns the shader and must
// delete it.
GLuint compile(GLenum type, const std::string& rawSource, std::string& error) {
    GLuint shader = glCreateShader(type);
    if (shader == 0) {
        error = "glCreateShader failed";
        return 0;
    }
    // This string must stay alive until glShaderSource has copied the text that the pointer below
    // refers to.
    const std::string source = withPrecision(type, rawSource);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                " shader: " + infoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Every live program, so that a context loss reaches those outside the cache too. Main thread.
std::vector<ShaderProgram*>& livePrograms() {
    static std::vector<ShaderProgram*> programs;
    return programs;
}

}  // namespace

ShaderProgram::ShaderProgram() {
    livePrograms().push_back(this);
}

// Only the GL state is forgotten here; the stored sources remain, so each program rebuilds itself
// at its next use().
void ShaderProgram::markAllProgramsLost() {
    for (ShaderProgram* p : livePrograms())
        p->markLost();
}

ShaderProgram* ShaderProgram::createWithFiles(const std::string& vertexPath,
                                              const std::string& fragmentPath) {
    return createWith<ShaderProgram>(
        [&](ShaderProgram* p) { return p->initWithFiles(vertexPath, fragmentPath); });
}

ShaderProgram* ShaderProgram::createWithSources(const std::string& vertexSource,
                                                const std::string& fragmentSource) {
    return createWith<ShaderProgram>(
        [&](ShaderProgram* p) { return p->initWithSources(vertexSource, fragmentSource); });
}

bool ShaderProgram::initWithFiles(const std::string& vertexPath, const std::string& fragmentPath) {
    auto vertex = FileUtils::getInstance()->getContents(vertexPath, false);
    auto fragment = FileUtils::getInstance()->getContents(fragmentPath, false);
    if (!vertex || !fragment) {
        // When both files are missing, only the vertex path is named.
        ENGINE_LOG_ERROR("ShaderProgram: cannot read \"%s\"",
                         (!vertex ? vertexPath : fragmentPath).c_str());
        return false;
    }
    return initWithSources(*vertex, *fragment);
}

bool ShaderProgram::initWithSources(const std::string& vertexSource,
                                    const std::string& fragmentSource) {
    if (vertexSource.empty() || fragmentSource.empty()) {
        ENGINE_LOG_ERROR("ShaderProgram: empty shader source");
        return false;
    }
    // Forgets the state of any earlier build, including a remembered failure, so that the next
    // use() compiles the new sources.
    markLost();
    vertexSource_ = vertexSource;
    fragmentSource_ = fragmentSource;
    return true;
}

ShaderProgram::~ShaderProgram() {
    auto& live = livePrograms();
    // Without this, markAllProgramsLost would write to a destroyed object.
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    if (program_ != 0)
        glDeleteProgram(program_);
}

// Always returns false, so build() can record the error and leave in one statement. The flag keeps
// a broken program from being compiled and logged again on every use().
bool ShaderProgram::fail(const std::string& message) {
    failed_ = true;
    error_ = message;
    ENGINE_LOG_ERROR("ShaderProgram: %s", message.c_str());
    return false;
}

// Needs a current GL context. Calling it again is cheap: a linked program or a remembered failure
// returns at once.
bool ShaderProgram::build() {
    if (program_ != 0)
        return true;
    if (failed_)
        return false;
    std::string error;
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource_, error);
    if (vs == 0)
        return fail(error);
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource_, error);
    if (fs == 0) {
        glDeleteShader(vs);
        return fail(error);
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Attribute locations take effect only at link time, so they are bound before glLinkProgram.
    // Fixed slots let the same vertex layout serve every program built here.
    glBindAttribLocation(program, kAttribPosition, "a_position");
    glBindAttribLocation(program, kAttribColor, "a_color");
    glBindAttribLocation(program, kAttribTexCoord, "a_texCoord");
    glLinkProgram(program);
    // The shaders live on in the program; flag them for deletion with it.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log is read before the program is deleted, since it goes away with it.
        std::string log = infoLog(program, true);
        glDeleteProgram(program);
        return fail("link: " + log);
    }
    program_ = program;
    // A uniform that the shaders do not use gives -1, as u_texture does for the plain colour
    // program; the code that sets uniforms tests for that.
    mvpLocation_ = glGetUniformLocation(program, "u_MVPMatrix");
    textureLocation_ = glGetUniformLocation(program, "u_texture");
    timeLocation_ = glGetUniformLocation(program, "u_time");
    // glUniform1i writes to the current program, so this one must be made current first. The
    // sampler then stays on texture unit 0 and need not be set per draw.
    glUseProgram(program);
    if (textureLocation_ >= 0)
        glUniform1i(textureLocation_, 0);
    return true;
}

bool ShaderProgram::use() {
    if (!build())
        return false;
    glUseProgram(program_);
    return true;
}

// The values go to whichever program is current, so use() must have succeeded on this one just
// before. A program not yet built is skipped.
void ShaderProgram::setStandardUniforms(const float* mvp4x4, float timeSeconds) {
    if (program_ == 0)
        return;
    if (mvpLocation_ >= 0)
        glUniformMatrix4fv(mvpLocation_, 1, GL_FALSE, mvp4x4);
    if (timeLocation_ >= 0)
        glUniform1f(timeLocation_, timeSeconds);
}

// Gives -1 both before the first successful build and for an unknown name. Locations must be asked
// for again after a rebuild.
int ShaderProgram::getUniformLocation(const char* name) const {
    if (program_ == 0)
        return -1;
    return glGetUniformLocation(program_, name);
}

void ShaderProgram::markLost() {
    // The name is zeroed without a delete call: after a context loss it no longer refers to
    // anything of ours.
    program_ = 0;
    failed_ = false;
    mvpLocation_ = textureLocation_ = timeLocation_ = -1;
}

}  // namespace engine

// A GLSL ES 1.00 program from a vertex and a fragment source (or the files holding them). It is
// compiled lazily at first use, so it can be made before a context exists and is rebuilt after
// a context loss. Every program gets the engine's attribute slots and standard uniforms:
//   attribute vec4 a_position (slot 0), vec4 a_color (slot 1), vec2 a_texCoord (slot 2);
//   uniform mat4 u_MVPMatrix  design points (or render-target pixels) to clip space;
//   uniform sampler2D u_texture  texture unit 0, premultiplied RGBA;
//   uniform float u_time  seconds since the renderer started (for animated effects).
// A program that does not declare one of them simply does not get it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"

namespace engine {

class ShaderProgram : public Ref {
public:
    enum Attribute : uint32_t { kAttribPosition = 0, kAttribColor = 1, kAttribTexCoord = 2 };

    // Reads both files through FileUtils; null (logged) when either cannot be read.
    static ShaderProgram* createWithFiles(const std::string& vertexPath,
                                          const std::string& fragmentPath);
    static ShaderProgram* createWithSources(const std::string& vertexSource,
                                            const std::string& fragmentSource);
    bool initWithFiles(const std::string& vertexPath, const std::string& fragmentPath);
    bool initWithSources(const std::string& vertexSource, const std::string& fragmentSource);
    ~ShaderProgram() override;

    // Compiles and links when not built yet; false (logged once per failure) when it cannot be.
    // Needs a current GL context.
    bool build();
    // Builds if needed and makes it the current program.
    bool use();
    bool isBuilt() const { return program_ != 0; }
    // The build failed and will not be tried again until the sources change or a context loss.
    bool hasFailed() const { return failed_; }
    const std::string& getLastError() const { return error_; }
    uint32_t getProgram() const { return program_; }

    // Sets the standard uniforms of the current program (call after use()).
    void setStandardUniforms(const float* mvp4x4, float timeSeconds);
    // -1 when the program has no such uniform.
    int getUniformLocation(const char* name) const;

    // The context that owned the program is gone: forget the handle without deleting it.
    void markLost();
    // The same for every live program, cached or not (after a context loss).
    static void markAllProgramsLost();

    ShaderProgram();

private:
    bool fail(const std::string& message);
    std::string vertexSource_;
    std::string fragmentSource_;
    std::string error_;
    uint32_t program_ = 0;
    int mvpLocation_ = -1;
    int textureLocation_ = -1;
    int timeLocation_ = -1;
    bool failed_ = false;
};

}  // namespace engine

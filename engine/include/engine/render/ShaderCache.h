// Shader programs by key. The engine's own programs are made on first request; the game may add
// its own (ShaderProgram::createWithFiles) under its own keys. After a context loss every
// program, cached or not, rebuilds itself at its next use (ShaderProgram::markAllProgramsLost).
#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/RefPtr.h"

namespace engine {

class ShaderProgram;

class ShaderCache {
public:
    // Textured quads tinted by the vertex colour: the default of every sprite and label.
    static constexpr const char* kTextureColor = "engine.texture-color";
    // Vertex colour only: DrawNode triangles.
    static constexpr const char* kColor = "engine.color";
    // Textured quads shown in grey (luminance), tinted by the vertex colour.
    static constexpr const char* kGrayscale = "engine.grayscale";

    static ShaderCache* getInstance();
    // Drops every program (tests, shutdown).
    static void destroyInstance();
    ~ShaderCache();

    // The program under `key`, or null. The engine's keys are made on first request.
    ShaderProgram* getProgram(const std::string& key);
    // Retains `program`; an existing one under the key is replaced.
    void addProgram(ShaderProgram* program, const std::string& key);
    void removeProgram(const std::string& key);

private:
    ShaderCache() = default;
    ShaderProgram* makeBuiltin(const std::string& key);
    std::unordered_map<std::string, RefPtr<ShaderProgram>> programs_;
};

}  // namespace engine

// The reference the engine's sprite drawing is held against: the least a program can do to draw
// N textured, blended quads a frame with OpenGL ES 2.0 — one program, one static index buffer,
// the vertices written straight into one array and sent with one draw call per 16-bit batch.
#pragma once

#include <cstdint>
#include <vector>

#include "bench/reference/SpriteWorkload.h"

namespace bench {

class BareGlesSprites {
public:
    // Needs a current GL ES 2.0 context; false when the program does not build.
    bool init(const std::vector<uint8_t>& premultipliedPixels, int width, int height, bool smooth);
    ~BareGlesSprites();
    // One frame: moves the sprites (turning them too when asked), clears and draws.
    void drawFrame(std::vector<Mover>& movers, bool turning);

private:
    struct Vertex {
        float x, y;
        uint32_t rgba;
        float u, v;
    };
    uint32_t program_ = 0, texture_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    int mvpLocation_ = -1;
    std::vector<Vertex> vertices_;
};

// Compiles and links a program from two sources, with the engine's attribute slots (position
// 0, colour 1, texture coordinates 2); 0 on failure.
uint32_t buildProgram(const char* vertexSource, const char* fragmentSource);
// The textured, tinted program both references use.
uint32_t buildTexturedProgram();

}  // namespace bench

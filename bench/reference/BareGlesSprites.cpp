// The bare GL ES 2.0 sprite loop.
#include "bench/reference/BareGlesSprites.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstddef>
#include <cstdio>

namespace bench {

namespace {
// Draws moving sprites as textured quads with plain GL ES 2.0, and supplies the shader program
// builder. Setup makes the program, the texture and an index buffer whose pattern repeats for
// every batch. Each frame advances the caller's movers, rewrites all the vertices on the CPU,
// uploads them once and draws them batch by batch. Setup must succeed before the first frame, and
// the GL calls, those in the destructor included, need the context to be current.
constexpr size_t kQuadsPerBatch = 16383;  // 16-bit indices

// Positions arrive as two floats; GL fills in z = 0 and w = 1, which lets the matrix's last column
// move the origin.
const char* kVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_mvp;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_mvp * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
})";
// Texture and vertex colour are multiplied channel by channel, alpha included, so two
// premultiplied inputs give a premultiplied result. White vertices leave the texture as it is.
const char* kFragment = R"(
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
})";

// Returns 0 on failure, after printing up to 511 characters of the compiler's log and deleting the
// shader.
GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::fprintf(stderr, "bare GLES: shader: %s\n", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

uint32_t buildProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs)
        return 0;
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Attribute slots take effect at link time, so they must be bound before glLinkProgram. The
    // draw loops rely on the numbers 0, 1 and 2.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_color");
    glBindAttribLocation(program, 2, "a_texCoord");
    glLinkProgram(program);
    // An attached shader is only marked for deletion here; it goes away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

uint32_t buildTexturedProgram() {
    return buildProgram(kVertex, kFragment);
}

bool BareGlesSprites::init(const std::vector<uint8_t>& pixels, int width, int height, bool smooth) {
    program_ = buildTexturedProgram();
    if (!program_)
        return false;
    mvpLocation_ = glGetUniformLocation(program_, "u_mvp");
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    // GL's default minifying filter expects mipmaps. Only level 0 is uploaded, so without this the
    // texture would be incomplete and would not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // ES 2.0 requires clamping for textures whose sides are not powers of two, and it stops linear
    // filtering from mixing in the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    std::vector<GLushort> indices(kQuadsPerBatch * 6);
    for (size_t q = 0; q < kQuadsPerBatch; ++q) {
        const auto b = GLushort(q * 4);
        // Two triangles, 0-1-2 and 2-1-3, that share the diagonal from bottom right to top left.
        // The vertices must therefore come as bottom left, bottom right, top left, top right.
        const GLushort quad[6] = {
            b, GLushort(b + 1), GLushort(b + 2), GLushort(b + 2), GLushort(b + 1), GLushort(b + 3)};
        for (int i = 0; i < 6; ++i)
            indices[q * 6 + size_t(i)] = quad[i];
    }
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &vertexBuffer_);
    return true;
}

BareGlesSprites::~BareGlesSprites() {
    // Without a program, setup stopped before making the texture and buffers.
    if (!program_)
        return;
    glDeleteProgram(program_);
    glDeleteTextures(1, &texture_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void BareGlesSprites::drawFrame(std::vector<Mover>& movers, bool turning) {
    const size_t n = movers.size();
    // The array is a member, so its memory is reused while the sprite count does not grow.
    vertices_.resize(n * 4);
    Vertex* v = vertices_.data();
    const float size = kSpriteSize;
    // All four bytes are the same, so byte order does not matter when GL reads them as separate
    // channels.
    const uint32_t white = 0xffffffffu;
    for (size_t i = 0; i < n; ++i, v += 4) {
        Mover& m = movers[i];
        if (!turning) {
            m.step();
            // The first row of pixels uploaded lies at v = 0, so the bottom corners take v = 1 to
            // keep the picture upright.
            v[0] = {m.x, m.y, white, 0, 1};
            v[1] = {m.x + size, m.y, white, 1, 1};
            v[2] = {m.x, m.y + size, white, 0, 0};
            v[3] = {m.x + size, m.y + size, white, 1, 0};
            continue;
        }
        m.stepTurning();
        // Turned clockwise about the sprite's centre.
        const float radians = -m.degrees * 3.14159265f / 180;
        const float half = size * m.scale / 2;
        // Scaling the sine and cosine by half the side gives corner offsets directly. At scale 1
        // and 0 degrees c = 16 and s = 0, so v[0] is (cx - 16, cy - 16). At 90 degrees c = 0 and s
        // = -16, which takes v[0] to (cx - 16, cy + 16), a clockwise quarter turn.
        const float c = std::cos(radians) * half, s = std::sin(radians) * half;
        const float cx = m.x + size / 2, cy = m.y + size / 2;
        v[0] = {cx - c + s, cy - s - c, white, 0, 1};
        v[1] = {cx + c + s, cy + s - c, white, 1, 1};
        v[2] = {cx - c - s, cy - s + c, white, 0, 0};
        v[3] = {cx + c - s, cy + s + c, white, 1, 0};
    }
    glViewport(0, 0, kFrameWidth, kFrameHeight);
    glClearColor(0.1f, 0.1f, 0.2f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program_);
    const float w = kFrameWidth, h = kFrameHeight;
    // Maps 0..600 by 0..1024 to clip space, y upwards: x = 150 becomes 150 * 2 / 600 - 1 = -0.5.
    const float mvp[16] = {2 / w, 0, 0, 0, 0, 2 / h, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1};
    glUniformMatrix4fv(mvpLocation_, 1, GL_FALSE, mvp);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glEnable(GL_BLEND);
    // The source factor is one because the colours are already multiplied by alpha; using source
    // alpha would darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    for (size_t first = 0; first < n; first += kQuadsPerBatch) {
        // Moving the attribute pointers lets every batch use the same indices from 0. The second
        // batch starts at 16383 * 4 * 20 = 1310640 bytes.
        const size_t base = first * 4 * sizeof(Vertex);
        const auto stride = GLsizei(sizeof(Vertex));
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(Vertex, x)));
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<const void*>(base + offsetof(Vertex, rgba)));
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(Vertex, u)));
        // The last batch takes what is left: 20000 sprites are drawn as 16383 and then 3617. With
        // no sprites the loop does not run.
        const size_t quads = std::min(kQuadsPerBatch, n - first);
        glDrawElements(GL_TRIANGLES, GLsizei(quads * 6), GL_UNSIGNED_SHORT, nullptr);
    }
}

}  // namespace bench

// The bare replay of one game frame.
#include "bench/reference/BareGlesReplay.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>

#include "bench/reference/BareGlesSprites.h"

namespace bench {

namespace {
// Turns a recorded frame into one vertex array and a list of runs, then draws it again on demand.
// The setup step does the filtering and grouping once, and also fills an index buffer that all
// runs share. Each drawn frame uploads the whole vertex array and issues one draw call per run, in
// recorded order. Setup must have succeeded before a frame is drawn, and the GL context must be
// current for setup, drawing and destruction.
constexpr size_t kMaxQuads = 16383;  // 16-bit indices
}

bool BareGlesReplay::init(std::vector<ReplayQuads> frame, float designWidth, float designHeight) {
    program_ = buildTexturedProgram();
    if (!program_)
        return false;
    mvpLocation_ = glGetUniformLocation(program_, "u_mvp");
    designWidth_ = designWidth;
    designHeight_ = designHeight;
    for (const ReplayQuads& q : frame) {
        // Written as i + 3 < size so that an empty list or an incomplete last group is passed over
        // without reading beyond the end.
        for (size_t i = 0; i + 3 < q.vertices.size(); i += 4) {
            const ReplayVertex* v = &q.vertices[i];
            // One corner with some alpha is enough to keep the quad, since colour is interpolated
            // between corners.
            if (v[0].rgba[3] == 0 && v[1].rgba[3] == 0 && v[2].rgba[3] == 0 && v[3].rgba[3] == 0)
                continue;
            const bool solid = q.opaqueTexture && v[0].rgba[3] == 255 && v[1].rgba[3] == 255 &&
                               v[2].rgba[3] == 255 && v[3].rgba[3] == 255;
            const bool blend = !solid;
            // Only the last run is looked at, so drawing order is kept: textures A, A, B, A make
            // three runs. Blend factors matter only when blending is on. A full run is also
            // closed: 16384 alike quads become runs of 16383 and 1.
            if (runs_.empty() || runs_.back().texture != q.texture || runs_.back().blend != blend ||
                (blend &&
                 (runs_.back().src != q.blendSource || runs_.back().dst != q.blendDestination)) ||
                runs_.back().quadCount == kMaxQuads)
                runs_.push_back(
                    {q.texture, blend, q.blendSource, q.blendDestination, vertices_.size() / 4, 0});
            // Must follow the push above, which takes the run's first quad from the size of the
            // array before this quad is in it.
            vertices_.insert(vertices_.end(), v, v + 4);
            ++runs_.back().quadCount;
        }
    }
    std::vector<GLushort> indices(kMaxQuads * 6);
    for (size_t q = 0; q < kMaxQuads; ++q) {
        // The last quad starts at 16382 * 4 = 65528 and ends at index 65531, which still fits 16
        // bits.
        const auto b = GLushort(q * 4);
        const GLushort quad[6] = {
            b, GLushort(b + 1), GLushort(b + 2), GLushort(b + 2), GLushort(b + 1), GLushort(b + 3)};
        std::copy(quad, quad + 6, &indices[q * 6]);
    }
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &vertexBuffer_);
    return true;
}

BareGlesReplay::~BareGlesReplay() {
    // A zero program means setup did not get as far as making the buffers, so there is nothing to
    // delete.
    if (!program_)
        return;
    glDeleteProgram(program_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void BareGlesReplay::drawFrame(int framePixelsWide, int framePixelsHigh) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, framePixelsWide, framePixelsHigh);
    // The scissor test limits glClear too, so one left on would leave part of the old picture.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program_);
    const float w = designWidth_, h = designHeight_;
    // Column by column, maps design units to clip space with the origin at the bottom left: at
    // width 600, x = 450 becomes 450 * 2 / 600 - 1 = 0.5.
    const float mvp[16] = {2 / w, 0, 0, 0, 0, 2 / h, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1};
    glUniformMatrix4fv(mvpLocation_, 1, GL_FALSE, mvp);
    glActiveTexture(GL_TEXTURE0);
    // The vertices are the same every frame, but a game sends its frame anew each time: so does
    // the reference.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(ReplayVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    const auto stride = GLsizei(sizeof(ReplayVertex));
    for (const Run& r : runs_) {
        // ES 2.0 draws have no base vertex, so the attribute pointers are moved instead and the
        // indices start from 0 in each run. With 20-byte vertices, a run starting at quad 10
        // begins at byte 800.
        const size_t base = r.firstQuad * 4 * sizeof(ReplayVertex);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(ReplayVertex, x)));
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<const void*>(base + offsetof(ReplayVertex, rgba)));
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(ReplayVertex, u)));
        glBindTexture(GL_TEXTURE_2D, r.texture);
        if (r.blend) {
            glEnable(GL_BLEND);
            glBlendFunc(r.src, r.dst);
        } else {
            glDisable(GL_BLEND);
        }
        // The null pointer is offset 0 in the bound index buffer, which holds enough indices
        // because a run never exceeds kMaxQuads.
        glDrawElements(GL_TRIANGLES, GLsizei(r.quadCount * 6), GL_UNSIGNED_SHORT, nullptr);
    }
}

}  // namespace bench

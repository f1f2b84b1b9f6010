// The grid, the wave action and the renderer that bends what a gridded node draws.
#include "engine/actions/ActionGrid.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/Node.h"
#include "engine/src/actions/GridRenderer.h"

namespace engine {

namespace {

constexpr int kMostCutsPerQuad = 64;  // bounds the quads one drawn quad can turn into

// Blends the four corners bilinearly, with s running from left to right and t from bottom to top;
// s = t = 0.5 gives their average. The position is passed in already bent, while colour and
// texture coordinates come from the unbent place, so the picture stretches along with the mesh.
QuadVertex mixVertex(const Quad& q, float s, float t, const Vec2& at) {
    auto lerp = [](float a, float b, float f) { return a + (b - a) * f; };
    auto mixColour = [&](const Color4B& a, const Color4B& b, const Color4B& c, const Color4B& d) {
        auto channel = [&](uint8_t pa, uint8_t pb, uint8_t pc, uint8_t pd) {
            const float bottom = lerp(pa, pb, s), top = lerp(pc, pd, s);
            // Rounded, since plain truncation would darken a blend that lands just below a whole
            // value. With s and t in [0, 1] the result stays between the corner values and fits
            // the byte.
            return static_cast<uint8_t>(std::lround(lerp(bottom, top, t)));
        };
        return Color4B(channel(a.r, b.r, c.r, d.r), channel(a.g, b.g, c.g, d.g),
                       channel(a.b, b.b, c.b, d.b), channel(a.a, b.a, c.a, d.a));
    };
    QuadVertex v;
    v.position = at;
    v.color = mixColour(q.bl.color, q.br.color, q.tl.color, q.tr.color);
    v.u = lerp(lerp(q.bl.u, q.br.u, s), lerp(q.tl.u, q.tr.u, s), t);
    v.v = lerp(lerp(q.bl.v, q.br.v, s), lerp(q.tl.v, q.tr.v, s), t);
    return v;
}

}  // namespace

// ---- grid ----

Grid* Grid::create(const Size& gridSize) {
    return createWith<Grid>([&](Grid* g) {
        // At least one cell each way, because GridRenderer divides the content size by these
        // numbers.
        g->gridSize_ = Size(std::max(1.0f, gridSize.width), std::max(1.0f, gridSize.height));
        return true;
    });
}

// The function maps a point in the node's own space to its moved place. The flags say which
// coordinates the shift depends on: GridRenderer leaves quads uncut along a direction whose flag
// is false, so a wrong false makes a curve come out straight between a quad's corners.
void Grid::setDisplacement(std::function<Vec2(const Vec2&)> displacement, bool variesWithX,
                           bool variesWithY) {
    displacement_ = std::move(displacement);
    variesWithX_ = variesWithX;
    variesWithY_ = variesWithY;
}

// ---- waves ----

Waves* Waves::create(float duration, const Size& gridSize, unsigned waves, float amplitude,
                     bool horizontal, bool vertical) {
    return createWith<Waves>([&](Waves* w) {
        return w->initWithDuration(duration, gridSize, waves, amplitude, horizontal, vertical);
    });
}

bool Waves::initWithDuration(float duration, const Size& gridSize, unsigned waves, float amplitude,
                             bool horizontal, bool vertical) {
    if (!ActionInterval::initWithDuration(duration))
        return false;
    gridSize_ = gridSize;
    waves_ = waves;
    amplitude_ = amplitude;
    horizontal_ = horizontal;
    vertical_ = vertical;
    return true;
}

void Waves::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Each start makes a fresh grid, which also lets stop() recognise its own.
    grid_ = Grid::create(gridSize_);
    if (target_)
        target_->setGrid(grid_);
}

void Waves::update(float t) {
    if (!grid_)
        return;
    // The phase makes one full turn per wave, so for 4 waves t = 0.25 is one turn, and at t = 1
    // the shape is back where it began. The 0.01 per point below puts crests about 628 points
    // apart.
    const float phase = t * kPi * 2 * static_cast<float>(waves_);
    // Local copies make the lambda capture plain values instead of this, so a grid that is still
    // held elsewhere doesn't depend on the action being alive.
    const float amplitude = amplitude_;
    const bool horizontal = horizontal_, vertical = vertical_;
    // The flags look swapped but aren't: a vertical wave shifts y by an amount that depends on x,
    // so it varies with x, and a horizontal one varies with y.
    grid_->setDisplacement(
        [=](const Vec2& p) {
            // Both shifts read the original p, so with both on the second isn't affected by the
            // first.
            Vec2 out = p;
            if (vertical)
                out.y += std::sin(phase + p.x * 0.01f) * amplitude;
            if (horizontal)
                out.x += std::sin(phase + p.y * 0.01f) * amplitude;
            return out;
        },
        vertical, horizontal);
}

void Waves::stop() {
    // Takes off only the grid this action put on; one set on the node since then stays. It has to
    // come before the base stop(), which clears target_.
    if (target_ && grid_ && target_->getGrid() == grid_)
        target_->setGrid(nullptr);
    grid_ = nullptr;
    ActionInterval::stop();
}

// ---- drawing through a grid ----

GridRenderer::GridRenderer(Renderer& target, const Grid& grid, const AffineTransform& nodeToWorld,
                           const Size& contentSize)
    : target_(target), grid_(grid), toWorld_(nodeToWorld), toLocal_(nodeToWorld.inverted()) {
    const Size& cells = grid.getGridSize();
    // The size of a cell in the node's own points: 320 points over 16 cells gives 20. An empty
    // side uses 1, which avoids a zero length in cutsAlong().
    tile_ = Size(contentSize.width > 0 ? contentSize.width / cells.width : 1,
                 contentSize.height > 0 ? contentSize.height / cells.height : 1);
}

// Vertices arrive in world space but the displacement is defined in the node's space, hence the
// trip there and back; the wave then moves, turns and scales with the node.
Vec2 GridRenderer::bend(const Vec2& world) const {
    return toWorld_.apply(grid_.displace(toLocal_.apply(world)));
}

// The number of pieces that keeps each no longer than a tile, until the limit is hit: 50 points
// over tiles of 20 gives 3. A zero length still gives 1. The limit holds per direction, so one
// quad becomes at most 64 x 64 pieces.
int GridRenderer::cutsAlong(float localLength, float tileLength, bool varies) const {
    if (!varies || tileLength <= 0)
        return 1;
    const float cuts = std::ceil(std::fabs(localLength) / tileLength);
    return std::clamp(static_cast<int>(cuts), 1, kMostCutsPerQuad);
}

// Cuts each quad into pieces and bends their corners, since moving only the original four would
// leave a large picture flat. Lengths are measured in the node's space, like the tiles, so scaling
// the node doesn't change the number of cuts.
void GridRenderer::drawQuads(const QuadCommand& command) {
    quads_.clear();
    for (size_t i = 0; i < command.quadCount; ++i) {
        const Quad& q = command.quads[i];
        const Vec2 bl = toLocal_.apply(q.bl.position), br = toLocal_.apply(q.br.position);
        const Vec2 tl = toLocal_.apply(q.tl.position);
        const int across = cutsAlong(std::max(std::fabs(br.x - bl.x), std::fabs(tl.x - bl.x)),
                                     tile_.width, grid_.variesWithX());
        const int up = cutsAlong(std::max(std::fabs(tl.y - bl.y), std::fabs(br.y - bl.y)),
                                 tile_.height, grid_.variesWithY());
        // Neighbouring pieces compute a shared corner from the same a and b, so they meet without
        // gaps.
        auto corner = [&](int a, int b) {
            const float s = static_cast<float>(a) / static_cast<float>(across);
            const float t = static_cast<float>(b) / static_cast<float>(up);
            const Vec2 bottom = q.bl.position + (q.br.position - q.bl.position) * s;
            const Vec2 top = q.tl.position + (q.tr.position - q.tl.position) * s;
            return mixVertex(q, s, t, bend(bottom + (top - bottom) * t));
        };
        for (int b = 0; b < up; ++b)
            for (int a = 0; a < across; ++a)
                quads_.push_back(
                    {corner(a, b), corner(a + 1, b), corner(a, b + 1), corner(a + 1, b + 1)});
    }
    // The copy keeps the rest of the command as it was. Its pointer leads into quads_, which the
    // next drawQuads() refills, so it holds only until then.
    QuadCommand bent = command;
    bent.quads = quads_.data();
    bent.quadCount = quads_.size();
    target_.drawQuads(bent);
}

// Triangles are bent at their existing vertices and not cut, so a large one stays flat inside. The
// number and order of vertices don't change, so the rest of the command still fits them.
void GridRenderer::drawTriangles(const TriangleCommand& command) {
    vertices_.assign(command.vertices, command.vertices + command.vertexCount);
    for (TriangleVertex& v : vertices_)
        v.position = bend(v.position);
    TriangleCommand bent = command;
    bent.vertices = vertices_.data();
    target_.drawTriangles(bent);
}

void GridRenderer::beginFrame(const Size& framePixels, const Size& designSize) {
    target_.beginFrame(framePixels, designSize);
}
void GridRenderer::clear(const Color4F& color) {
    target_.clear(color);
}
// Clip rectangles pass through unbent: the content waves, but the edge it is clipped to stays
// straight.
void GridRenderer::pushClipRect(const Rect& designRect) {
    target_.pushClipRect(designRect);
}
void GridRenderer::popClipRect() {
    target_.popClipRect();
}
void GridRenderer::endFrame() {
    target_.endFrame();
}
size_t GridRenderer::drawCallCount() const {
    return target_.drawCallCount();
}
// The target's own figure; what it receives from here are the cut pieces, not the quads the node
// drew.
size_t GridRenderer::quadCount() const {
    return target_.quadCount();
}

}  // namespace engine

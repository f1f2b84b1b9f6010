// Triangulating segments, dots and polygons.
#include "engine/nodes/DrawNode.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Segments per half circle: enough that a 20-point cap looks round.
constexpr int kCapSegments = 12;

}  // namespace

DrawNode* DrawNode::create() {
    return createWith<DrawNode>([](DrawNode* d) { return d->init(); });
}

// Appends three vertices in node space with the colour as given, so local_ holds whole triangles.
// Placement, clamping and premultiplying wait for draw().
void DrawNode::addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color) {
    local_.push_back({a, color});
    local_.push_back({b, color});
    local_.push_back({c, color});
}

// The sign of sweep sets the direction: positive runs counterclockwise with y up, negative
// clockwise.
void DrawNode::addFan(const Vec2& centre, float radius, float fromAngle, float sweep,
                      const Color4F& color) {
    // A half turn asks for 12 steps and a full turn for 24. Narrow sweeps still get 2, which also
    // keeps the divisions by steps below valid.
    const int steps = std::max(2, int(std::ceil(kCapSegments * std::fabs(sweep) / kPi)));
    Vec2 prev = centre + Vec2(std::cos(fromAngle), std::sin(fromAngle)) * radius;
    for (int i = 1; i <= steps; ++i) {
        const float a = fromAngle + sweep * float(i) / float(steps);
        // The rim passes slightly outside the circle so that its chords do not cut it.
        const float r = radius / std::cos(sweep / float(steps) / 2);
        const Vec2 next = centre + Vec2(std::cos(a), std::sin(a)) * r;
        addTriangle(centre, prev, next, color);
        prev = next;
    }
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    if (radius <= 0)
        return;
    const Vec2 d = to - from;
    const float length = d.length();
    // Coinciding ends give no direction to divide by, so the segment becomes a dot.
    if (length <= 0) {
        drawDot(from, radius, color);
        return;
    }
    // n is perpendicular to the segment and radius long. From (0,0) to (10,0) with radius 2 it is
    // (0,2), so the body spans y from -2 to 2.
    const Vec2 n = Vec2(-d.y, d.x) * (radius / length);
    addTriangle(from + n, from - n, to + n, color);
    addTriangle(to + n, from - n, to - n, color);
    // Both caps start at the tip of n. In the example that is 90 degrees: +pi sweeps through 180,
    // behind from, and -pi sweeps through 0, beyond to.
    const float angle = std::atan2(n.y, n.x);
    addFan(from, radius, angle, kPi, color);  // the far side of `from`
    addFan(to, radius, angle, -kPi, color);   // the far side of `to`
}

void DrawNode::drawDot(const Vec2& centre, float radius, const Color4F& color) {
    if (radius <= 0)
        return;
    addFan(centre, radius, 0, 2 * kPi, color);
}

void DrawNode::drawTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color) {
    addTriangle(a, b, c, color);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& vertices, const Color4F& fill,
                           float borderWidth, const Color4F& border) {
    if (vertices.size() < 3)
        return;
    // The fill is a fan around vertices[0], which suits convex outlines: five vertices give
    // triangles 0-1-2, 0-2-3 and 0-3-4.
    if (fill.a > 0)
        for (size_t i = 1; i + 1 < vertices.size(); ++i)
            addTriangle(vertices[0], vertices[i], vertices[i + 1], fill);
    // Added after the fill so that it lies on top. The modulo closes the outline from the last
    // vertex to the first, and half the width is passed because drawSegment takes a radius.
    if (borderWidth > 0 && border.a > 0)
        for (size_t i = 0; i < vertices.size(); ++i)
            drawSegment(vertices[i], vertices[(i + 1) % vertices.size()], borderWidth / 2, border);
}

void DrawNode::clear() {
    local_.clear();
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (local_.empty())
        return;
    const float opacity = getDisplayedOpacity() / 255.0f;
    // world_ is a member so that its storage is reused from frame to frame. The command below
    // points into it, so it must not change before drawTriangles returns.
    world_.clear();
    world_.reserve(local_.size());
    for (const Vertex& v : local_) {
        // Opacity is folded into alpha before the channels are scaled by it. Red 1 with alpha 0.5
        // at full opacity becomes (128, 0, 0, 128).
        const float a = std::clamp(v.c.a * opacity, 0.0f, 1.0f);
        // Premultiplied, as every colour the renderer blends.
        const Color4B c(uint8_t(std::lround(std::clamp(v.c.r, 0.0f, 1.0f) * a * 255)),
                        uint8_t(std::lround(std::clamp(v.c.g, 0.0f, 1.0f) * a * 255)),
                        uint8_t(std::lround(std::clamp(v.c.b, 0.0f, 1.0f) * a * 255)),
                        uint8_t(std::lround(a * 255)));
        world_.push_back(TriangleVertex{nodeToWorld.apply(v.p), c, 0, 0});
    }
    TriangleCommand command;
    command.node = this;
    command.blend = blend_;
    command.vertices = world_.data();
    command.vertexCount = world_.size();
    renderer.drawTriangles(command);
}

}  // namespace engine

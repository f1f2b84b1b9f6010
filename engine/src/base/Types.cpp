/*
 * Float arithmetic for rectangles and affine transforms, with rectangles combined through their
 * minimum and maximum corners.
 */
#include "engine/base/Types.h"

#include <algorithm>
#include <cmath>

#include "engine/base/AffineTransform.h"

namespace engine {

Rect Rect::intersection(const Rect& r) const {
    float x0 = std::max(getMinX(), r.getMinX());
    float y0 = std::max(getMinY(), r.getMinY());
    float x1 = std::min(getMaxX(), r.getMaxX());
    float y1 = std::min(getMaxY(), r.getMaxY());
    // Rectangles that merely share an edge count as disjoint: 0..10 and 10..20 give x0 = x1 = 10.
    if (x1 <= x0 || y1 <= y0)
        return Rect{};
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

Rect Rect::unionWith(const Rect& r) const {
    float x0 = std::min(getMinX(), r.getMinX());
    float y0 = std::min(getMinY(), r.getMinY());
    float x1 = std::max(getMaxX(), r.getMaxX());
    float y1 = std::max(getMaxY(), r.getMaxY());
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

AffineTransform AffineTransform::rotation(float radians) {
    float s = std::sin(radians), co = std::cos(radians);
    return {co, s, -s, co, 0, 0};
}

// A rotated rectangle is no longer axis aligned, so the result is the box around its four moved
// corners: a unit square turned by 45 degrees gives a box about 1.41 wide.
Rect AffineTransform::apply(const Rect& r) const {
    Vec2 p[4] = {apply(Vec2{r.getMinX(), r.getMinY()}), apply(Vec2{r.getMaxX(), r.getMinY()}),
                 apply(Vec2{r.getMinX(), r.getMaxY()}), apply(Vec2{r.getMaxX(), r.getMaxY()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

AffineTransform AffineTransform::inverted() const {
    float det = a * d - b * c;
    // With a zero determinant the plane is flattened and cannot be mapped back; returning identity
    // avoids the division by zero.
    if (det == 0)
        return identity();
    float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

}  // namespace engine

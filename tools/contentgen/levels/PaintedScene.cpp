// Support geometry.
#include "tools/contentgen/levels/PaintedScene.h"

#include <algorithm>

namespace contentgen {

// Answers geometric questions about the supports objects rest on: how a kind holds an object, how
// high its line runs at x, how large an object is at a depth, and whether a box rests there. Both
// sizeAt and holds measure from yAt, which needs the line's points ordered from left to right.
Anchor anchorOf(SupportKind kind) {
    switch (kind) {
        case SupportKind::Hook:
            return Anchor::Top;
        case SupportKind::Wall:
        case SupportKind::Sky:
            return Anchor::Centre;
        case SupportKind::Water:
            return Anchor::Float;
        default:
            return Anchor::Base;
    }
}

double Support::yAt(double x) const {
    if (line.empty()) {
        return 0;
    }
    if (x <= line.front().x) {
        return line.front().y;
    }
    for (size_t i = 1; i < line.size(); ++i) {
        if (x <= line[i].x) {
            const Pt& a = line[i - 1];
            const Pt& b = line[i];
            // Interpolates between the points on either side of x; a vertical step would divide by
            // zero, so it takes the left point's y. From (0, 100) to (50, 120), x = 20 gives 108.
            const double t = b.x > a.x ? (x - a.x) / (b.x - a.x) : 0;
            return a.y + (b.y - a.y) * t;
        }
    }
    return line.back().y;
}

double Support::sizeAt(double y, double x) const {
    if (depth <= 0) {
        return sizeFar;
    }
    // Depth is counted from the line's own y at x, so the band follows a sloping line. With depth
    // 100 and sizes 40 to 80, a point 25 pixels down gives 50.
    const double t = std::clamp((y - yAt(x)) / depth, 0.0, 1.0);
    return sizeFar + (sizeNear - sizeFar) * t;
}

bool Support::holds(double left, double top, double right, double bottom, double slack) const {
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    if (cx < x0() - slack || cx > x1() + slack) {
        return false;
    }
    const double y = yAt(cx);
    auto within = [&](double v) { return v >= y - slack && v <= y + depth + slack; };
    switch (anchorOf(kind)) {
        case Anchor::Base:
            return within(bottom);
        case Anchor::Top:
            return within(top);
        case Anchor::Centre:
            return within(cy);
        case Anchor::Float:
            // Sunk by up to a fifth of its height below the water line.
            return bottom >= y - slack && bottom <= y + depth + (bottom - top) * 0.2 + slack;
    }
    return false;
}

Support flatSupport(SupportKind kind, double x0, double x1, double y, double size, double depth,
                    double sizeNear, double weight) {
    Support s;
    s.kind = kind;
    s.line = {{x0, y}, {x1, y}};
    s.depth = depth;
    s.sizeFar = size;
    // A sizeNear of 0 or less means one size over the whole band.
    s.sizeNear = sizeNear > 0 ? sizeNear : size;
    s.weight = weight;
    return s;
}

SupportMask PaintedScene::offers() const {
    SupportMask mask = 0;
    for (const Support& s : supports) {
        mask |= supportBit(s.kind);
    }
    return mask;
}

}  // namespace contentgen

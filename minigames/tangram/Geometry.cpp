// Centroids and corner points of the seven tangram pieces.
#include "minigames/tangram/Geometry.h"

#include <cmath>

#include "engine/nodes/Sprite.h"

using namespace engine;

namespace tangram {

// Works out where a piece turns and where its corners lie. Item sets the result of getCentroid as
// its sprite's anchor, and the corner functions read that anchor back, so a piece and its measured
// outline turn about the same point. polygonContains then tests points against such corner lists.
// No state is kept between calls.
Vec2 centroidFor(int type, int w, int h) {
    if (w <= 0 || h <= 0)
        return Vec2(0.5f, 0.5f);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    float ax = 0.5f, ay = 0.5f;  // ay as the table keeps it: measured from the top
    switch (type) {
        case 0:
            // The whole-number division drops the fraction first: a width of 100 gives 33 / 100 =
            // 0.33, not 0.3333.
            ax = static_cast<float>(w / 3) / fw;
            break;
        case 1:
            ay = static_cast<float>(2 * (h / 3)) / fh;
            break;
        case 2:
            ay = static_cast<float>(h / 3) / fh;
            break;
        case 3:
            // The right angle is at the top right, which pulls the centroid that way; a width of
            // 100 gives 4 * 16 / 100 = 0.64.
            ax = static_cast<float>(4 * (w / 6)) / fw;
            ay = static_cast<float>(2 * (h / 6)) / fh;
            break;
        case 4:
            ax = static_cast<float>(2 * (w / 3)) / fw;
            break;
        default:
            break;
    }
    // Anchors count from the bottom, so the height is turned over: type 1 with h = 90 has ay = 60
    // / 90 and an anchor y of about 0.33. Types 5 and 6 keep the middle, being symmetric about it.
    return Vec2(ax, 1 - ay);
}

Vec2 getCentroid(const Sprite* sprite, int type) {
    if (!sprite)
        return Vec2(0.5f, 0.5f);
    const Size& size = sprite->getContentSize();
    return centroidFor(type, static_cast<int>(size.width), static_cast<int>(size.height));
}

std::vector<Vec2> cornerPoints(int type, int w, int h, const Vec2& anchor, const Vec2& position,
                               float rotation, bool flipped, float s) {
    // Sizes are cut to whole units before being halved or divided by three: w = 101 at s = 1 gives
    // 151, and W / 2 is then 75.
    const int W = static_cast<int>(std::floor(w * kPieceScale * s));
    const int H = static_cast<int>(std::floor(h * kPieceScale * s));
    std::vector<Vec2> offsets;
    switch (type) {
        case 0:
            offsets = {{0, 0}, {float(W), float(H / 2)}, {0, float(H)}};
            break;
        case 1:
            offsets = {{0, 0}, {float(W), 0}, {float(W / 2), float(H)}};
            break;
        case 2:
            offsets = {{float(W / 2), 0}, {float(W), float(H)}, {0, float(H)}};
            break;
        case 3:
            offsets = {{float(W), 0}, {float(W), float(H)}, {0, float(H)}};
            break;
        case 4:
            offsets = {{float(W), 0}, {float(W), float(H)}, {0, float(H / 2)}};
            break;
        case 5:
            offsets = {{float(W / 2), 0},
                       {float(W), float(H / 2)},
                       {float(W / 2), float(H)},
                       {0, float(H / 2)}};
            break;
        case 6:
            // A vertical flip swaps heights 0 and H and keeps each x. The other types ignore the
            // flag.
            if (flipped)
                offsets = {{float(2 * (W / 3)), 0},
                           {float(W), float(H)},
                           {float(W / 3), float(H)},
                           {0, 0}};
            else
                offsets = {{float(W / 3), 0},
                           {float(W), 0},
                           {float(2 * (W / 3)), float(H)},
                           {0, float(H)}};
            break;
        default:
            return {};
    }
    const Vec2 origin = position - Vec2(W * anchor.x, H * anchor.y);
    // Rotation is clockwise but the formula below turns counter-clockwise, hence the minus: at 90
    // degrees an offset of (10, 0) becomes (0, -10).
    const float radians = degreesToRadians(-rotation);
    const float c = std::cos(radians), sn = std::sin(radians);
    std::vector<Vec2> corners;
    corners.reserve(offsets.size());
    for (const Vec2& offset : offsets) {
        const Vec2 d = origin + offset - position;
        corners.push_back(Vec2(position.x + d.x * c - d.y * sn, position.y + d.x * sn + d.y * c));
    }
    return corners;
}

std::vector<Vec2> getAnchorsBySpriteWithTagAndScale(const Sprite* sprite, float s) {
    if (!sprite)
        return {};
    const Size& size = sprite->getContentSize();
    return cornerPoints(sprite->getTag(), static_cast<int>(size.width),
                        static_cast<int>(size.height), sprite->getAnchorPoint(),
                        sprite->getPosition(), sprite->getRotation(), sprite->isFlippedY(), s);
}

std::vector<Vec2> getAnchorsBySpriteWithTag(const Sprite* sprite) {
    return getAnchorsBySpriteWithTagAndScale(sprite, 1.0f);
}

bool polygonContains(const std::vector<Vec2>& corners, const Vec2& p) {
    if (corners.size() < 3)
        return false;
    int sign = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2& a = corners[i];
        const Vec2& b = corners[(i + 1) % corners.size()];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        const int side = cross > 0 ? 1 : cross < 0 ? -1 : 0;
        // A point on the line through an edge has no side and rules nothing out, so points on the
        // border count as inside.
        if (side == 0)
            continue;
        if (sign == 0)
            sign = side;
        else if (side != sign)
            return false;
    }
    return true;
}

}  // namespace tangram

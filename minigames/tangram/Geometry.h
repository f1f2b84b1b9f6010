// The tangram pieces' shapes: each piece's rotation centre (its centroid) from its picture's
// size, and its corner points from its sprite's size, scale, position, rotation and flip.
// Pieces, outlines, snapping and the solved check all measure with these.
#pragma once

#include <vector>

#include "engine/base/Types.h"

namespace engine {
class Sprite;
}

namespace tangram {

inline constexpr int kPieceCount = 7;
inline constexpr int kParallelogram = 6;
// The pieces are drawn at this scale; corner points are measured at it.
inline constexpr float kPieceScale = 1.5f;

// The anchor point to set on a sprite of type `type` whose picture is w x h (whole units).
engine::Vec2 getCentroid(const engine::Sprite* sprite, int type);
engine::Vec2 centroidFor(int type, int w, int h);

// Corner points in the sprite's parent space of a piece sprite whose tag is its type; `s`
// shrinks or grows them about the centroid.
std::vector<engine::Vec2> getAnchorsBySpriteWithTagAndScale(const engine::Sprite* sprite, float s);
std::vector<engine::Vec2> getAnchorsBySpriteWithTag(const engine::Sprite* sprite);

// The same from plain values: picture size w x h, sprite anchor, position, clockwise rotation.
std::vector<engine::Vec2> cornerPoints(int type, int w, int h, const engine::Vec2& anchor,
                                       const engine::Vec2& position, float rotation, bool flipped,
                                       float s);

// Whether `p` lies inside the convex polygon `corners` (any winding).
bool polygonContains(const std::vector<engine::Vec2>& corners, const engine::Vec2& p);

}  // namespace tangram

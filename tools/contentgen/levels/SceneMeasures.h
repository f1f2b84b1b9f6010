// Measures of a painted scene as the player sees it, for the checker: how much of it is flat
// and empty, and how alike two levels' scenes are.
#pragma once

#include <vector>

#include "tools/contentgen/common/ImageReader.h"

namespace contentgen {

// The share of the picture the player sees above the bottom panel (background with the
// foreground over it) that is flat: tiles of 24 x 32 pixels whose mean absolute difference
// between neighbouring pixels is under kFlatDetail grey levels, as an untextured sky, wall or
// floor is, or a dark empty recess (a smooth gradient counts as flat, texture and objects do
// not).
inline constexpr double kFlatDetail = 1.0;
double flatShare(const RgbaImage& background, const RgbaImage& foreground, int visibleBottom = 932);

// A scene's layout: its grey levels averaged over a 12 x 20 grid of 50 x 51 pixel blocks.
struct SceneThumb {
    std::vector<double> cells;
};
inline constexpr int kThumbCols = 12, kThumbRows = 20;
SceneThumb sceneThumb(const RgbaImage& background);

// How alike two layouts are: the normalised cross-correlation of the two grids (mean removed),
// the largest over the second one mirrored or not and moved up or down by up to one row; 1 for
// the same composition.
double sceneSimilarity(const SceneThumb& a, const SceneThumb& b);

}  // namespace contentgen

// The tangram's pictures (seven pieces, their outlines, the turning handle, the board corner and
// the icon) and its figures file: the start layout, the classic square and compact figures
// built by fitting the seven pieces corner to corner without overlaps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/contentgen/ui/AssetSink.h"

namespace contentgen::minigames {

void paintTangramContent(ui::AssetSink& out);

namespace tangram {

// Picture sizes of the seven pieces (types 0..6), in pixels; the game draws them at 1.5.
struct PieceSize {
    int w, h;
};
inline constexpr PieceSize kPieceSizes[7] = {{100, 200}, {100, 50},  {100, 50}, {100, 100},
                                             {100, 200}, {100, 100}, {150, 50}};
inline constexpr int kFigureCount = 320;

struct Placement {
    int type = 0;
    int steps = 0;  // of 15 degrees, clockwise
    bool flip = false;
    double x = 0, y = 0;  // board units, y up
};
using Figure = std::vector<Placement>;  // in type order

// The figures file's text for these figures.
std::string figuresJson(const std::vector<Figure>& figures);
std::vector<Figure> makeFigures();

}  // namespace tangram

}  // namespace contentgen::minigames

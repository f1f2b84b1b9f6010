// Pieces the quick-answer brain games paint their pictures from: rounded tiles and cards with a
// rim, and plain arrows.
#pragma once

#include <string>

#include "tools/contentgen/ui/AssetSink.h"
#include "tools/contentgen/ui/UiCanvas.h"

namespace contentgen::braintraining {

// A rounded card filling (x, y, w, h): a face lit from the top, a rim and a soft shine.
void paintCard(ui::UiCanvas& c, double x, double y, double w, double h, double radius, ui::Rgb face,
               ui::Rgb rim, double rimWidth = 6);
// A w x h picture of one card that fills it but for a 4-pixel margin, at
// "minigames/braintraining/" + relative.
bool writeCard(ui::AssetSink& out, const std::string& relative, int w, int h, ui::Rgb face,
               ui::Rgb rim);
// An arrow of `length` whose tip points along `degrees` (0 right, 90 down: Cairo's y runs down).
void paintArrow(ui::UiCanvas& c, double cx, double cy, double length, double width, double degrees,
                ui::Rgb colour);
}  // namespace contentgen::braintraining

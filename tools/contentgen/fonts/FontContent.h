// The game's bitmap fonts: two serif display sizes for titles and texts, three monospaced ones
// for logs, clocks and big numbers, and a large bold face for the brain-training numbers.
#pragma once

#include <vector>

#include "tools/contentgen/fonts/BitmapFontWriter.h"
#include "tools/contentgen/ui/AssetSink.h"

namespace contentgen::fonts {

// Writes every .fnt with its page PNG; returns false when any of them failed.
bool generateFonts(ui::AssetSink& out);
// What each .fnt is made from, in the order they are written.
std::vector<BitmapFontRecipe> fontRecipes();

}  // namespace contentgen::fonts

// Pictures of "Follow the Order": its blocks (waiting, tapped right, tapped wrong) and its help
// picture. "Reverse the Path" paints the same set in its own colour.
#pragma once

#include "tools/contentgen/ui/AssetSink.h"
#include "tools/contentgen/ui/UiCanvas.h"

namespace contentgen::braintraining {

void generateGame2Content(ui::AssetSink& out);
// tile1 to tile3 and help.png of sequence game `game`; the help shows the taps' order, from
// the last block to appear when `reverse`.
void paintSequenceGame(ui::AssetSink& out, int game, ui::Rgb block, bool reverse);

}  // namespace contentgen::braintraining

// Art, sounds and data of the three mini-games: the 4096 puzzle's board, tiles, buttons and
// dialogs; True or False's quiz screen; the jigsaw's piece outlines; an icon for each.
#pragma once

#include "tools/contentgen/common/Context.h"
#include "tools/contentgen/ui/AssetSink.h"

namespace contentgen::minigames {

void generateMiniGameContent(Context& ctx);

void paintJigsawPieces(ui::AssetSink& out);
void paintPuzzle4096Art(ui::AssetSink& out);
void paintTrueOrFalseArt(ui::AssetSink& out);
void paintMiniGameIcons(ui::AssetSink& out);
bool generateMiniGameSounds(ui::AssetSink& out);

}  // namespace contentgen::minigames

// One symbol a button of "Pair Them Up" can show: a number, a letter or a numbered picture,
// and whether it is the board's one equal pair.
#pragma once

#include <string>
#include <vector>

namespace game8 {

enum TileKind { Number = 0, Letter = 1, Picture = 2 };

struct Tile {
    int tileKind = Number;
    std::string tileText;  // the letter of a Letter tile, empty otherwise
    int tileNumber = 0;    // 1 to 9 for Number and Picture tiles
    bool paired = false;
};

// The three pools, made on first use and kept for the process: 26 letters, 9 numbers and
// 9 pictures.
const std::vector<Tile>& letterTiles();
const std::vector<Tile>& numberTiles();
const std::vector<Tile>& pictureTiles();

}  // namespace game8

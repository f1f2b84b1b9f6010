// The tile pools of "Pair Them Up".
#include "braintraining/game8/Tile.h"

namespace game8 {

namespace {

// Tiles 1 to 9 of one kind. For pictures the number becomes part of the file name in
// PlayLayer::addTile.
std::vector<Tile> numbered(TileKind kind) {
    std::vector<Tile> tiles;
    for (int n = 1; n <= 9; ++n)
        tiles.push_back(Tile{kind, "", n, false});
    return tiles;
}

}  // namespace

const std::vector<Tile>& letterTiles() {
    // The lambda runs once, on the first call. Callers share this one constant vector and must
    // copy it before shuffling or marking tiles.
    static const std::vector<Tile> tiles = [] {
        std::vector<Tile> letters;
        for (char c = 'A'; c <= 'Z'; ++c)
            letters.push_back(Tile{Letter, std::string(1, c), 0, false});
        return letters;
    }();
    return tiles;
}

const std::vector<Tile>& numberTiles() {
    static const std::vector<Tile> tiles = numbered(Number);
    return tiles;
}

const std::vector<Tile>& pictureTiles() {
    static const std::vector<Tile> tiles = numbered(Picture);
    return tiles;
}

}  // namespace game8

// The jigsaw board: cuts a level picture into a grid of interlocking pieces with random edges,
// scatters them on an ellipse and knows when every piece is joined to all of its neighbours.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Node.h"

namespace jigsaw {

class GameScene;
class Puzzle;

class Board : public engine::Node {
public:
    static constexpr int kMaxColumns = 12;
    static constexpr int kMaxRows = 8;
    static constexpr int kColumns = 4;
    static constexpr int kRows = 6;
    // Edge codes, one character per edge (top, right, bottom, left): '0' socket, '1' knob,
    // '2' flat border. A code's place here is the number in its piece image names.
    static const std::array<const char*, 64> edgeCodes;

    static Board* create(GameScene* owner);
    bool init(GameScene* owner);

    // Cuts new edges, then builds the pieces: cutEdges followed by buildPieces.
    void loadLevel(int levelNumber);
    // Draws a new random edge code for every cell; the pieces already built stay as they are.
    void cutEdges();
    // The piece pictures the current edge codes need ('p', 's' and 'x' of each distinct code),
    // each once.
    std::vector<std::string> pieceFiles() const;
    // Builds the pieces of `levelNumber`'s picture from the current edge codes and scatters them.
    void buildPieces(int levelNumber);
    // The same a few pieces at a time: beginPieces takes the picture and draws where every
    // piece will lie (false without the picture); each buildNextPieces builds up to `count`
    // more, true once the board is complete (or given up, logged, with no pieces).
    bool beginPieces(int levelNumber);
    bool buildNextPieces(int count);
    bool isBuilding() const { return source != nullptr; }
    // "minigames/jigsaw/<letter>/<letter>-<N>.png" for the code's place N, empty for an unknown
    // code.
    static std::string getFile(const std::string& code, char letter);
    bool solved() const { return solvedFlag; }
    void checkSolved();
    void clear();
    void clearPositionized();
    void clearTryconnected();
    void clearZordered();
    void setTouchEnabled(bool enabled);

    int getLevel() const { return level; }
    int getColumns() const { return columns; }
    int getRows() const { return rows; }
    int getPieceSize() const { return pieceSize; }
    int getTabSize() const { return tabSize; }
    float getPieceScale() const { return pieceScale; }
    Puzzle* getPiece(int column, int row) const;
    const std::string& getCode(int column, int row) const;
    std::vector<Puzzle*> allPieces() const;

private:
    GameScene* scene = nullptr;  // not retained
    int level = 1;
    int columns = kColumns;
    int rows = kRows;
    int pieceSize = 201;
    int tabSize = 67;
    float pieceScale = 1.0f / 1.34f;
    std::array<std::array<std::string, kMaxRows>, kMaxColumns> codes;
    std::array<std::array<Puzzle*, kMaxRows>, kMaxColumns> pieces = {};
    bool solvedFlag = false;
    engine::RefPtr<engine::Sprite> source;  // the picture the pieces are cut from, while building
    int built = 0;                          // pieces built so far, cell by cell
    std::vector<engine::Vec2> scatter;      // where each cell's piece lies once built
};

}  // namespace jigsaw

// Edge generation, cutting, scattering and the solved test of the jigsaw.
#include "minigames/jigsaw/Board.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"
#include "minigames/jigsaw/Puzzle.h"

using namespace engine;

namespace jigsaw {

// Works in two stages: cutEdges fills the grid of edge codes, then beginPieces loads the picture
// and draws the scatter places, and buildNextPieces makes the pieces from both. Cells are numbered
// column by column from the bottom left, and the build counter, the scatter list and allPieces
// share that order. `source` is held only during a build, so it also tells whether one is under
// way. Neighbours are linked at the very end, when every piece exists.
const std::array<const char*, 64> Board::edgeCodes = {
    "2002", "1022", "1002", "1012", "1122", "1102", "1112", "2200", "2210", "2000", "2010",
    "2012", "2100", "2110", "0220", "0200", "0210", "0020", "0000", "0010", "0120", "0100",
    "2102", "0110", "1220", "1200", "1210", "1020", "1000", "1010", "1120", "1100", "1110",
    "2112", "2201", "2211", "2001", "2011", "2101", "2111", "0221", "0201", "0211", "0021",
    "0022", "0001", "0011", "0121", "0101", "0111", "1221", "1201", "1211", "1021", "1001",
    "0002", "1011", "1121", "1101", "1111", "0012", "0122", "0102", "0112"};

namespace {

double unitRandom() {
    return static_cast<double>(lrand48()) / 2147483648.0;
}

// Gives '0' or '1' with equal chance; the flat '2' is set only by cutEdges on the border.
char randomEdge() {
    return static_cast<char>('0' + static_cast<int>(std::floor(2 * unitRandom())));
}

char complement(char edge) {
    return edge == '1' ? '0' : '1';
}

// getCode returns a reference, so a cell outside the grid needs a string that outlives the call.
const std::string kNoCode;

}  // namespace

Board* Board::create(GameScene* owner) {
    return createWith<Board>([&](Board* b) { return b->init(owner); });
}

bool Board::init(GameScene* owner) {
    if (!Node::init())
        return false;
    scene = owner;
    setContentSize(Size(1280, 800));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

std::string Board::getFile(const std::string& code, char letter) {
    for (size_t n = 0; n < edgeCodes.size(); ++n) {
        // The position in the table is the file number: code "2002" with letter 'p' gives
        // "minigames/jigsaw/p/p-0.png".
        if (code == edgeCodes[n]) {
            char path[64];
            std::snprintf(path, sizeof path, "minigames/jigsaw/%c/%c-%d.png", letter, letter,
                          static_cast<int>(n));
            return path;
        }
    }
    return "";
}

Puzzle* Board::getPiece(int column, int row) const {
    if (column < 0 || column >= columns || row < 0 || row >= rows)
        return nullptr;
    return pieces[static_cast<size_t>(column)][static_cast<size_t>(row)];
}

const std::string& Board::getCode(int column, int row) const {
    if (column < 0 || column >= columns || row < 0 || row >= rows)
        return kNoCode;
    return codes[static_cast<size_t>(column)][static_cast<size_t>(row)];
}

std::vector<Puzzle*> Board::allPieces() const {
    std::vector<Puzzle*> out;
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            if (Puzzle* p = getPiece(c, r))
                out.push_back(p);
        }
    }
    return out;
}

void Board::clear() {
    removeAllChildren();
    // The grid holds plain pointers, so they must be emptied along with the children or they would
    // point at removed pieces.
    for (auto& column : pieces)
        column.fill(nullptr);
    solvedFlag = false;
    source = nullptr;
    built = 0;
    scatter.clear();
}

void Board::loadLevel(int levelNumber) {
    cutEdges();
    buildPieces(levelNumber);
}

void Board::cutEdges() {
    columns = kColumns;
    rows = kRows;
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            std::string code = "0000";
            // The left edge must fit the right edge of the cell before it, which is already cut
            // because columns run left to right: a knob '1' there gives a socket '0' here.
            code[3] =
                c == 0 ? '2'
                       : complement(codes[static_cast<size_t>(c - 1)][static_cast<size_t>(r)][1]);
            code[1] = randomEdge();
            if (c == columns - 1)
                code[1] = '2';
            // The bottom edge answers the top edge of the cell below in the same way; row 0 is the
            // bottom row and gets the flat border.
            code[2] =
                r == 0 ? '2'
                       : complement(codes[static_cast<size_t>(c)][static_cast<size_t>(r - 1)][0]);
            code[0] = randomEdge();
            if (r == rows - 1)
                code[0] = '2';
            codes[static_cast<size_t>(c)][static_cast<size_t>(r)] = code;
        }
    }
}

std::vector<std::string> Board::pieceFiles() const {
    std::vector<std::string> files;
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            for (char letter : {'p', 's', 'x'}) {
                std::string file = getFile(getCode(c, r), letter);
                // Cells with equal codes share their pictures, so a file is listed once however
                // many pieces use it.
                if (!file.empty() && std::find(files.begin(), files.end(), file) == files.end())
                    files.push_back(std::move(file));
            }
        }
    }
    return files;
}

void Board::buildPieces(int levelNumber) {
    if (beginPieces(levelNumber))
        buildNextPieces(columns * rows);
}

bool Board::beginPieces(int levelNumber) {
    level = levelNumber;
    // Drops the old pieces and any unfinished build first; if the picture then fails to load, the
    // board stays empty.
    clear();
    pieceSize = 201;
    tabSize = 67;
    pieceScale = 1.0f / 1.34f;

    char file[64];
    std::snprintf(file, sizeof file, "levels/%d/background.jpg", level);
    Sprite* picture = Sprite::create(file);
    if (!picture) {
        ENGINE_LOG_ERROR("jigsaw: no picture %s", file);
        return false;
    }
    picture->setAnchorPoint(Vec2(0, 0));
    // The two axes stretch separately to cover the grid: 4 x 201 / 600 = 1.34 across and 6 x 201 /
    // 1024, about 1.18, up. A 600 by 1024 picture thus becomes 804 by 1206.
    picture->setScaleX(static_cast<float>(columns * pieceSize) / 600.0f);
    picture->setScaleY(static_cast<float>(rows * pieceSize) / 1024.0f);
    source = picture;

    // Where each piece lands on the ellipse, drawn now for the whole board: the pieces, cell by
    // cell, are shuffled into the ellipse's places, each with a little jitter.
    std::vector<size_t> order(static_cast<size_t>(columns * rows));
    for (size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    // Each entry swaps with one at or before it, itself included, which gives every order a
    // practically equal chance.
    for (size_t k = 1; k < order.size(); ++k)
        std::swap(order[k], order[static_cast<size_t>(lrand48()) % (k + 1)]);
    scatter.assign(order.size(), Vec2());
    float t = 0;
    bool lower = false;
    for (size_t cell : order) {
        // t walks along the ellipse in steps of 60 and turns round near the ends: 60, 120, 180,
        // 240, then 300 becomes 210 on the lower half, and on down to -210, where -270 becomes
        // -180 on the upper half.
        t += lower ? -60.0f : 60.0f;
        if (t >= 250) {
            t -= 90;
            lower = true;
        } else if (t <= -250) {
            t += 90;
            lower = false;
        }
        // Height on an ellipse with half axes 250 and 260, whose squares are 62500 and 67600: t =
        // 60 gives about 252.
        float h = std::sqrt(std::max(0.0f, (1 - t * t / 62500.0f) * 67600.0f));
        if (lower)
            h = -h;
        const float jitterX = static_cast<float>(50 * (2 * unitRandom() - 1));
        const float jitterY = static_cast<float>(50 * (2 * unitRandom() - 1));
        // Centred on (640, 350), with up to 50 points of jitter each way on both axes.
        scatter[cell] = Vec2(640 + t + jitterX, 350 + h + jitterY);
    }
    return true;
}

bool Board::buildNextPieces(int count) {
    // Without a source there is nothing left to build, so a caller looping until true also stops
    // after a finished or abandoned build.
    if (!source)
        return true;
    const int total = columns * rows;
    for (; count > 0 && built < total; --count, ++built) {
        // With 6 rows, piece 8 is column 1, row 2.
        const int c = built / rows, r = built % rows;
        Puzzle* piece = Puzzle::create(this, source.get(), getCode(c, r), c, r);
        if (!piece) {
            ENGINE_LOG_ERROR("jigsaw: piece %d,%d could not be made", c, r);
            // One failed piece abandons the board. clear also releases the source, so returning
            // true ends the caller's loop with isBuilding false.
            clear();
            return true;
        }
        pieces[static_cast<size_t>(c)][static_cast<size_t>(r)] = piece;
        piece->setPosition(scatter[static_cast<size_t>(built)]);
        addChild(piece);
    }
    // Linking waits for the last piece, because a cell's top and right neighbours are built after
    // it.
    if (built < total)
        return false;
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            Puzzle* piece = getPiece(c, r);
            // getPiece gives null beyond the grid, so border cells pass null for their outer
            // sides.
            piece->addNeighbour(getPiece(c, r + 1), Puzzle::Top);
            piece->addNeighbour(getPiece(c + 1, r), Puzzle::Right);
            piece->addNeighbour(getPiece(c, r - 1), Puzzle::Bottom);
            piece->addNeighbour(getPiece(c - 1, r), Puzzle::Left);
        }
    }
    // Releases the board's hold on the picture and makes isBuilding false.
    source = nullptr;
    return true;
}

void Board::checkSolved() {
    for (Puzzle* piece : allPieces()) {
        if (!piece->isSolved())
            return;
    }
    // An empty board passes the loop above without a check, so it must not count as solved. Once
    // set, the flag stays until clear.
    if (!allPieces().empty())
        solvedFlag = true;
}

void Board::clearPositionized() {
    for (Puzzle* p : allPieces())
        p->positionized = false;
}

void Board::clearTryconnected() {
    for (Puzzle* p : allPieces())
        p->tryconnected = false;
}

void Board::clearZordered() {
    for (Puzzle* p : allPieces())
        p->zordered = false;
}

void Board::setTouchEnabled(bool enabled) {
    for (Puzzle* p : allPieces())
        p->setEnabled(enabled);
}

}  // namespace jigsaw

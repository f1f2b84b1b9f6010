// One piece standing on a cell of the thief board: a manhole, a roadblock, a thief, a bag of
// money or one end of a teleport pair. A thief also knows how to look when he escapes or is
// caught.
#pragma once

#include <string>

#include "engine/nodes/Sprite.h"

namespace catchathief {

class Board;

class Shape : public engine::Sprite {
public:
    enum Type : int {
        kHole = 2,
        kStar = 3,
        kThief = 4,
        kTeleport = 5,
        kPandora = 7,
        kTeleportDone = 8,
    };

    static Shape* create(Board* board, int type, int cell, int partner);
    bool init(Board* owner, int kind, int at, int other);

    static std::string getTexurePath(int type);
    // Changes the kind of piece and its picture.
    void setType(int newType);

    bool isHole() const { return type == kHole; }
    bool isStar() const { return type == kStar; }
    bool isThief() const { return type == kThief; }
    bool isPandora() const { return type == kPandora; }
    bool isTeleport() const { return type == kTeleport; }
    bool isTeleportDone() const { return type == kTeleportDone; }

    void animateThiefWin();
    // Only the first call changes anything: a caught thief stays caught.
    void animateThiefLose();

    int type = 0;
    int cell = -1;
    int partner = -1;

    // ---- inspection: tests ----
    bool isCaught() const { return caught; }

private:
    using engine::Sprite::init;
    void showPicture(const std::string& path);

    Board* board = nullptr;  // not retained: the board owns its shapes
    bool caught = false;
};

}  // namespace catchathief

// An operator or the equals sign of the matches puzzle: fixed matches nobody can move.
#pragma once

#include "engine/scene/Node.h"

namespace matchespuzzle {

class Sign : public engine::Node {
public:
    // Null for a character that is none of '+', '-', '*', '/', '='.
    static Sign* create(char c);
    bool init(char c);
    bool addMatch(const engine::Vec2& point, float angle);

private:
    char sign = 0;
};

}  // namespace matchespuzzle

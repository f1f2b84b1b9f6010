// Where a hidden object may rest in a scene. A scene's painter offers supports of these kinds
// (a shelf top, the floor, a hook, the water line, open sky); the object name table says which
// kinds suit each object, so a cup stands on a table and a kite flies, never the other way.
#pragma once

#include <cstdint>

namespace contentgen {

enum class SupportKind : uint16_t {
    Shelf = 1u << 0,   // a shelf board or mantel: small things that stand
    Table = 1u << 1,   // a table, counter, bench or crate top: small and middling things
    Floor = 1u << 2,   // an indoor floor, deck or platform at its depth: things that stand
    Ground = 1u << 3,  // outdoor ground, grass, sand or snow at its depth
    Hook = 1u << 4,    // a peg, hook, nail or line: things that hang
    Wall = 1u << 5,    // a flat wall or board: things that are hung flat (a clock, a picture)
    Sill = 1u << 6,    // a window sill or ledge: small things
    Branch = 1u << 7,  // a tree branch or beam top: birds, fruit, small light things
    Water = 1u << 8,   // a water surface: what floats or swims
    Sky = 1u << 9,     // open sky: only what flies
};

using SupportMask = uint16_t;

constexpr SupportMask supportBit(SupportKind kind) {
    return static_cast<SupportMask>(kind);
}
constexpr bool suits(SupportMask mask, SupportKind kind) {
    return (mask & supportBit(kind)) != 0;
}

}  // namespace contentgen

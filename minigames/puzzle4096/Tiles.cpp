// Tile colours by value, from the pale small tiles to the dark tile of 4096 and above.
#include "minigames/puzzle4096/Tiles.h"

namespace puzzle4096 {

namespace {

constexpr engine::Color3B hex(unsigned rgb) {
    return engine::Color3B{static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                           static_cast<uint8_t>(rgb)};
}

}  // namespace

const std::array<TileColors, 12> colors = {{
    {hex(0x614e00), hex(0xeee4da)},
    {hex(0x614e00), hex(0xede0c8)},
    {hex(0xf9f6f2), hex(0xf2b179)},
    {hex(0xf9f6f2), hex(0xf59563)},
    {hex(0xf9f6f2), hex(0xf67c5f)},
    {hex(0xf9f6f2), hex(0xf65e3b)},
    {hex(0xf9f6f2), hex(0xedcf72)},
    {hex(0xf9f6f2), hex(0xedcc61)},
    {hex(0xf9f6f2), hex(0xedc850)},
    {hex(0xf9f6f2), hex(0xedc53f)},
    {hex(0xf9f6f2), hex(0xedc22e)},
    {hex(0xf9f6f2), hex(0x3c3a32)},
}};

int getIndex(int value) {
    if (value <= 0)
        return 0;
    if (value > 4096)
        value = 4096;
    int log = 0;
    while ((1 << (log + 1)) <= value)
        ++log;
    return log < 1 ? 0 : log - 1;
}

}  // namespace puzzle4096

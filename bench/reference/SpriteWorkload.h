// The sprite workload every side of the sprite benchmark draws: N sprites of one 32x32 picture
// moving across a 600x1024 frame, optionally turning and breathing in scale. Each side gets the
// same seeded movers, so all of them draw the same frames.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace bench {

constexpr int kFrameWidth = 600, kFrameHeight = 1024, kSpriteSize = 32;

struct Mover {
    float x, y, dx, dy;
    float degrees, turn;  // clockwise rotation and its change per frame
    float scale, grow;

    void step() {
        x += dx;
        y += dy;
        if (x < 0 || x > kFrameWidth - kSpriteSize)
            dx = -dx;
        if (y < 0 || y > kFrameHeight - kSpriteSize)
            dy = -dy;
    }
    void stepTurning() {
        step();
        degrees += turn;
        if (degrees >= 360)
            degrees -= 360;
        scale += grow;
        if (scale < 0.6f || scale > 1.4f)
            grow = -grow;
    }
};

inline std::vector<Mover> makeMovers(int n) {
    std::vector<Mover> m;
    m.reserve(size_t(n));
    uint32_t s = 12345;
    auto next = [&] {
        s = s * 1664525u + 1013904223u;
        return float(s >> 8) / float(1 << 24);
    };
    for (int i = 0; i < n; ++i) {
        Mover v{};
        v.x = next() * (kFrameWidth - kSpriteSize);
        v.y = next() * (kFrameHeight - kSpriteSize);
        v.dx = next() * 4 - 2;
        v.dy = next() * 4 - 2;
        v.degrees = next() * 360;
        v.turn = next() * 6 - 3;
        v.scale = 0.6f + next() * 0.8f;
        v.grow = next() * 0.02f - 0.01f;
        m.push_back(v);
    }
    return m;
}

// A soft-edged disc, premultiplied RGBA: enough coverage and blending to cost what a game
// sprite costs.
inline std::vector<uint8_t> spritePixels() {
    std::vector<uint8_t> px(kSpriteSize * kSpriteSize * 4);
    for (int y = 0; y < kSpriteSize; ++y)
        for (int x = 0; x < kSpriteSize; ++x) {
            const float d = std::sqrt(float((x - 16) * (x - 16) + (y - 16) * (y - 16)));
            const float a = d < 14 ? 1.0f : d < 16 ? (16 - d) / 2 : 0.0f;
            uint8_t* p = &px[size_t(y * kSpriteSize + x) * 4];
            p[0] = uint8_t(240 * a);
            p[1] = uint8_t(float(120 + y * 4) * a);
            p[2] = uint8_t(float(x * 6) * a);
            p[3] = uint8_t(255 * a);
        }
    return px;
}

}  // namespace bench

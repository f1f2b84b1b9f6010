// The plate that stands in for a button's or a menu item's missing picture, so that a control
// never vanishes with its art: a rounded, rimmed plate drawn into a small texture made in memory
// (no file to lose), which the nine-patch stretches to the size of the missing picture.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/nodes/NinePatchSprite.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

constexpr int kSide = 24;  // the middle third stretches: 8-pixel corners
constexpr float kRadius = 7;
constexpr float kRim = 2;

struct Rgb {
    float r, g, b;
};
constexpr Rgb kRimColour{46, 38, 30};
constexpr Rgb kTopFill{172, 152, 120};
constexpr Rgb kBottomFill{124, 106, 82};
constexpr Rgb kHighlight{222, 204, 166};

Rgb mix(const Rgb& a, const Rgb& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Signed distance from (x, y) to the plate's outline, negative inside.
float outlineDistance(float x, float y) {
    const float half = kSide / 2.0f;
    const float qx = std::fabs(x - half) - (half - kRadius);
    const float qy = std::fabs(y - half) - (half - kRadius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - kRadius;
}

}  // namespace

Texture2D* NinePatchSprite::placeholderTexture() {
    static Texture2D* plate = [] {
        std::vector<uint8_t> pixels(size_t(kSide) * kSide * 4, 0);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const float d = outlineDistance(float(x) + 0.5f, float(y) + 0.5f);
                const float alpha = std::clamp(0.5f - d, 0.0f, 1.0f);
                Rgb colour = mix(kTopFill, kBottomFill, float(y) / float(kSide - 1));
                if (y == int(kRim))
                    colour = kHighlight;  // light catching the top edge
                colour = mix(colour, kRimColour, std::clamp(d + kRim + 0.5f, 0.0f, 1.0f));
                uint8_t* p = &pixels[(size_t(y) * kSide + size_t(x)) * 4];
                p[0] = uint8_t(std::lround(colour.r * alpha));
                p[1] = uint8_t(std::lround(colour.g * alpha));
                p[2] = uint8_t(std::lround(colour.b * alpha));
                p[3] = uint8_t(std::lround(255 * alpha));
            }
        }
        Texture2D* made = Texture2D::createWithPremultipliedData(std::move(pixels), kSide, kSide);
        if (made) {
            made->setKeepsPixelData(true);  // made from memory: nothing to reload it from
            made->retain();                 // lives as long as the process
        }
        return made;
    }();
    return plate;
}

}  // namespace engine

// Light grid: per-cell colour multipliers, bilinear between cell centres.
#include "tools/contentgen/levels/LightMap.h"

#include <algorithm>
#include <cmath>

namespace contentgen {

namespace {
// The picture size the grid covers. With kCell at 8 the constructor makes 600 / 8 + 1 = 76 columns
// and 1024 / 8 + 1 = 129 rows, so samples lie on both edges of the picture.
constexpr int kW = 600, kH = 1024;
}

// Starts at 1.0 throughout, which leaves a picture unchanged. rgb_ is sized from cols_ and rows_,
// so those two must stay declared before it in the class.
LightMap::LightMap()
    : cols_(kW / kCell + 1),
      rows_(kH / kCell + 1),
      rgb_(static_cast<size_t>(cols_) * rows_ * 3, 1.0f) {}

void LightMap::fill(Colour ambient) {
    for (size_t i = 0; i < rgb_.size(); i += 3) {
        rgb_[i] = static_cast<float>(ambient.r);
        rgb_[i + 1] = static_cast<float>(ambient.g);
        rgb_[i + 2] = static_cast<float>(ambient.b);
    }
}

void LightMap::addPool(double cx, double cy, double radius, Colour colour, double strength,
                       double squash) {
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < cols_; ++c) {
            // Dividing dy by squash makes vertical distance count for more: at 0.5, a point 50
            // pixels below the centre counts as 100. The floor of 0.05 keeps a zero squash from
            // dividing by zero.
            const double dx = c * kCell - cx, dy = (r * kCell - cy) / std::max(0.05, squash);
            const double d = std::sqrt(dx * dx + dy * dy) / radius;
            if (d >= 1) {
                continue;
            }
            const double t = 1 - d;
            // Smoothstep of t, so the pool has no visible rim. Halfway out t is 0.5 and k is
            // strength x 0.25 x 2, half the full strength.
            const double k = strength * t * t * (3 - 2 * t);
            float* p = &rgb_[(static_cast<size_t>(r) * cols_ + c) * 3];
            p[0] += static_cast<float>(colour.r * k);
            p[1] += static_cast<float>(colour.g * k);
            p[2] += static_cast<float>(colour.b * k);
        }
    }
}

void LightMap::rampVertical(double y0, double y1, Colour top, Colour bottom) {
    for (int r = 0; r < rows_; ++r) {
        // t is held to 0..1, so rows beyond the ramp keep the end colours. The minimum span of 1
        // avoids a division by zero when y0 equals y1. The ramp multiplies, so pools added earlier
        // are dimmed by it and later ones are not.
        const double t = std::clamp((r * kCell - y0) / std::max(1.0, y1 - y0), 0.0, 1.0);
        const Colour k = mixColour(top, bottom, t);
        for (int c = 0; c < cols_; ++c) {
            float* p = &rgb_[(static_cast<size_t>(r) * cols_ + c) * 3];
            p[0] *= static_cast<float>(k.r);
            p[1] *= static_cast<float>(k.g);
            p[2] *= static_cast<float>(k.b);
        }
    }
}

void LightMap::rampHorizontal(double x0, double x1, Colour left, Colour right) {
    for (int c = 0; c < cols_; ++c) {
        const double t = std::clamp((c * kCell - x0) / std::max(1.0, x1 - x0), 0.0, 1.0);
        const Colour k = mixColour(left, right, t);
        for (int r = 0; r < rows_; ++r) {
            float* p = &rgb_[(static_cast<size_t>(r) * cols_ + c) * 3];
            p[0] *= static_cast<float>(k.r);
            p[1] *= static_cast<float>(k.g);
            p[2] *= static_cast<float>(k.b);
        }
    }
}

void LightMap::vignette(double strength) {
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < cols_; ++c) {
            const double dx = (c * kCell - kW / 2.0) / (kW / 2.0);
            const double dy = (r * kCell - kH / 2.0) / (kH / 2.0);
            // The horizontal term weighs more than the vertical: a side edge's middle reaches
            // about 0.90, the top's about 0.80. Corners come to about 1.20 and are cut to 1,
            // giving the full strength.
            const double d = std::min(1.0, std::sqrt(dx * dx * 0.9 + dy * dy * 0.7) / 1.05);
            const float k = static_cast<float>(1 - strength * std::pow(d, 2.4));
            float* p = &rgb_[(static_cast<size_t>(r) * cols_ + c) * 3];
            p[0] *= k;
            p[1] *= k;
            p[2] *= k;
        }
    }
}

Colour LightMap::at(double x, double y) const {
    // Stopping just short of the last column keeps c + 1 inside the grid: 74.999 gives c = 74 and
    // reads 74 and 75.
    const double fx = std::clamp(x / kCell, 0.0, cols_ - 1.001);
    const double fy = std::clamp(y / kCell, 0.0, rows_ - 1.001);
    const int c = static_cast<int>(fx), r = static_cast<int>(fy);
    const double tx = fx - c, ty = fy - r;
    Colour out;
    double* channels[3] = {&out.r, &out.g, &out.b};
    for (int k = 0; k < 3; ++k) {
        auto v = [&](int rr, int cc) {
            return static_cast<double>(rgb_[(static_cast<size_t>(rr) * cols_ + cc) * 3 + k]);
        };
        const double top = v(r, c) + (v(r, c + 1) - v(r, c)) * tx;
        const double low = v(r + 1, c) + (v(r + 1, c + 1) - v(r + 1, c)) * tx;
        *channels[k] = top + (low - top) * ty;
    }
    return out;
}

void LightMap::apply(Canvas& canvas) const {
    // The rows are read and written directly below, so flush() has to come before the loop and
    // markDirty() after it.
    canvas.flush();
    const int w = std::min(kW, canvas.width()), h = std::min(kH, canvas.height());
    for (int y = 0; y < h; ++y) {
        uint32_t* row = canvas.row(y);
        const double fy = std::min(static_cast<double>(y) / kCell, rows_ - 1.001);
        const int r = static_cast<int>(fy);
        const double ty = fy - r;
        for (int x = 0; x < w; ++x) {
            const double fx = std::min(static_cast<double>(x) / kCell, cols_ - 1.001);
            const int c = static_cast<int>(fx);
            const double tx = fx - c;
            const uint32_t p = row[x];
            uint32_t out = p & 0xFF000000u;
            for (int k = 0; k < 3; ++k) {
                auto v = [&](int rr, int cc) {
                    return rgb_[(static_cast<size_t>(rr) * cols_ + cc) * 3 +
                                static_cast<size_t>(k)];
                };
                const double top = v(r, c) + (v(r, c + 1) - v(r, c)) * tx;
                const double low = v(r + 1, c) + (v(r + 1, c + 1) - v(r + 1, c)) * tx;
                const double m = top + (low - top) * ty;
                const int shift = 16 - 8 * k;
                const double value = ((p >> shift) & 0xFFu) * m;
                // Premultiplied: a channel never exceeds alpha.
                const double limit = (p >> 24) & 0xFFu;
                // With alpha 128, a channel of 100 under a multiplier of 1.5 would be 150 and is
                // cut to 128. Adding 0.5 rounds to nearest and cannot carry into the next channel,
                // as 255.5 truncates to 255.
                out |= static_cast<uint32_t>(std::clamp(value, 0.0, limit) + 0.5) << shift;
            }
            row[x] = out;
        }
    }
    canvas.markDirty();
}

}  // namespace contentgen

// Flatness and likeness of scenes.
#include "tools/contentgen/levels/SceneMeasures.h"

#include <algorithm>
#include <cmath>

namespace contentgen {

namespace {

// Reduces pictures to grey levels and scores them. flatShare mixes the foreground over the
// background and counts the tiles with hardly any change between neighbouring pixels. sceneThumb
// averages the background alone into a coarse grid, and sceneSimilarity correlates two such grids
// under small shifts and mirroring. Nothing is kept between calls, and an invalid background gives
// zeros instead of an error.
double luma(const uint8_t* p) {
    return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
}

}  // namespace

double flatShare(const RgbaImage& background, const RgbaImage& foreground, int visibleBottom) {
    if (!background.valid()) {
        return 0;
    }
    const int w = background.width, h = background.height;
    std::vector<double> l(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * w + x;
            double v = luma(&background.pixels[i * 4]);
            // A foreground of another size is ignored, since index i would then point at a
            // different place in it. Where its alpha is 0 the background's grey stays as it was.
            if (foreground.valid() && foreground.width == w && foreground.height == h) {
                const uint8_t* f = &foreground.pixels[i * 4];
                const double a = f[3] / 255.0;
                v = v * (1 - a) + luma(f) * a;
            }
            l[i] = v;
        }
    }
    constexpr int kTileW = 24, kTileH = 32;
    int tiles = 0, flat = 0;
    // Only whole tiles count. With the default bottom of 932, 29 rows of 32 pixels fit and end at
    // 928, so the last 4 pixel rows are not measured.
    for (int ty = 0; ty + kTileH <= std::min(h, visibleBottom); ty += kTileH) {
        for (int tx = 0; tx + kTileW <= w; tx += kTileW) {
            double sum = 0;
            int n = 0;
            // Stopping one short of the tile's edge keeps i + 1 and i + w inside the tile, and so
            // inside the picture. Each tile sums 31 * 23 * 2 = 1426 differences.
            for (int y = ty; y < ty + kTileH - 1; ++y) {
                for (int x = tx; x < tx + kTileW - 1; ++x) {
                    const size_t i = static_cast<size_t>(y) * w + x;
                    sum += std::fabs(l[i + 1] - l[i]) + std::fabs(l[i + w] - l[i]);
                    n += 2;
                }
            }
            ++tiles;
            flat += sum / n < kFlatDetail;
        }
    }
    return tiles ? static_cast<double>(flat) / tiles : 0;
}

SceneThumb sceneThumb(const RgbaImage& background) {
    SceneThumb t;
    // The grid has its full size even for an invalid picture, so the result can still be compared.
    t.cells.assign(static_cast<size_t>(kThumbCols) * kThumbRows, 0);
    if (!background.valid()) {
        return t;
    }
    // Whole-number division drops the remainder: a height of 1024 gives 51-pixel blocks that end
    // at 1020.
    const int bw = background.width / kThumbCols, bh = background.height / kThumbRows;
    for (int r = 0; r < kThumbRows; ++r) {
        for (int c = 0; c < kThumbCols; ++c) {
            double sum = 0;
            for (int y = r * bh; y < (r + 1) * bh; ++y) {
                for (int x = c * bw; x < (c + 1) * bw; ++x) {
                    sum += luma(
                        &background.pixels[(static_cast<size_t>(y) * background.width + x) * 4]);
                }
            }
            t.cells[static_cast<size_t>(r) * kThumbCols + c] = sum / (bw * bh);
        }
    }
    return t;
}

double sceneSimilarity(const SceneThumb& a, const SceneThumb& b) {
    if (a.cells.size() != b.cells.size() || a.cells.empty()) {
        return 0;
    }
    double best = -1;
    for (int mirrored = 0; mirrored < 2; ++mirrored) {
        // A shift of one row leaves 19 overlapping rows, or 228 pairs, and the means are taken
        // over those pairs alone.
        for (int dy = -1; dy <= 1; ++dy) {
            std::vector<double> u, v;
            for (int r = 0; r < kThumbRows; ++r) {
                const int rb = r + dy;
                if (rb < 0 || rb >= kThumbRows) {
                    continue;
                }
                for (int c = 0; c < kThumbCols; ++c) {
                    const int cb = mirrored ? kThumbCols - 1 - c : c;
                    u.push_back(a.cells[static_cast<size_t>(r) * kThumbCols + c]);
                    v.push_back(b.cells[static_cast<size_t>(rb) * kThumbCols + cb]);
                }
            }
            double mu = 0, mv = 0;
            for (size_t i = 0; i < u.size(); ++i) {
                mu += u[i];
                mv += v[i];
            }
            mu /= static_cast<double>(u.size());
            mv /= static_cast<double>(v.size());
            double s = 0, qu = 0, qv = 0;
            for (size_t i = 0; i < u.size(); ++i) {
                s += (u[i] - mu) * (v[i] - mv);
                qu += (u[i] - mu) * (u[i] - mu);
                qv += (v[i] - mv) * (v[i] - mv);
            }
            // A grid of one single grey has no spread, so it scores 0 here instead of dividing by
            // zero.
            best = std::max(best, qu > 0 && qv > 0 ? s / std::sqrt(qu * qv) : 0.0);
        }
    }
    return best;
}

}  // namespace contentgen

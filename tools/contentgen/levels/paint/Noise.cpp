// Tileable value noise: random values on a lattice that wraps around the tile, blended with a
// quintic curve, summed over octaves.
#include "tools/contentgen/levels/paint/Noise.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace contentgen::paint {

namespace {

constexpr int kTile = 256;

uint32_t mix(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

double lattice(int x, int y, uint32_t seed) {
    return mix(static_cast<uint32_t>(x) * 0x9E3779B1U ^ mix(static_cast<uint32_t>(y) + seed)) *
               (2.0 / 4294967296.0) -
           1.0;
}

double fade(double t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

// Value noise whose lattice repeats every `period` cells (0: never).
double valueNoise(double x, double y, uint32_t seed, int period) {
    const double fx = std::floor(x), fy = std::floor(y);
    int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    int x1 = x0 + 1, y1 = y0 + 1;
    if (period > 0) {
        auto wrap = [period](int v) { return ((v % period) + period) % period; };
        x0 = wrap(x0), x1 = wrap(x1), y0 = wrap(y0), y1 = wrap(y1);
    }
    const double tx = fade(x - fx), ty = fade(y - fy);
    const double a = lattice(x0, y0, seed), b = lattice(x1, y0, seed);
    const double c = lattice(x0, y1, seed), d = lattice(x1, y1, seed);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

struct TileSpec {
    int firstOctave, lastOctave;  // lattice of 2^k cells across the tile
    double persistence;
    uint32_t seed;
};

cairo_surface_t* makeTile(const TileSpec& spec) {
    std::vector<double> v(static_cast<size_t>(kTile) * kTile, 0);
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            double sum = 0, amp = 1;
            for (int k = spec.firstOctave; k <= spec.lastOctave; ++k) {
                const int cells = 1 << k;
                sum += amp * valueNoise(x * cells / double(kTile), y * cells / double(kTile),
                                        spec.seed + static_cast<uint32_t>(k) * 101u, cells);
                amp *= spec.persistence;
            }
            v[static_cast<size_t>(y) * kTile + x] = sum;
        }
    }
    double mean = 0, var = 0;
    for (double s : v) {
        mean += s;
    }
    mean /= static_cast<double>(v.size());
    for (double s : v) {
        var += (s - mean) * (s - mean);
    }
    const double sd = std::sqrt(var / static_cast<double>(v.size()));
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kTile, kTile);
    unsigned char* data = cairo_image_surface_get_data(tile);
    const int stride = cairo_image_surface_get_stride(tile);
    for (int y = 0; y < kTile; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < kTile; ++x) {
            // About three standard deviations fill the grey range around the middle.
            const double g = 128 + 42 * (v[static_cast<size_t>(y) * kTile + x] - mean) / sd;
            const uint32_t q = static_cast<uint32_t>(std::clamp(g, 0.0, 255.0));
            row[x] = 0xFF000000u | (q << 16) | (q << 8) | q;
        }
    }
    cairo_surface_mark_dirty(tile);
    return tile;
}

cairo_surface_t* tileFor(Grain grain) {
    // Built once, shared read-only by every worker thread.
    static cairo_surface_t* const soft = makeTile({1, 6, 0.55, 11});
    static cairo_surface_t* const fine = makeTile({3, 6, 0.8, 23});
    static cairo_surface_t* const fibre = makeTile({2, 7, 0.75, 37});
    switch (grain) {
        case Grain::Soft:
            return soft;
        case Grain::Fine:
            return fine;
        case Grain::Fibre:
            return fibre;
    }
    return soft;
}

}  // namespace

cairo_pattern_t* noisePattern(Grain grain, double scale, double angle, double phaseX,
                              double phaseY) {
    cairo_pattern_t* p = cairo_pattern_create_for_surface(tileFor(grain));
    cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(p, CAIRO_FILTER_BILINEAR);
    cairo_matrix_t m;
    // Pattern space from user space: shift, turn, then stretch (fibres run along x).
    cairo_matrix_init_identity(&m);
    if (grain == Grain::Fibre) {
        cairo_matrix_scale(&m, 1.0 / (6 * scale), 1.0 / scale);
    } else {
        cairo_matrix_scale(&m, 1.0 / scale, 1.0 / scale);
    }
    cairo_matrix_rotate(&m, -angle);
    cairo_matrix_translate(&m, phaseX, phaseY);
    cairo_pattern_set_matrix(p, &m);
    return p;
}

void texture(cairo_t* cr, Grain grain, double strength, double scale, double angle, double phaseX,
             double phaseY) {
    // Broad cloudy mottling reads as stains and dirt beyond a few percent of value: it is kept
    // to less than half the strength the finer grains get.
    if (grain == Grain::Soft) {
        strength *= 0.4;
    }
    cairo_save(cr);
    cairo_clip(cr);
    cairo_pattern_t* p = noisePattern(grain, scale, angle, phaseX, phaseY);
    cairo_set_source(cr, p);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOFT_LIGHT);
    cairo_paint_with_alpha(cr, std::clamp(strength, 0.0, 1.0));
    // Soft light barely touches the darkest and lightest tones; a little hard light keeps the
    // grain there too (it darkens light tones and lifts dark ones about equally).
    cairo_set_operator(cr, CAIRO_OPERATOR_HARD_LIGHT);
    cairo_paint_with_alpha(cr, std::clamp(strength * 0.22, 0.0, 1.0));
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

double fractalNoise(double x, double y, int octaves, uint32_t seed) {
    double sum = 0, amp = 1, norm = 0;
    for (int k = 0; k < octaves; ++k) {
        sum += amp * valueNoise(x, y, seed + static_cast<uint32_t>(k) * 131u, 0);
        norm += amp;
        amp *= 0.5;
        x *= 2;
        y *= 2;
    }
    return sum / norm;
}

}  // namespace contentgen::paint

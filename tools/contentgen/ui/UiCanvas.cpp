// Cairo painting helpers for the UI pictures.
// Fonts come from the DejaVu TTF files through FreeType, so no font configuration is needed.
#include "tools/contentgen/ui/UiCanvas.h"

#include <cairo-ft.h>
#include <ft2build.h>

#include "tools/contentgen/common/Canvas.h"
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <map>
#include <mutex>
#include <vector>

namespace contentgen::ui {

namespace {

const char* fontFile(FontFace face) {
    switch (face) {
        case FontFace::Serif:
            return "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
        case FontFace::SerifBold:
            return "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
        case FontFace::Sans:
            return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        case FontFace::SansBold:
            return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
        case FontFace::Mono:
            return "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
        case FontFace::MonoBold:
            return "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";
    }
    // Reached only for a value outside the listed faces; a path is still returned, so FreeType is
    // never handed a null name.
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

// FreeType faces and their Cairo wrappers live for the whole run.
cairo_font_face_t* cairoFace(FontFace face) {
    // The lock covers the lookup as well as the loading, so two threads cannot open the same face
    // twice or change the map at once. The map keeps its reference to each face, and callers must
    // not destroy what they get.
    static std::mutex mutex;
    static FT_Library library = nullptr;
    static std::map<FontFace, cairo_font_face_t*> faces;
    std::lock_guard<std::mutex> lock(mutex);
    auto it = faces.find(face);
    if (it != faces.end())
        return it->second;
    if (!library && FT_Init_FreeType(&library) != 0)
        return nullptr;
    FT_Face ftFace = nullptr;
    if (FT_New_Face(library, fontFile(face), 0, &ftFace) != 0) {
        std::fprintf(stderr, "contentgen: cannot open font %s\n", fontFile(face));
        // The failure is stored too, so a missing font is reported once and later calls get null
        // from the map without trying the file again.
        faces[face] = nullptr;
        return nullptr;
    }
    // Cairo does not take over the FT_Face, which must outlive the wrapper; that is why it is not
    // released here.
    cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
    faces[face] = cf;
    return cf;
}

// A SplitMix64 generator: the same seed gives the same texture on every run. The constructor
// scrambles the seed, so small neighbouring seeds such as 1 and 2 start far apart. The order of
// the draws is part of the result, and an extra one shifts the rest of the picture.
struct Rng {
    uint64_t state;
    explicit Rng(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint64_t next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // The top 53 bits fill a double exactly, and dividing by 2^53 gives a value from 0 to just
    // under 1.
    double unit() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }
    double range(double a, double b) { return a + (b - a) * unit(); }
};

}  // namespace

// t is not limited: 0 gives a, 1 gives b, and values outside that range go past them.
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Up to 1 the factor scales towards black; above 1 its excess is the share of the way to white. A
// channel of 0.5 becomes 0.35 at 0.7 and 0.65 at 1.3, and a factor of 2 or more gives plain white.
Rgb shade(Rgb c, double factor) {
    if (factor <= 1.0)
        return {c.r * factor, c.g * factor, c.b * factor};
    return mix(c, {1, 1, 1}, std::min(1.0, factor - 1.0));
}

// 32-bit FNV-1a. Reading the bytes as unsigned keeps values above 127 from being sign-extended, so
// the seed does not depend on the platform's char type.
uint32_t hashSeed(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// The context is made from the surface, so surface_ has to be declared before cr_ in the class. A
// new image starts fully transparent.
UiCanvas::UiCanvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
}

UiCanvas::~UiCanvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// Adds the shape to the current path without painting it, so an older path has to be cleared
// first. The radius is cut to half the shorter side, so a 40 x 20 box with r = 12 uses 10 and its
// corners do not cross.
void UiCanvas::roundedRect(double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
}

void UiCanvas::star(double cx, double cy, double outer, double inner, int points, double rotation) {
    cairo_new_sub_path(cr_);
    for (int i = 0; i < points * 2; ++i) {
        // The corners alternate between the outer and inner radius at half the angle between
        // points, 36 degrees for five points. With no rotation the first one points straight up.
        double a = rotation - M_PI / 2 + i * M_PI / points;
        double r = (i % 2 == 0) ? outer : inner;
        if (i == 0)
            cairo_move_to(cr_, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr_, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr_);
}

void UiCanvas::setColor(Rgb c, double alpha) {
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, alpha);
}

// Fills between two heights and carries the end colours on beyond them. The path is kept, so a
// caller can outline it next, or must clear it before starting another shape.
void UiCanvas::fillVertical(double y0, double y1, Rgb top, Rgb bottom, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
    cairo_set_source(cr_, p);
    cairo_fill_preserve(cr_);
    cairo_pattern_destroy(p);
}

void UiCanvas::fillRadial(double cx, double cy, double r, Rgb inner, Rgb outer, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, alpha);
    cairo_set_source(cr_, p);
    cairo_fill_preserve(cr_);
    cairo_pattern_destroy(p);
}

// Paints planks inside the current path: base colour, broad bands, fine lines and then knots. The
// strokes use up that path, so a caller who needs the shape again must lay it again. An empty path
// has no area, so nothing shows.
void UiCanvas::woodGrain(Rgb base, uint32_t seed, bool horizontal) {
    Rng rng(seed);
    double x1, y1, x2, y2;
    cairo_fill_extents(cr_, &x1, &y1, &x2, &y2);
    cairo_save(cr_);
    // The clip holds the grain inside the shape, so the lines below may safely overshoot; the
    // restore at the end lifts it.
    cairo_clip_preserve(cr_);
    setColor(base);
    cairo_paint(cr_);
    // From here on the work is done along and across the grain; point turns those two distances
    // into x and y for either direction.
    const double span = horizontal ? (y2 - y1) : (x2 - x1);
    const double len = horizontal ? (x2 - x1) : (y2 - y1);
    auto point = [&](double along, double across, double* px, double* py) {
        *px = horizontal ? x1 + along : x1 + across;
        *py = horizontal ? y1 + across : y1 + along;
    };
    // Knots: the grain bends around them.
    struct Knot {
        double along, across, size;
    };
    std::vector<Knot> knots;
    // One knot for each full 30000 square pixels: a 200 x 150 board gets one and a small plaque
    // gets none.
    const int knotCount = static_cast<int>(len * span / 30000.0);
    // The braces fix the order of the three draws from left to right, which plain function
    // arguments would not.
    for (int k = 0; k < knotCount; ++k)
        knots.push_back({rng.range(0, len), rng.range(0, span), rng.range(3, 7)});
    // Adds up how far the knots push a line aside, away from each knot on either side. A knot of
    // size 5 moves a line beside it by up to 8 px, and the push fades over about 20 px in both
    // directions.
    auto bend = [&](double along, double across) {
        double off = 0;
        for (const Knot& k : knots) {
            double d = along - k.along, e = across - k.across;
            double fall = std::exp(-(d * d) / (2 * (k.size * 4) * (k.size * 4)));
            double side = e >= 0 ? 1 : -1;
            off += side * k.size * 1.6 * fall * std::exp(-std::fabs(e) / (k.size * 4));
        }
        return off;
    };
    // Broad soft bands of early and late wood.
    for (double across = 0; across < span;) {
        // Each band starts where the last one ended. The width is at least 4, so the loop always
        // moves on.
        double w = rng.range(4, 14);
        Rgb c = rng.unit() < 0.5 ? shade(base, 0.88) : shade(base, 1.08);
        setColor(c, 0.5);
        cairo_set_line_width(cr_, w);
        double wave = rng.range(0.002, 0.006), phase = rng.range(0, 6.28), amp = rng.range(1, 4);
        // One step beyond the length carries the band past the far edge, where the clip trims it.
        for (double t = 0; t <= len + 8; t += 8) {
            double px, py;
            point(t, across + w / 2 + amp * std::sin(t * wave + phase) + bend(t, across), &px, &py);
            t == 0 ? cairo_move_to(cr_, px, py) : cairo_line_to(cr_, px, py);
        }
        cairo_stroke(cr_);
        across += w;
    }
    // Fine grain lines.
    const int lines = std::max(6, static_cast<int>(span / 2.6));
    for (int i = 0; i < lines; ++i) {
        double across = rng.range(0, span);
        double amp = rng.range(0.3, 1.6), wave = rng.range(0.004, 0.014);
        double phase = rng.range(0, 6.28);
        bool dark = rng.unit() < 0.7;
        Rgb c = dark ? shade(base, rng.range(0.5, 0.8)) : shade(base, rng.range(1.08, 1.25));
        setColor(c, rng.range(0.2, 0.55));
        cairo_set_line_width(cr_, rng.range(0.5, 1.6));
        double start = rng.unit() < 0.3 ? rng.range(0, len * 0.6) : 0;
        double stop = rng.unit() < 0.3 ? rng.range(len * 0.4, len) : len;
        // A late start and an early stop can cross, since one may lie as far as 0.6 of the length
        // and the other as near as 0.4. For a length of 100, a start of 55 and a stop of 45 become
        // a line from 55 to 100.
        if (stop <= start)
            stop = len;
        for (double t = start; t <= stop; t += 5) {
            double px, py;
            point(t, across + amp * std::sin(t * wave + phase) + bend(t, across), &px, &py);
            // t is copied from start, so the exact comparison holds on the first step and begins a
            // new line there.
            t == start ? cairo_move_to(cr_, px, py) : cairo_line_to(cr_, px, py);
        }
        cairo_stroke(cr_);
    }
    for (const Knot& k : knots) {
        double px, py;
        point(k.along, k.across, &px, &py);
        // The rings go from the largest, about 1.01 times the size, to the filled core at 0.35,
        // stretched 1.9 times along the grain. The scale is undone before the stroke so the line
        // keeps an even width.
        for (int ring = 3; ring >= 0; --ring) {
            cairo_save(cr_);
            cairo_translate(cr_, px, py);
            if (horizontal)
                cairo_scale(cr_, 1.9, 1.0);
            else
                cairo_scale(cr_, 1.0, 1.9);
            cairo_arc(cr_, 0, 0, k.size * (0.35 + ring * 0.22), 0, 2 * M_PI);
            cairo_restore(cr_);
            setColor(shade(base, 0.45 + ring * 0.1), ring == 0 ? 0.8 : 0.35);
            if (ring == 0) {
                cairo_fill(cr_);
            } else {
                cairo_set_line_width(cr_, 0.9);
                cairo_stroke(cr_);
            }
        }
    }
    cairo_restore(cr_);
}

// Paints aged paper inside the current path. It only uses cairo_paint under a clip, so, unlike
// woodGrain, it leaves the caller's path in place.
void UiCanvas::parchment(Rgb base, uint32_t seed) {
    Rng rng(seed);
    double x1, y1, x2, y2;
    cairo_fill_extents(cr_, &x1, &y1, &x2, &y2);
    cairo_save(cr_);
    cairo_clip_preserve(cr_);
    setColor(base);
    cairo_paint(cr_);
    // The number of blots follows the area, plus 8 so that small pieces get some too: 150 x 150
    // gives 25 + 8 = 33.
    int blots = static_cast<int>((x2 - x1) * (y2 - y1) / 900.0) + 8;
    for (int i = 0; i < blots; ++i) {
        double cx = rng.range(x1, x2), cy = rng.range(y1, y2), r = rng.range(6, 40);
        Rgb c = rng.unit() < 0.5 ? shade(base, 0.88) : shade(base, 1.08);
        cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
        cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.35);
        cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0.0);
        cairo_set_source(cr_, p);
        cairo_paint(cr_);
        cairo_pattern_destroy(p);
    }
    // Darkened, burnt-looking edges.
    double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    // The radius reaches the corners. On a 150 px square it is about 106, so the paper is
    // untouched within 58 px of the centre, about 19 percent darkened at the middle of a side and
    // 55 percent at the corners.
    double r = std::hypot(x2 - x1, y2 - y1) / 2;
    cairo_pattern_t* v = cairo_pattern_create_radial(cx, cy, r * 0.55, cx, cy, r);
    Rgb edge = shade(base, 0.62);
    cairo_pattern_add_color_stop_rgba(v, 0, edge.r, edge.g, edge.b, 0.0);
    cairo_pattern_add_color_stop_rgba(v, 1, edge.r, edge.g, edge.b, 0.55);
    cairo_set_source(cr_, v);
    cairo_paint(cr_);
    cairo_pattern_destroy(v);
    cairo_restore(cr_);
}

// Lays a white sheen over the current path, strongest at y0 and gone at y1. The fill uses up the
// path, so it must be laid again for further work.
void UiCanvas::gloss(double y0, double y1, double alpha) {
    cairo_save(cr_);
    cairo_clip_preserve(cr_);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr_, p);
    cairo_rectangle(cr_, 0, y0, width_, y1 - y0);
    cairo_fill(cr_);
    cairo_pattern_destroy(p);
    cairo_restore(cr_);
}

// Puts a blurred, shifted shadow under everything painted so far. It needs an untransformed,
// unclipped context, and the shadow is cut off at the image edge, so shapes need some margin.
void UiCanvas::dropShadow(double dx, double dy, int radius, double alpha) {
    cairo_surface_flush(surface_);
    Canvas blurred(width_, height_);
    cairo_set_source_surface(blurred.cr(), surface_, 0, 0);
    cairo_paint(blurred.cr());
    blurred.blur(radius);
    blurred.flush();

    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    cairo_t* c = cairo_create(copy);
    cairo_set_source_rgba(c, 0.08, 0.04, 0.02, alpha);
    // A mask uses only the blurred copy's alpha, so the shadow is one dark brown whatever colours
    // the picture has.
    cairo_mask_surface(c, blurred.surface(), dx, dy);
    cairo_set_source_surface(c, surface_, 0, 0);
    cairo_paint(c);
    cairo_destroy(c);

    cairo_save(cr_);
    // SOURCE replaces the old pixels. Painting over them instead would add the picture to itself
    // and thicken its soft edges.
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr_, copy, 0, 0);
    cairo_paint(cr_);
    cairo_restore(cr_);
    cairo_surface_destroy(copy);
}

// Gives the advance width, which includes the space around the letters, or 0 when the font cannot
// be opened.
double UiCanvas::textWidth(const std::string& utf8, double size, FontFace face) {
    cairo_font_face_t* f = cairoFace(face);
    if (!f)
        return 0;
    cairo_save(cr_);
    cairo_set_font_face(cr_, f);
    cairo_set_font_size(cr_, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr_, utf8.c_str(), &ext);
    cairo_restore(cr_);
    return ext.x_advance;
}

void UiCanvas::text(const std::string& utf8, double cx, double cy, double size, FontFace face,
                    Rgb fill, double outline, Rgb outlineColor, double shadow) {
    cairo_font_face_t* f = cairoFace(face);
    if (!f)
        return;
    cairo_save(cr_);
    cairo_set_font_face(cr_, f);
    cairo_set_font_size(cr_, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr_, utf8.c_str(), &ext);
    double x = cx - ext.x_advance / 2;
    // The ink, not the baseline, is centred on cy. Ink 40 px tall that starts 38 px above the
    // baseline puts the baseline at cy + 18, so words with and without descenders sit differently.
    double y = cy - (ext.y_bearing + ext.height / 2);
    cairo_new_path(cr_);
    if (shadow > 0) {
        cairo_move_to(cr_, x + shadow * 0.6, y + shadow);
        cairo_text_path(cr_, utf8.c_str());
        cairo_set_source_rgba(cr_, 0, 0, 0, 0.45);
        cairo_fill(cr_);
    }
    cairo_move_to(cr_, x, y);
    cairo_text_path(cr_, utf8.c_str());
    if (outline > 0) {
        setColor(outlineColor);
        // Half of a stroke falls inside the letter, where the fill covers it, so the width is
        // doubled to show the full outline outside.
        cairo_set_line_width(cr_, outline * 2);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr_);
    }
    // The lighter tone starts at the top of the ink and reaches the plain fill at the baseline;
    // descenders keep the plain fill.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y + ext.y_bearing, 0, y);
    Rgb top = shade(fill, 1.25);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, fill.r, fill.g, fill.b);
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    cairo_pattern_destroy(p);
    cairo_restore(cr_);
}

// Scales the four bytes of each pixel alike, because ARGB32 stores colours already multiplied by
// alpha; changing alpha alone would leave invalid pixels. factor must stay within 0 to 1 for the
// result to fit a byte.
void UiCanvas::multiplyAlpha(double factor) {
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_ * 4; ++x)
            data[y * stride + x] = static_cast<unsigned char>(data[y * stride + x] * factor);
    // Cairo has to be told that the bytes were changed behind its back, just as the flush was
    // needed before they were read.
    cairo_surface_mark_dirty(surface_);
}

void UiCanvas::desaturate(double amount) {
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            unsigned char* p = data + y * stride + x * 4;
            // On a little-endian machine the bytes are blue, green, red and alpha, hence the order
            // of the weights. They add up to 1, so the grey cannot exceed alpha. Opaque pure red
            // at amount 1 becomes 76 in all three colours.
            double grey = 0.114 * p[0] + 0.587 * p[1] + 0.299 * p[2];
            for (int k = 0; k < 3; ++k)
                p[k] = static_cast<unsigned char>(p[k] + (grey - p[k]) * amount);
        }
    }
    cairo_surface_mark_dirty(surface_);
}

}  // namespace contentgen::ui

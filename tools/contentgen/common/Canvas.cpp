// Cairo surface ownership and pixel helpers.
#include "tools/contentgen/common/Canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace contentgen {

// Keeps a Cairo image surface and its context as one movable owner, with shape, gradient and pixel
// work on top. Shape methods add to the context's current path and the fill methods consume it
// unless asked to preserve it. Pixel methods read the surface's memory, so they flush pending
// drawing first, and blur marks the surface dirty after writing. When no usable surface is
// obtained both handles stay null, so check valid() before drawing. The colour helpers at the top
// are plain arithmetic and touch no canvas.
Colour mixColour(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// Up to 1 the components are multiplied; above 1 they move towards white by the excess. A
// component of 0.5 becomes 0.25 at factor 0.5 and 0.675 at 1.35, and from 2 on the result is
// white. Alpha is kept.
Colour scaleColour(Colour c, double factor) {
    if (factor <= 1.0) {
        return {c.r * factor, c.g * factor, c.b * factor, c.a};
    }
    double t = std::min(1.0, factor - 1.0);
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

Canvas::Canvas(int width, int height) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo reports failure through an error surface rather than null, and that object still has
    // to be destroyed. The members then keep their null and zero defaults.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return;
    }
    surface_ = s;
    cr_ = cairo_create(s);
    width_ = width;
    height_ = height;
}

// Ownership passes even when the surface is rejected, so the caller must not destroy it
// afterwards. Null is accepted and gives an invalid canvas.
Canvas::Canvas(cairo_surface_t* adopted) {
    if (!adopted || cairo_surface_status(adopted) != CAIRO_STATUS_SUCCESS) {
        if (adopted) {
            cairo_surface_destroy(adopted);
        }
        return;
    }
    surface_ = adopted;
    cr_ = cairo_create(adopted);
    width_ = cairo_image_surface_get_width(adopted);
    height_ = cairo_image_surface_get_height(adopted);
}

Canvas::~Canvas() {
    release();
}

Canvas::Canvas(Canvas&& other) noexcept
    : surface_(other.surface_), cr_(other.cr_), width_(other.width_), height_(other.height_) {
    // Emptying the source stops its destructor from releasing the handles a second time.
    other.surface_ = nullptr;
    other.cr_ = nullptr;
    other.width_ = other.height_ = 0;
}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
    // Without this test, self-assignment would release the very handles it is about to copy.
    if (this != &other) {
        release();
        surface_ = other.surface_;
        cr_ = other.cr_;
        width_ = other.width_;
        height_ = other.height_;
        other.surface_ = nullptr;
        other.cr_ = nullptr;
        other.width_ = other.height_ = 0;
    }
    return *this;
}

// Nulls the handles so a second call does nothing. The size is left alone, as move assignment
// overwrites it.
void Canvas::release() {
    if (cr_) {
        cairo_destroy(cr_);
    }
    if (surface_) {
        cairo_surface_destroy(surface_);
    }
    cr_ = nullptr;
    surface_ = nullptr;
}

uint32_t* Canvas::row(int y) const {
    unsigned char* data = cairo_image_surface_get_data(surface_);
    // The stride is in bytes and may exceed width x 4, so rows are found on the byte pointer
    // before the cast. `y` is not range-checked.
    return reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) *
                                                  cairo_image_surface_get_stride(surface_));
}

void Canvas::setColour(Colour c) const {
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
}

void Canvas::clear() const {
    cairo_save(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

void Canvas::roundedRect(double x, double y, double w, double h, double r) const {
    // Limits the radius to half the shorter side so the corner arcs cannot overlap: a 100 x 20 box
    // with r = 30 gets 10, which makes half-round ends.
    r = std::min(r, std::min(w, h) / 2);
    // Starts a new sub-path so that Cairo does not join an earlier point to the first arc.
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
}

void Canvas::ellipse(double cx, double cy, double rx, double ry) const {
    // A zero scale would put the context into a lasting error state, so an empty ellipse adds no
    // path.
    if (rx <= 0 || ry <= 0) {
        return;
    }
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    // Restoring here keeps the path but undoes the scaling, so a later stroke has an even width.
    cairo_restore(cr_);
}

void Canvas::fillVertical(double y0, double y1, Colour top, Colour bottom, bool preserve) const {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr_, p);
    preserve ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
    // The context holds its own reference while the pattern is its source, so this only drops
    // ours.
    cairo_pattern_destroy(p);
}

void Canvas::fillRadial(double cx, double cy, double r, Colour inner, Colour outer,
                        bool preserve) const {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr_, p);
    preserve ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
    cairo_pattern_destroy(p);
}

// Runs a sliding average over rows and then columns, three times over. It works on premultiplied
// values, so the hidden colour of transparent pixels cannot bleed into the result.
void Canvas::blur(int radius) {
    if (radius < 1 || !surface_) {
        return;
    }
    flush();
    const int w = width_, h = height_;
    std::vector<uint32_t> tmp(static_cast<size_t>(std::max(w, h)));
    auto pass = [&](uint32_t* line, int n, int step) {
        // Running sums per channel over a window of 2r+1, clamped at the edges.
        for (int i = 0; i < n; ++i) {
            // The line is copied first because results are written in place while the window still
            // needs the old values.
            tmp[i] = line[static_cast<size_t>(i) * step];
        }
        uint32_t sum[4] = {0, 0, 0, 0};
        const int window = 2 * radius + 1;
        auto at = [&](int i) { return tmp[std::clamp(i, 0, n - 1)]; };
        // Primes the sums for pixel 0. With clamping, the first pixel counts radius + 1 times.
        for (int i = -radius; i <= radius; ++i) {
            uint32_t p = at(i);
            for (int c = 0; c < 4; ++c) {
                sum[c] += (p >> (8 * c)) & 0xFFu;
            }
        }
        for (int i = 0; i < n; ++i) {
            uint32_t out = 0;
            for (int c = 0; c < 4; ++c) {
                // Half the window is added to round to nearest: with radius 1, a sum of 500 gives
                // 501 / 3 = 167. An average of bytes stays within 255, so no channel spills into
                // the next.
                out |= ((sum[c] + window / 2) / window) << (8 * c);
            }
            line[static_cast<size_t>(i) * step] = out;
            // Moving from i to i + 1 takes in one pixel on the right and drops one on the left, so
            // the cost per pixel does not grow with the radius.
            uint32_t add = at(i + radius + 1), sub = at(i - radius);
            for (int c = 0; c < 4; ++c) {
                sum[c] += (add >> (8 * c)) & 0xFFu;
                sum[c] -= (sub >> (8 * c)) & 0xFFu;
            }
        }
    };
    const int strideWords = cairo_image_surface_get_stride(surface_) / 4;
    for (int k = 0; k < 3; ++k) {
        for (int y = 0; y < h; ++y) {
            pass(row(y), w, 1);
        }
        for (int x = 0; x < w; ++x) {
            pass(row(0) + x, h, strideWords);
        }
    }
    markDirty();
}

bool Canvas::visibleBounds(int threshold, int* x0, int* y0, int* x1, int* y1) const {
    flush();
    // The minimums start beyond the last pixel and the maximums at -1, so maxX is still negative
    // if nothing passes the threshold; the outputs are then left unset. On success x1 and y1 are
    // exclusive: visible columns 3 to 7 give 3 and 8.
    int minX = width_, minY = height_, maxX = -1, maxY = -1;
    for (int y = 0; y < height_; ++y) {
        const uint32_t* r = row(y);
        for (int x = 0; x < width_; ++x) {
            if (static_cast<int>(r[x] >> 24) > threshold) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    if (maxX < 0) {
        return false;
    }
    *x0 = minX;
    *y0 = minY;
    *x1 = maxX + 1;
    *y1 = maxY + 1;
    return true;
}

Canvas Canvas::crop(int x, int y, int w, int h) const {
    Canvas out(w, h);
    if (!out.valid()) {
        return out;
    }
    flush();
    // The offset brings the source pixel (x, y) to the new origin; parts of the rectangle outside
    // this canvas come out transparent.
    cairo_set_source_surface(out.cr(), surface_, -x, -y);
    // SOURCE copies alpha as it is, and OVER is put back so later drawing on the result blends
    // normally.
    cairo_set_operator(out.cr(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(out.cr());
    cairo_set_operator(out.cr(), CAIRO_OPERATOR_OVER);
    out.flush();
    return out;
}

}  // namespace contentgen

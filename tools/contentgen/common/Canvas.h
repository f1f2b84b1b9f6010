// Owning wrapper of a Cairo image surface and its drawing context, plus the few drawing and
// pixel helpers every painter of the generator needs (colours from hex, gradients, blur,
// trimming to the visible part).
#pragma once

#include <cairo.h>

#include <cstdint>

namespace contentgen {

struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
};
// 0xRRGGBB with components in [0, 1].
constexpr Colour hexColour(uint32_t rgb, double alpha = 1.0) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}
Colour mixColour(Colour a, Colour b, double t);
Colour scaleColour(Colour c, double factor);  // < 1 darker, > 1 lighter (towards white)

class Canvas {
public:
    Canvas(int width, int height);
    // Takes ownership of a surface reference.
    explicit Canvas(cairo_surface_t* adopted);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    bool valid() const { return surface_ != nullptr; }
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Premultiplied ARGB32 pixel access (call flush() after Cairo drawing, markDirty() after
    // writing pixels directly).
    uint32_t* row(int y) const;
    void flush() const { cairo_surface_flush(surface_); }
    void markDirty() const { cairo_surface_mark_dirty(surface_); }
    uint8_t alphaAt(int x, int y) const { return static_cast<uint8_t>(row(y)[x] >> 24); }

    void setColour(Colour c) const;
    void clear() const;
    void roundedRect(double x, double y, double w, double h, double r) const;
    void ellipse(double cx, double cy, double rx, double ry) const;
    // Fills the current path with a vertical gradient.
    void fillVertical(double y0, double y1, Colour top, Colour bottom, bool preserve = false) const;
    void fillRadial(double cx, double cy, double r, Colour inner, Colour outer,
                    bool preserve = false) const;

    // Box blur of all four channels, three passes (close to Gaussian); radius in pixels.
    void blur(int radius);
    // Bounding box of pixels whose alpha exceeds `threshold`; false when none.
    bool visibleBounds(int threshold, int* x0, int* y0, int* x1, int* y1) const;
    // A new canvas holding the given rectangle of this one.
    Canvas crop(int x, int y, int w, int h) const;

private:
    void release();

    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    int width_ = 0, height_ = 0;
};

}  // namespace contentgen

// A Cairo drawing surface with the painted-UI vocabulary the game's pictures share: rounded
// plates, wood grain, brass rims, soft shadows, glossy highlights and serif lettering. Every UI
// picture, effect frame and particle texture is drawn on one of these; AssetSink saves it.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

namespace contentgen::ui {

struct Rgb {
    double r, g, b;
};

// Hex literal 0xRRGGBB to a colour with components in [0, 1].
constexpr Rgb rgb(uint32_t hex) {
    return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0};
}
Rgb mix(Rgb a, Rgb b, double t);
Rgb shade(Rgb c, double factor);  // factor < 1 darkens, > 1 lightens towards white

// The shared palette: warm wood, parchment, brass and meadow greens.
namespace palette {
inline constexpr Rgb kWoodDark = rgb(0x3B2314);
inline constexpr Rgb kWood = rgb(0x6B4226);
inline constexpr Rgb kWoodLight = rgb(0x9A6A3C);
inline constexpr Rgb kParchment = rgb(0xF1DFB4);
inline constexpr Rgb kParchmentDark = rgb(0xD4B47C);
inline constexpr Rgb kBrassDark = rgb(0x7A5518);
inline constexpr Rgb kBrass = rgb(0xC8962E);
inline constexpr Rgb kBrassLight = rgb(0xF6DC8A);
inline constexpr Rgb kMeadowDark = rgb(0x2F5A22);
inline constexpr Rgb kMeadow = rgb(0x5E9A34);
inline constexpr Rgb kMeadowLight = rgb(0xA8D46A);
inline constexpr Rgb kInk = rgb(0x2A1A0E);
inline constexpr Rgb kGold = rgb(0xFFD773);
inline constexpr Rgb kBerry = rgb(0xA8322A);
inline constexpr Rgb kSky = rgb(0x7FB6D8);
inline constexpr Rgb kSteel = rgb(0x7C8690);
}  // namespace palette

enum class FontFace { Serif, SerifBold, Sans, SansBold, Mono, MonoBold };

class UiCanvas {
public:
    UiCanvas(int width, int height);
    ~UiCanvas();
    UiCanvas(const UiCanvas&) = delete;
    UiCanvas& operator=(const UiCanvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Path helpers (they only build the path).
    void roundedRect(double x, double y, double w, double h, double r);
    void star(double cx, double cy, double outer, double inner, int points, double rotation);

    // Fills the current path with a vertical gradient from `top` to `bottom` colour.
    void fillVertical(double y0, double y1, Rgb top, Rgb bottom, double alpha = 1.0);
    void fillRadial(double cx, double cy, double r, Rgb inner, Rgb outer, double alpha = 1.0);
    void setColor(Rgb c, double alpha = 1.0);

    // Paints fine wood grain into the current path (clipped to it); `seed` varies the pattern.
    void woodGrain(Rgb base, uint32_t seed, bool horizontal = true);
    // Parchment mottling into the current path.
    void parchment(Rgb base, uint32_t seed);
    // A gloss band over the upper part of the current path.
    void gloss(double y0, double y1, double alpha);

    // Soft drop shadow of everything painted so far: blurs the alpha of the surface and draws it
    // beneath, offset by (dx, dy). Call after painting the shape, before any glow.
    void dropShadow(double dx, double dy, int radius, double alpha);

    // Serif lettering centred on (cx, cy-baseline-middle), with optional outline and shadow.
    void text(const std::string& utf8, double cx, double cy, double size, FontFace face, Rgb fill,
              double outline = 0.0, Rgb outlineColor = palette::kInk, double shadow = 0.0);
    double textWidth(const std::string& utf8, double size, FontFace face);

    // Multiplies every pixel's alpha by `factor` (fades the whole picture).
    void multiplyAlpha(double factor);
    // Greys the picture (used for disabled states), keeping alpha.
    void desaturate(double amount);

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// A stable seed from a name, so each picture keeps its own grain from run to run.
uint32_t hashSeed(const std::string& name);

}  // namespace contentgen::ui

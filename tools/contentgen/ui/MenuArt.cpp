// The title screen: a meadow at sunset with an iron windmill, the painted title, and a campfire
// at the lower left under the three flickering flame sprites (at (107, 389), (125, 325) and
// (48, 354) of the screen); the play medallion; the corner pane whose four buttons sit on an arc
// around the top-right corner, its tab and arrow.
#include <cmath>
#include <string>

#include "tools/contentgen/ui/UiArt.h"
#include "tools/contentgen/ui/UiShapes.h"

namespace contentgen::ui {

using namespace palette;

namespace {

// The height is written again as 1024 in kFlames, which turns heights measured from the bottom of
// the screen into y down (1024 - 389 = 635), so the two must change together.
constexpr int kW = 600, kH = 1024;

// The three flame centres, in image coordinates (y down).
constexpr double kFlames[3][2] = {{107, 1024 - 389}, {125, 1024 - 325}, {48, 1024 - 354}};

// Paints a glow and then three flames, each smaller and paler than the last, that share one base
// line. With h = 80 the base is 33.6 px below cy, and the tips stand 76, 53.2 and 30.4 px above
// the base, so the bright core stays low in the flame.
void flame(UiCanvas& c, double cx, double cy, double w, double h) {
    cairo_t* cr = c.cr();
    paintGlow(c, cx, cy + h * 0.1, h * 0.8, rgb(0xFF9A30), 0.35);
    for (int layer = 0; layer < 3; ++layer) {
        double k = 1.0 - layer * 0.3;
        double fw = w * k * 0.5, fh = h * k * 0.5;
        double base = cy + h * 0.42;
        cairo_move_to(cr, cx, base - fh * 1.9);
        cairo_curve_to(cr, cx + fw * 0.6, base - fh * 1.2, cx + fw * 1.1, base - fh * 0.5,
                       cx + fw * 0.8, base - fh * 0.15);
        cairo_curve_to(cr, cx + fw * 0.5, base + fh * 0.12, cx - fw * 0.5, base + fh * 0.12,
                       cx - fw * 0.8, base - fh * 0.15);
        // The left side uses other control points than the right one, which gives the flame a
        // slight lick instead of a symmetric drop.
        cairo_curve_to(cr, cx - fw * 1.1, base - fh * 0.5, cx - fw * 0.3, base - fh * 1.0, cx,
                       base - fh * 1.9);
        const Rgb colors[3] = {rgb(0xE0401A), rgb(0xFF9A20), rgb(0xFFF0A0)};
        // The gradient follows each layer's own height: clear at the tip, 85 percent opaque about
        // a third of the way down and solid at the base, so the tips melt into what is behind
        // them.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, base - fh * 1.9, 0, base);
        cairo_pattern_add_color_stop_rgba(p, 0, colors[layer].r, colors[layer].g, colors[layer].b,
                                          0.0);
        cairo_pattern_add_color_stop_rgba(p, 0.35, colors[layer].r, colors[layer].g,
                                          colors[layer].b, 0.85);
        cairo_pattern_add_color_stop_rgba(p, 1, colors[layer].r, colors[layer].g, colors[layer].b,
                                          1.0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
}

// Draws the mill from its feet at baseY up to a hub at baseY - height; the wheel reaches another
// third of the height above that. The iron colour is set once and stays the source for the strokes
// and fills that follow.
void windmill(UiCanvas& c, double x, double baseY, double height) {
    cairo_t* cr = c.cr();
    Rgb iron = rgb(0x2B2A30);
    // Lattice tower.
    double topY = baseY - height, halfBase = height * 0.18, halfTop = height * 0.04;
    cairo_move_to(cr, x - halfBase, baseY);
    cairo_line_to(cr, x - halfTop, topY);
    cairo_move_to(cr, x + halfBase, baseY);
    cairo_line_to(cr, x + halfTop, topY);
    for (int i = 0; i < 6; ++i) {
        double t0 = i / 6.0, t1 = (i + 1) / 6.0;
        double y0 = baseY - height * t0, y1 = baseY - height * t1;
        // The half widths are interpolated along the legs, so both ends of each brace meet a leg.
        // At height 170 the tower narrows from 30.6 to 6.8 px on either side.
        double w0 = halfBase + (halfTop - halfBase) * t0, w1 = halfBase + (halfTop - halfBase) * t1;
        cairo_move_to(cr, x - w0, y0);
        cairo_line_to(cr, x + w1, y1);
        cairo_move_to(cr, x + w0, y0);
        cairo_line_to(cr, x - w1, y1);
    }
    c.setColor(iron);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // Wheel of vanes.
    double r = height * 0.33;
    cairo_arc(cr, x, topY, r, 0, 2 * M_PI);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Sixteen vanes stand about 0.39 radians apart and each covers 0.22 at the rim, which leaves
    // gaps of about 0.17. They are separate closed shapes in one path, so the single fill after
    // the loop paints them all.
    for (int k = 0; k < 16; ++k) {
        double a = k * M_PI / 8;
        cairo_move_to(cr, x + r * 0.2 * std::cos(a), topY + r * 0.2 * std::sin(a));
        cairo_line_to(cr, x + r * std::cos(a + 0.08), topY + r * std::sin(a + 0.08));
        cairo_line_to(cr, x + r * std::cos(a + 0.3), topY + r * std::sin(a + 0.3));
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_arc(cr, x, topY, r * 0.15, 0, 2 * M_PI);
    cairo_fill(cr);
    // Tail vane.
    cairo_move_to(cr, x, topY);
    cairo_line_to(cr, x + r * 1.3, topY - 4);
    cairo_line_to(cr, x + r * 1.5, topY - r * 0.35);
    cairo_line_to(cr, x + r * 1.55, topY + r * 0.2);
    cairo_line_to(cr, x + r * 1.3, topY + 4);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// Fills from a wavy crest down to the bottom of the image, so hills must be painted from far to
// near, each covering the foot of the one before. The crest stays within 1.4 times amp of y.
void hill(UiCanvas& c, double y, double amp, double phase, Rgb top, Rgb bottom, uint32_t seed) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 0, kH);
    for (int x = 0; x <= kW; x += 10) {
        double h =
            y + amp * std::sin(x * 0.008 + phase) + amp * 0.4 * std::sin(x * 0.021 + phase * 2);
        cairo_line_to(cr, x, h);
    }
    cairo_line_to(cr, kW, kH);
    cairo_close_path(cr);
    c.fillVertical(y - amp, kH, top, bottom);
    (void)seed;
    // fillVertical leaves the outline in place; without this the next shape would be filled
    // together with the hill.
    cairo_new_path(cr);
}

// Scatters grass and then flowers between fromY and the bottom edge. The same seed gives the same
// meadow, and fromY must be less than kH because the depth is divided by their difference.
void grassAndFlowers(UiCanvas& c, double fromY, uint32_t seed) {
    cairo_t* cr = c.cr();
    uint32_t s = seed;
    auto rnd = [&s]() {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / 16777216.0;
    };
    for (int i = 0; i < 900; ++i) {
        // A power below 1 pushes the values up (0.5 becomes about 0.62), so more blades stand near
        // the bottom, closest to the viewer.
        double x = rnd() * kW, y = fromY + std::pow(rnd(), 0.7) * (kH - fromY);
        // Depth runs from 0 at fromY to nearly 1 at the bottom and sets the perspective: blades
        // grow from 6 px to at most 39 px long and from 1 to 3 px wide.
        double depth = (y - fromY) / (kH - fromY);
        double len = 6 + 22 * depth * (0.5 + rnd());
        double lean = (rnd() - 0.5) * len * 0.6;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x, y - len * 0.5, x + lean * 0.5, y - len * 0.8, x + lean, y - len);
        Rgb g = mix(kMeadowDark, kMeadowLight, rnd() * 0.8 + depth * 0.2);
        c.setColor(g, 0.85);
        cairo_set_line_width(cr, 1 + 2 * depth);
        cairo_stroke(cr);
    }
    const Rgb petals[4] = {rgb(0xF4E8C8), rgb(0xF0C040), rgb(0xD86A8A), rgb(0x9A7AD8)};
    for (int i = 0; i < 90; ++i) {
        double x = rnd() * kW, y = fromY + 20 + std::pow(rnd(), 0.8) * (kH - fromY - 20);
        double depth = (y - fromY) / (kH - fromY);
        double r = 2 + 5 * depth;
        // rnd stays below 1, so the index is 0 to 3; the remainder only guards the array bound.
        Rgb p = petals[static_cast<int>(rnd() * 4) % 4];
        for (int k = 0; k < 5; ++k) {
            double a = k * 2 * M_PI / 5;
            // Neighbouring petals are about 1.18 r apart and 1.4 r wide, so they overlap into one
            // flower at any size.
            cairo_arc(cr, x + r * std::cos(a), y + r * std::sin(a), r * 0.7, 0, 2 * M_PI);
            c.setColor(p, 0.95);
            cairo_fill(cr);
        }
        cairo_arc(cr, x, y, r * 0.5, 0, 2 * M_PI);
        c.setColor(rgb(0xE8A020));
        cairo_fill(cr);
    }
}

// Builds the fire from back to front: glow, stones, logs, embers and, if asked, flames.
// paintFlames is for backgrounds that have no flame sprites placed over them.
void campfire(UiCanvas& c, bool paintFlames) {
    cairo_t* cr = c.cr();
    const double cx = 92, baseY = 735;
    paintGlow(c, cx, baseY - 30, 190, rgb(0xFF8A30), 0.35);
    // Ring of stones.
    for (int i = 0; i < 9; ++i) {
        // The angles run from 9 to 171 degrees, where the sine is positive and y grows downwards,
        // so the stones form only the front half of the ring. The first lies near x = 15, the
        // middle one at (92, 755) and the last near x = 169.
        double a = M_PI * (0.05 + 0.9 * i / 8.0);
        double sx = cx - 78 * std::cos(a), sy = baseY + 6 + 14 * std::sin(a);
        cairo_save(cr);
        cairo_translate(cr, sx, sy);
        cairo_scale(cr, 1.4, 1.0);
        cairo_arc(cr, 0, 0, 10, 0, 2 * M_PI);
        // The scale is undone before the fill, so the stone is an ellipse while its light is
        // placed in plain image coordinates.
        cairo_restore(cr);
        c.fillRadial(sx - 4, sy - 4, 16, rgb(0x9A9088), rgb(0x4A4440));
        cairo_new_path(cr);
    }
    // Crossed logs.
    const double logs[3][4] = {{cx - 70, baseY + 4, cx + 55, baseY - 26},
                               {cx - 55, baseY - 24, cx + 70, baseY + 6},
                               {cx - 10, baseY + 8, cx + 20, baseY - 40}};
    for (auto& l : logs) {
        cairo_move_to(cr, l[0], l[1]);
        cairo_line_to(cr, l[2], l[3]);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 16);
        c.setColor(rgb(0x4A2C16));
        // The path is kept for a second, thinner stroke: 8 px of light wood over 16 px of dark
        // leaves a 4 px bark edge on both sides.
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 8);
        c.setColor(rgb(0x7A4C26));
        cairo_stroke(cr);
    }
    // The ember glow goes over the logs but under any painted flames.
    paintGlow(c, cx + 8, baseY - 14, 46, rgb(0xFFC040), 0.7);
    if (paintFlames)
        for (auto& f : kFlames)
            flame(c, f[0], f[1], 56, 80);
}

// Paints a whole background from the sky forwards, so the order of the calls is the order of
// depth. The file name is both the output path and the seed of the meadow, so renaming a picture
// also changes its grass.
void titleScreen(AssetSink& out, const std::string& file, const char* subtitle, bool flames) {
    UiCanvas c(kW, kH);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, kW, kH);
    // Below y = 640 the gradient keeps its last colour, but the hills cover those rows.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 640);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.17, 0.16, 0.36);
    cairo_pattern_add_color_stop_rgb(sky, 0.45, 0.55, 0.36, 0.5);
    cairo_pattern_add_color_stop_rgb(sky, 0.8, 0.96, 0.62, 0.38);
    cairo_pattern_add_color_stop_rgb(sky, 1, 1.0, 0.82, 0.5);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    paintGlow(c, 400, 560, 260, rgb(0xFFE2A0), 0.6);
    // The far hill's crest is near y = 566 at x = 400, so painting that hill later hides the lower
    // half of this disc and leaves a setting sun.
    cairo_arc(cr, 400, 565, 38, 0, 2 * M_PI);
    c.setColor(rgb(0xFFF2C8), 0.95);
    cairo_fill(cr);
    // Evening clouds.
    for (int i = 0; i < 7; ++i) {
        // The cloud rows cycle through y = 360, 410 and 460. The four puffs of a cloud are filled
        // one at a time, so the thin colour builds up where they overlap.
        double x = 40 + i * 90, y = 360 + (i % 3) * 50;
        for (int k = 0; k < 4; ++k) {
            cairo_save(cr);
            cairo_translate(cr, x + k * 22, y + (k % 2) * 6);
            cairo_scale(cr, 2.2, 0.7);
            cairo_arc(cr, 0, 0, 14, 0, 2 * M_PI);
            cairo_restore(cr);
            c.setColor(rgb(0xF8C8A8), 0.22);
            cairo_fill(cr);
        }
    }
    hill(c, 575, 18, 0.5, rgb(0x6A5A78), rgb(0x4A4060), 1);
    // The mill goes between the first and second hills. Its feet at y = 585 stand on the near
    // slope of the far hill, whose crest is about y = 552 there.
    windmill(c, 470, 585, 170);
    hill(c, 625, 24, 2.0, rgb(0x6E8A40), rgb(0x3E5A28), 2);
    hill(c, 690, 20, 4.0, kMeadow, kMeadowDark, 3);
    grassAndFlowers(c, 680, hashSeed(file));
    // The flag is turned round: flames = true means that sprites supply the fire, so it is left
    // out of the picture; the other two backgrounds get it painted in.
    campfire(c, !flames);
    // Title on a scroll, below the corner pane's reach (the top-right 213 x 228).
    const double ty = 302;
    paintParchment(c, 50, ty - 60, 500, 122, 24, 7);
    c.roundedRect(50, ty - 60, 500, 122, 24);
    c.setColor(kBrassDark);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    c.text("Iron Meadow", 300, ty - 8, 64, FontFace::SerifBold, rgb(0xC8862A), 3, kInk, 4);
    c.text(subtitle, 300, ty + 38, 24, FontFace::SerifBold, rgb(0x5A3A1A));
    out.png(file, c);
}

void playButton(AssetSink& out) {
    UiCanvas c(240, 240);
    cairo_t* cr = c.cr();
    paintGlow(c, 120, 118, 118, kGold, 0.45);
    paintMedallion(c, 120, 116, 96, kMeadow, false);
    // The triangle's centre of mass is at x = 120.7, so it looks centred on the medallion although
    // its corners run from 98 to 166. It sits above the middle to leave room for the word.
    cairo_move_to(cr, 98, 58);
    cairo_line_to(cr, 166, 98);
    cairo_line_to(cr, 98, 138);
    cairo_close_path(cr);
    c.fillVertical(58, 138, kParchment, kParchmentDark);
    c.setColor(kInk, 0.7);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // fillVertical kept the triangle, so this stroke outlines the same shape.
    cairo_stroke(cr);
    c.text("PLAY", 120, 165, 27, FontFace::SerifBold, kGold, 2, kInk);
    c.dropShadow(0, 5, 5, 0.55);
    out.png("menu/play.png", c);
}

void testButton(AssetSink& out) {
    UiCanvas c(120, 60);
    paintRaisedButton(c, 3, 2, 114, 54, 18, kBerry, false, 7);
    c.text("TEST", 60, 25, 22, FontFace::SerifBold, kGold, 1.5, kInk);
    c.dropShadow(0, 2, 2, 0.5);
    out.png("menu/test.png", c);
}

void fireSprite(AssetSink& out) {
    UiCanvas c(64, 92);
    // The flame has the same 56 x 80 size as those painted in campfire, so moving and still fires
    // match.
    flame(c, 32, 50, 56, 80);
    out.png("menu/fire.png", c);
}

// Corner menu. Pane coordinates are measured from its lower-left; its top-right corner meets
// the screen's when unfolded, and the buttons lie about 183 from that corner.
void corner(AssetSink& out) {
    {
        const int w = 213, h = 228;
        UiCanvas c(w, h);
        cairo_t* cr = c.cr();
        const double r = 224;
        cairo_move_to(cr, w, 0);
        // With y down, the angles from 90 to 180 degrees sweep from straight below the top-right
        // corner to straight left of it. The move to the corner beforehand turns the arc into a
        // closed quarter disc.
        cairo_arc(cr, w, 0, r, M_PI / 2, M_PI);
        cairo_close_path(cr);
        c.fillVertical(0, h, kBrassLight, kBrassDark);
        cairo_new_path(cr);
        cairo_move_to(cr, w, 0);
        cairo_arc(cr, w, 0, r - 7, M_PI / 2, M_PI);
        cairo_close_path(cr);
        c.woodGrain(kWood, 313);
        cairo_new_path(cr);
        cairo_move_to(cr, w, 0);
        // This inner quarter darkens the wood near the corner. The bare band left between radius
        // 150 and the wood's edge at 217 has its middle at 183.5, where the buttons lie.
        cairo_arc(cr, w, 0, 150, M_PI / 2, M_PI);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
        cairo_fill(cr);
        // The arc is laid again without the corner point, so only the curve gets a line and not
        // the two straight sides.
        cairo_arc(cr, w, 0, 150, M_PI / 2, M_PI);
        c.setColor(kBrass, 0.7);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        c.dropShadow(-3, 4, 5, 0.6);
        out.png("menu/corner/pane.png", c);
    }
    {
        UiCanvas c(104, 104);
        cairo_t* cr = c.cr();
        cairo_move_to(cr, 104, 0);
        cairo_arc(cr, 104, 0, 98, M_PI / 2, M_PI);
        cairo_close_path(cr);
        c.fillVertical(0, 98, kBrassLight, kBrassDark);
        cairo_new_path(cr);
        cairo_move_to(cr, 104, 0);
        cairo_arc(cr, 104, 0, 90, M_PI / 2, M_PI);
        cairo_close_path(cr);
        c.fillRadial(70, 30, 90, shade(kMeadow, 1.2), kMeadowDark);
        cairo_new_path(cr);
        c.dropShadow(-2, 3, 4, 0.6);
        out.png("menu/corner/corner.png", c);
    }
    {
        // Points down-left (towards where the pane unfolds) at rest; turned 180 it points back.
        UiCanvas c(44, 44);
        cairo_t* cr = c.cr();
        cairo_translate(cr, 22, 22);
        // The arrow is drawn pointing up and turned by -135 degrees, which moves its tip from (0,
        // -16) to about (-11, 11), down and to the left.
        cairo_rotate(cr, -3 * M_PI / 4);
        cairo_move_to(cr, 0, -16);
        cairo_line_to(cr, 12, 0);
        cairo_line_to(cr, 5, 0);
        cairo_line_to(cr, 5, 15);
        cairo_line_to(cr, -5, 15);
        cairo_line_to(cr, -5, 0);
        cairo_line_to(cr, -12, 0);
        cairo_close_path(cr);
        // The finished path keeps its turned shape when the matrix is reset; the gradient, the
        // outline and the shadow then work in plain image coordinates.
        cairo_identity_matrix(cr);
        c.fillVertical(4, 40, kParchment, kBrassLight);
        c.setColor(kInk, 0.8);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        c.dropShadow(1, 2, 2, 0.5);
        out.png("menu/corner/arrow.png", c);
    }
    struct Item {
        const char* name;
        Rgb centre;
        // The icon painters share this signature, so the loop below can draw any of them without a
        // case for each button.
        void (*icon)(UiCanvas&, double, double, double, Rgb);
    };
    const Item items[] = {{"settings", rgb(0x3C6E9A), iconGear},
                          {"help", kMeadow, iconQuestion},
                          {"feedback", kBerry, iconEnvelope},
                          {"moregames", rgb(0x8A5AA8), iconGrid}};
    for (const Item& it : items) {
        for (bool pressed : {false, true}) {
            UiCanvas c(76, 76);
            paintMedallion(c, 38, 37, 33, it.centre, pressed);
            // A pressed button shows its icon 1 px lower and darkened to 0.8, and its file name
            // gets "-press" before the extension.
            it.icon(c, 38, 38 + (pressed ? 1 : 0), 34,
                    pressed ? shade(kParchment, 0.8) : kParchment);
            c.dropShadow(0, 2, 2, 0.5);
            std::string file =
                std::string("menu/corner/") + it.name + (pressed ? "-press.png" : ".png");
            out.png(file, c);
        }
    }
}

}  // namespace

void paintMenuArt(AssetSink& out) {
    titleScreen(out, "menu/bg.png", "a hidden object adventure", true);
    titleScreen(out, "menu/ftd_bg.png", "find the differences", false);
    titleScreen(out, "menu/pzl_bg.png", "picture puzzles", false);
    playButton(out);
    testButton(out);
    fireSprite(out);
    corner(out);
}

}  // namespace contentgen::ui

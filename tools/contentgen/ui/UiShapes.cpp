// Painted interface pieces shared by the menu, map, dialog and play-screen pictures.
#include "tools/contentgen/ui/UiShapes.h"

#include <algorithm>
#include <cmath>

namespace contentgen::ui {

using namespace palette;

// Paints reusable interface pieces on a UiCanvas by stacking layers from back to front: a path is
// built, filled or stroked, and the next layer goes over it. All the functions share the canvas's
// single cairo context, so path, source, line width, caps and joins carry over from one step to
// the next. The canvas's fill helpers are used as leaving the path in place, which is why an
// outline stroke or cairo_new_path follows them, while plain cairo_fill and cairo_stroke consume
// it. Pieces should start with an empty path, because leftovers would join their first fill or
// stroke.
void paintWoodPlate(UiCanvas& c, double x, double y, double w, double h, double radius,
                    uint32_t seed, bool brassRim) {
    cairo_t* cr = c.cr();
    // The rim is 3.5% of the shorter side but at least 4: a 400 by 300 plate gets 10.5, a 200 by
    // 100 one gets 4. Without brass it is 0 and the wood fills the whole rectangle.
    double rim = brassRim ? std::max(4.0, std::min(w, h) * 0.035) : 0;
    if (brassRim) {
        c.roundedRect(x, y, w, h, radius);
        c.fillVertical(y, y + h, kBrassLight, kBrassDark);
        cairo_new_path(cr);
        c.roundedRect(x + 1.5, y + 1.5, w - 3, h - 3, radius - 1.5);
        c.setColor(kBrassDark, 0.8);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    double ix = x + rim, iy = y + rim, iw = w - 2 * rim, ih = h - 2 * rim;
    // Taking the rim off the radius keeps the wood's corners concentric with the outer ones; the
    // floor of 2 covers rims wider than the radius.
    c.roundedRect(ix, iy, iw, ih, std::max(2.0, radius - rim));
    c.woodGrain(kWood, seed);
    // Light from above: a warm sheen at the top, deeper shade at the bottom.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, iy, 0, iy + ih);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.9, 0.7, 0.18);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.35);
    cairo_set_source(cr, p);
    // The path must survive this fill, since the bevel stroke below traces the same outline.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern after cairo_set_source, so this gives up
    // only the local one.
    cairo_pattern_destroy(p);
    // Inner bevel.
    c.setColor(kWoodDark, 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    c.roundedRect(ix + 3, iy + 3, iw - 6, ih - 6, std::max(2.0, radius - rim - 3));
    cairo_set_source_rgba(cr, 1, 0.85, 0.6, 0.15);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    if (brassRim) {
        // Rivets in the corners.
        double rr = rim * 0.55;
        // Rivets move inwards as corners get rounder, to stay on the plate: radius 20 with rim 10
        // puts their centres 9 + 5 = 14 from each edge.
        double off = radius * 0.45 + rim * 0.5;
        const double pts[4][2] = {{x + off, y + off},
                                  {x + w - off, y + off},
                                  {x + off, y + h - off},
                                  {x + w - off, y + h - off}};
        for (auto& pt : pts) {
            cairo_arc(cr, pt[0], pt[1], rr, 0, 2 * M_PI);
            c.fillRadial(pt[0] - rr * 0.3, pt[1] - rr * 0.3, rr * 1.3, kBrassLight, kBrassDark);
            cairo_new_path(cr);
        }
    }
}

// Covers the whole canvas with vertical planks, then lays one light over them all so they read as
// a single wall. The plank width must be positive, as it divides the canvas width.
void paintPlankWall(UiCanvas& c, double plank, uint32_t seed) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // Rounding up lets the last plank run past the right edge instead of leaving a gap: 1000 / 96
    // gives 11 planks.
    const int planks = static_cast<int>(std::ceil(w / plank));
    for (int i = 0; i < planks; ++i) {
        cairo_rectangle(cr, i * plank, 0, plank, h);
        // Brightness cycles through 0.85, 0.90 and 0.95 so that neighbours differ, and each plank
        // gets its own seed so the grain does not repeat.
        c.woodGrain(shade(kWood, 0.85 + 0.05 * (i % 3)), seed + static_cast<uint32_t>(i), false);
        cairo_new_path(cr);
        cairo_move_to(cr, i * plank + 0.5, 0);
        cairo_line_to(cr, i * plank + 0.5, h);
        c.setColor(kWoodDark, 0.8);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, 0, 0, w, h);
    // Warm in the middle, dark towards the corners. On an 800 by 600 canvas the gradient runs from
    // radius 152 to 560, and the corners lie at 500, so they stop short of the darkest value.
    cairo_pattern_t* p =
        cairo_pattern_create_radial(w / 2, h / 2, w * 0.19, w / 2, h / 2, std::max(w, h) * 0.7);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.85, 0.55, 0.18);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.55);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void paintParchment(UiCanvas& c, double x, double y, double w, double h, double radius,
                    uint32_t seed) {
    c.roundedRect(x, y, w, h, radius);
    // The mottling has to leave the path alone, because the edge stroke below reuses it.
    c.parchment(kParchment, seed);
    c.setColor(kParchmentDark, 0.9);
    cairo_set_line_width(c.cr(), 1.5);
    cairo_stroke(c.cr());
}

// The button occupies the same box in both states; only the face moves within it. With h 60 and
// lip 8 the face is 52 high and shows 8 of lip below it; pressed, it drops by 6 and shows 2.
void paintRaisedButton(UiCanvas& c, double x, double y, double w, double h, double radius, Rgb face,
                       bool pressed, double lip) {
    cairo_t* cr = c.cr();
    // The lip (the button's side seen from the front).
    c.roundedRect(x, y + lip, w, h - lip, radius);
    c.fillVertical(y + lip, y + h, shade(face, 0.45), shade(face, 0.3));
    cairo_new_path(cr);
    double fy = pressed ? y + lip * 0.75 : y;
    double fh = h - lip;
    Rgb f = pressed ? shade(face, 0.82) : face;
    c.roundedRect(x, fy, w, fh, radius);
    c.fillVertical(fy, fy + fh, shade(f, 1.25), shade(f, 0.78));
    // The outline is derived from the unpressed face colour, so it stays the same in both states.
    c.setColor(shade(face, 0.4), 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    c.roundedRect(x + 3, fy + 2, w - 6, fh * 0.5, radius * 0.8);
    c.gloss(fy + 2, fy + fh * 0.55, pressed ? 0.18 : 0.38);
    // Clears the gloss shape so the stroke below draws only the brass edge.
    cairo_new_path(cr);
    // A thin brass edge on the face.
    c.roundedRect(x + 1.5, fy + 1.5, w - 3, fh - 3, radius - 1.5);
    c.setColor(kBrassLight, pressed ? 0.35 : 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// Three discs of radius r, 0.86r and 0.78r form the rim and centre; for r 50 the rings are 7 and 4
// wide.
void paintMedallion(UiCanvas& c, double cx, double cy, double r, Rgb centre, bool pressed) {
    cairo_t* cr = c.cr();
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    c.fillVertical(cy - r, cy + r, kBrassLight, kBrassDark);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.86, 0, 2 * M_PI);
    // The reversed gradient makes the inner ring look sunk against the outer one.
    c.fillVertical(cy - r, cy + r, kBrassDark, kBrassLight);
    cairo_new_path(cr);
    Rgb f = pressed ? shade(centre, 0.75) : centre;
    cairo_arc(cr, cx, cy, r * 0.78, 0, 2 * M_PI);
    c.fillRadial(cx - r * 0.25, cy - r * 0.35, r * 1.1, shade(f, 1.35), shade(f, 0.6));
    cairo_new_path(cr);
    if (!pressed) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy - r * 0.38);
        cairo_scale(cr, 1.0, 0.55);
        cairo_arc(cr, 0, 0, r * 0.6, 0, 2 * M_PI);
        // Restoring before the fill keeps the flattened ellipse, since path points are transformed
        // as they are added, but lets the gradient use unscaled coordinates. The ellipse ends at
        // cy - 0.05r, exactly where the gradient reaches zero.
        cairo_restore(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - r * 0.75, 0, cy - r * 0.05);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.5);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
}

void paintStar(UiCanvas& c, double cx, double cy, double r, bool lit, double rotation) {
    cairo_t* cr = c.cr();
    // The glow comes first so that it lies behind the star. At (40, 40) on an 80 by 80 canvas a
    // star of radius 36 asks for 52.2 and is held to 40.
    if (lit)
        // The halo fades out inside the picture, or its square edge would show.
        paintGlow(c, cx, cy, std::min({r * 1.45, cx, cy, c.width() - cx, c.height() - cy}), kGold,
                  0.55);
    c.star(cx, cy, r, r * 0.45, 5, rotation);
    if (lit)
        c.fillRadial(cx - r * 0.2, cy - r * 0.3, r * 1.2, rgb(0xFFF6C0), rgb(0xE09A14));
    else
        c.fillRadial(cx - r * 0.2, cy - r * 0.3, r * 1.2, rgb(0x9A9A92), rgb(0x4A4A46));
    c.setColor(lit ? rgb(0x8A5208) : rgb(0x2E2E2A), 0.95);
    cairo_set_line_width(cr, std::max(1.2, r * 0.08));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // Facets: lines from the centre to each point.
    for (int i = 0; i < 5; ++i) {
        // Subtracting a quarter turn points the first line straight up at rotation 0, as y grows
        // downwards; the others follow clockwise every 72 degrees.
        double a = rotation - M_PI / 2 + i * 2 * M_PI / 5;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + r * 0.9 * std::cos(a), cy + r * 0.9 * std::sin(a));
    }
    cairo_set_source_rgba(cr, 1, 1, 1, lit ? 0.35 : 0.15);
    cairo_set_line_width(cr, std::max(0.8, r * 0.04));
    cairo_stroke(cr);
}

void paintPadlock(UiCanvas& c, double cx, double cy, double size) {
    cairo_t* cr = c.cr();
    double bw = size * 0.78, bh = size * 0.55;
    // For size 100 the body runs from cy - 5 to cy + 50, leaving the space above for the shackle.
    double bx = cx - bw / 2, by = cy - size * 0.5 + size * 0.45;
    // Shackle.
    cairo_set_line_width(cr, size * 0.12);
    // Going from pi to 2 pi passes over the top. The legs reach slightly below the body's top
    // edge, and the body painted later hides their ends.
    cairo_arc(cr, cx, by, bw * 0.32, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + bw * 0.32, by + size * 0.05);
    cairo_move_to(cr, cx - bw * 0.32, by + size * 0.05);
    cairo_line_to(cr, cx - bw * 0.32, by);
    c.setColor(kSteel);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, size * 0.04);
    c.setColor(rgb(0xD8DEE4), 0.6);
    cairo_stroke(cr);
    // Body.
    c.roundedRect(bx, by, bw, bh, size * 0.1);
    c.fillVertical(by, by + bh, kBrassLight, kBrassDark);
    c.setColor(rgb(0x4A300A));
    cairo_set_line_width(cr, std::max(1.0, size * 0.04));
    cairo_stroke(cr);
    // Keyhole.
    double kx = cx, ky = by + bh * 0.42;
    cairo_arc(cr, kx, ky, size * 0.07, 0, 2 * M_PI);
    cairo_move_to(cr, kx - size * 0.035, ky);
    cairo_line_to(cr, kx - size * 0.05, ky + size * 0.17);
    cairo_line_to(cr, kx + size * 0.05, ky + size * 0.17);
    cairo_line_to(cr, kx + size * 0.035, ky);
    c.setColor(rgb(0x2A1A05));
    cairo_fill(cr);
}

// One path is stroked twice, wide and dark and then narrower in the colour, leaving a dark border
// of 0.035 of the size on each side.
void paintCheck(UiCanvas& c, double cx, double cy, double size, Rgb color) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, cx - size * 0.42, cy + size * 0.02);
    cairo_line_to(cr, cx - size * 0.12, cy + size * 0.32);
    cairo_line_to(cr, cx + size * 0.45, cy - size * 0.38);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, size * 0.2);
    c.setColor(shade(color, 0.45));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, size * 0.13);
    c.setColor(color);
    cairo_stroke(cr);
}

// Unlike the arms, the stroke width does not scale with size: width 10 gives a dark stroke of 15
// and a border of 2.5 on each side.
void paintCross(UiCanvas& c, double cx, double cy, double size, Rgb color, double width) {
    cairo_t* cr = c.cr();
    double d = size * 0.35;
    cairo_move_to(cr, cx - d, cy - d);
    cairo_line_to(cr, cx + d, cy + d);
    cairo_move_to(cr, cx + d, cy - d);
    cairo_line_to(cr, cx - d, cy + d);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width * 1.5);
    c.setColor(shade(color, 0.4));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    c.setColor(color);
    cairo_stroke(cr);
}

void iconGear(UiCanvas& c, double cx, double cy, double size, Rgb color) {
    cairo_t* cr = c.cr();
    const int teeth = 8;
    double ro = size * 0.46, ri = size * 0.34;
    for (int i = 0; i < teeth * 4; ++i) {
        double a = i * 2 * M_PI / (teeth * 4);
        // Four points make one tooth, two on the outer radius and two on the inner, so 32 points
        // give eight teeth 45 degrees apart.
        double r = (i % 4 < 2) ? ro : ri;
        double px = cx + r * std::cos(a), py = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, px, py);
        else
            cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
    // Without a new sub-path, cairo would draw a line from the outline to the start of the hole's
    // circle.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, size * 0.15, 2 * M_PI, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    c.setColor(color);
    cairo_fill(cr);
    // Puts back cairo's default rule, because the context is shared with whatever is drawn next.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void iconQuestion(UiCanvas& c, double cx, double cy, double size, Rgb color) {
    c.text("?", cx, cy, size * 0.95, FontFace::SerifBold, color, 0, palette::kInk, 0);
}

void iconEnvelope(UiCanvas& c, double cx, double cy, double size, Rgb color) {
    cairo_t* cr = c.cr();
    double w = size * 0.86, h = size * 0.6;
    double x = cx - w / 2, y = cy - h / 2;
    c.roundedRect(x, y, w, h, size * 0.06);
    c.setColor(color);
    cairo_fill(cr);
    // The flap is an open V over the filled body, its tip just below the centre: 7.2 for size 100.
    cairo_move_to(cr, x + 2, y + 2);
    cairo_line_to(cr, cx, cy + h * 0.12);
    cairo_line_to(cr, x + w - 2, y + 2);
    cairo_set_line_width(cr, size * 0.07);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    c.setColor(shade(color, 0.45));
    cairo_stroke(cr);
}

void iconGrid(UiCanvas& c, double cx, double cy, double size, Rgb color) {
    double cell = size * 0.36, gap = size * 0.1;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            // The four cells gather in one path and are filled together after the loops. For size
            // 100 they start at -41 and +5 from the centre, which leaves the gap of 10 in the
            // middle.
            c.roundedRect(cx - cell - gap / 2 + i * (cell + gap),
                          cy - cell - gap / 2 + j * (cell + gap), cell, cell, cell * 0.25);
        }
    c.setColor(color);
    cairo_fill(c.cr());
}

void iconHouse(UiCanvas& c, double cx, double cy, double size, Rgb color) {
    cairo_t* cr = c.cr();
    double s = size * 0.5;
    cairo_move_to(cr, cx, cy - s);
    cairo_line_to(cr, cx + s, cy - s * 0.05);
    cairo_line_to(cr, cx + s * 0.7, cy - s * 0.05);
    cairo_line_to(cr, cx + s * 0.7, cy + s * 0.8);
    // The doorway is a notch in the outline rather than a painted shape, so the background shows
    // through it.
    cairo_line_to(cr, cx + s * 0.18, cy + s * 0.8);
    cairo_line_to(cr, cx + s * 0.18, cy + s * 0.3);
    cairo_line_to(cr, cx - s * 0.18, cy + s * 0.3);
    cairo_line_to(cr, cx - s * 0.18, cy + s * 0.8);
    cairo_line_to(cr, cx - s * 0.7, cy + s * 0.8);
    cairo_line_to(cr, cx - s * 0.7, cy - s * 0.05);
    cairo_line_to(cr, cx - s, cy - s * 0.05);
    cairo_close_path(cr);
    c.setColor(color);
    cairo_fill(cr);
}

void iconMagnifier(UiCanvas& c, double cx, double cy, double size, Rgb color) {
    cairo_t* cr = c.cr();
    double r = size * 0.27;
    double gx = cx - size * 0.08, gy = cy - size * 0.08;
    // The handle is drawn before the lens so that the ring covers the end where they meet.
    cairo_move_to(cr, gx + r * 0.75, gy + r * 0.75);
    cairo_line_to(cr, cx + size * 0.4, cy + size * 0.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, size * 0.16);
    c.setColor(shade(color, 0.55));
    cairo_stroke(cr);
    cairo_arc(cr, gx, gy, r, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.75, 0.9, 1.0, 0.55);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, size * 0.1);
    c.setColor(color);
    cairo_stroke(cr);
    cairo_arc(cr, gx - r * 0.3, gy - r * 0.3, r * 0.3, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_fill(cr);
}

void iconMenu(UiCanvas& c, double cx, double cy, double size, Rgb color) {
    // The corner radius is half the bar height, giving round ends; for size 50 the bars are 40 by
    // 7 and 14 apart.
    for (int i = -1; i <= 1; ++i)
        c.roundedRect(cx - size * 0.4, cy + i * size * 0.28 - size * 0.07, size * 0.8, size * 0.14,
                      size * 0.07);
    c.setColor(color);
    cairo_fill(c.cr());
}

// Brightness falls quickly and then trails off: alpha 0.55 is about 0.25 at 40% of the radius and
// 0 at the edge. The last stop keeps the colour and drops only its alpha, and the disc ends where
// the gradient does, so no rim shows.
void paintGlow(UiCanvas& c, double cx, double cy, double r, Rgb color, double alpha) {
    cairo_t* cr = c.cr();
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, color.r, color.g, color.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.4, color.r, color.g, color.b, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, color.r, color.g, color.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

}  // namespace contentgen::ui

// Pictures of the level map's buttons: the bubble rings (locked, open, newest) around a 100 x 100
// round level icon, its cover and small stars; the footprint (toes towards +x, as the map turns
// it along the path); the home button; the mini-game signboard and the more-games frame, both
// with a clear window for the picture drawn behind them; and the catalogue pictures.
#include <cmath>
#include <string>

#include "tools/contentgen/ui/UiArt.h"
#include "tools/contentgen/ui/UiShapes.h"

namespace contentgen::ui {

using namespace palette;

namespace {

// Entry k names the picture painted from looks[k] in catalogue, so both lists must keep the same
// order and length. A new game needs a name here, a look, a motif case and a higher loop bound
// there; extraGameSuffixes takes its count from this array.
const char* const kExtraGames[] = {"ho_lanternbay", "ho_copperwood", "ho_willowmarsh",
                                   "ho_saltharbor", "ho_clocktower", "ho_ironmeadow"};

// Draws a brass ring with a coloured channel and four gems. The outer radius of 60 in a 124 px
// image leaves 2 px around it, and the hole of radius 49 is 98 px wide, so the rim overlaps the
// edge of a 100 px icon by 1 px.
void ring(AssetSink& out, const std::string& file, Rgb gem) {
    const int s = 124;
    UiCanvas c(s, s);
    cairo_t* cr = c.cr();
    const double m = s / 2.0;
    cairo_arc(cr, m, m, 60, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    // The inner circle runs the opposite way to the outer one, so under Cairo's default winding
    // rule the two cancel and the middle stays open. The new sub-path before it prevents a line
    // joining the circles.
    cairo_arc_negative(cr, m, m, 49, 2 * M_PI, 0);
    c.fillVertical(m - 60, m + 60, kBrassLight, kBrassDark);
    cairo_new_path(cr);
    cairo_arc(cr, m, m, 55, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, m, m, 51, 2 * M_PI, 0);
    // The channel goes from dark to light downwards, against the light-to-dark brass, which makes
    // it look sunk into the rim.
    c.fillVertical(m - 55, m + 55, shade(gem, 0.7), shade(gem, 1.3));
    cairo_new_path(cr);
    // Four gems on the rim.
    for (int k = 0; k < 4; ++k) {
        // The quarter turns are shifted by 45 degrees, which puts the gems on the diagonals: k = 0
        // gives -45 degrees, about (101, 23), at the upper right because y grows downwards.
        double a = -M_PI / 2 + k * M_PI / 2 + M_PI / 4;
        double gx = m + 55 * std::cos(a), gy = m + 55 * std::sin(a);
        cairo_arc(cr, gx, gy, 6, 0, 2 * M_PI);
        c.fillRadial(gx - 2, gy - 2, 8, shade(gem, 1.5), shade(gem, 0.6));
        cairo_new_path(cr);
    }
    // The shadow is made from what is already on the canvas, so it has to come after the last
    // shape.
    c.dropShadow(0, 2, 2, 0.5);
    out.png(file, c);
}

void hider(AssetSink& out) {
    UiCanvas c(100, 100);
    cairo_t* cr = c.cr();
    cairo_arc(cr, 50, 50, 50, 0, 2 * M_PI);
    // The disc fills the image from edge to edge, and its 0.92 opacity lets a trace of the picture
    // beneath show through.
    c.fillRadial(42, 38, 60, rgb(0x6A5A48), rgb(0x2A2018), 0.92);
    cairo_new_path(cr);
    paintPadlock(c, 50, 50, 46);
    out.png("map/hider.png", c);
}

void mapStars(AssetSink& out) {
    for (bool lit : {true, false}) {
        UiCanvas c(32, 32);
        paintStar(c, 16, 17, 13, lit);
        out.png(lit ? "map/star-on.png" : "map/star-off.png", c);
    }
}

// The small board above each bubble that carries its level number.
void numberPlaque(AssetSink& out) {
    UiCanvas c(56, 38);
    cairo_t* cr = c.cr();
    c.roundedRect(3, 2, 50, 32, 12);
    c.fillVertical(2, 34, kBrassLight, kBrassDark);
    cairo_new_path(cr);
    // The wood sits 3 px inside the brass, and its corner radius is 3 less as well (12 to 9), so
    // the border keeps an even width round the corners.
    c.roundedRect(6, 5, 44, 26, 9);
    c.woodGrain(kWoodDark, 61);
    cairo_new_path(cr);
    // woodGrain uses up the path with its own strokes, so the same shape is laid again for gloss
    // to clip to.
    c.roundedRect(6, 5, 44, 26, 9);
    c.gloss(5, 16, 0.15);
    cairo_new_path(cr);
    c.dropShadow(0, 2, 2, 0.55);
    out.png("map/number.png", c);
}

void footprint(AssetSink& out) {
    // A pair of small boot prints walking towards +x: sole and heel of each.
    UiCanvas c(52, 34);
    cairo_t* cr = c.cr();
    // Adds two flattened circles, a sole 18 px long and a heel 11 px long set 13 px behind it,
    // then fills both at once. Cairo transforms points as they are added, so restoring the scale
    // before the fill does not change the ellipses.
    auto print = [&](double x, double y) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1.0, 0.55);
        cairo_arc(cr, 0, 0, 9, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, x - 13, y);
        cairo_scale(cr, 1.0, 0.62);
        cairo_arc(cr, 0, 0, 5.5, 0, 2 * M_PI);
        cairo_restore(cr);
        c.setColor(rgb(0x3E2410), 0.85);
        cairo_fill(cr);
    };
    print(19, 10);
    print(40, 24);
    c.dropShadow(0, 1, 1, 0.3);
    out.png("map/tile.png", c);
}

void homeButton(AssetSink& out) {
    UiCanvas c(100, 100);
    paintMedallion(c, 48, 50, 40, kBerry, false);
    iconHouse(c, 48, 50, 44, kParchment);
    c.dropShadow(1, 3, 3, 0.55);
    out.png("map/bt-home.png", c);
}

// A frame whose inner window (cx, cy, w, h in image coordinates) stays clear for the picture
// the map draws behind it.
void windowFrame(UiCanvas& c, double x, double y, double w, double h, double r) {
    cairo_t* cr = c.cr();
    // Three shapes are stacked outwards from the window, at 12, 7 and 2 px, with corner radii that
    // grow along with them. They are painted straight across the window, which is cut out at the
    // end.
    c.roundedRect(x - 12, y - 12, w + 24, h + 24, r + 10);
    c.fillVertical(y - 12, y + h + 12, kBrassLight, kBrassDark);
    cairo_new_path(cr);
    c.roundedRect(x - 7, y - 7, w + 14, h + 14, r + 5);
    c.woodGrain(kWood, 42);
    cairo_new_path(cr);
    c.roundedRect(x - 2, y - 2, w + 4, h + 4, r + 1);
    c.setColor(kBrassLight, 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_save(cr);
    // CLEAR turns the window fully transparent whatever the source colour is. The save and restore
    // around it bring back normal painting for what the caller draws next. A dropShadow called
    // afterwards still lets some soft shadow fall inside the window's edge.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    c.roundedRect(x, y, w, h, r);
    cairo_fill(cr);
    cairo_restore(cr);
}

void miniGameFrame(AssetSink& out) {
    // Picture centre (135, 86) from the lower-left; caption centre 180 from the bottom.
    const int w = 270, h = 212;
    UiCanvas c(w, h);
    cairo_t* cr = c.cr();
    // Heights from the bottom become y down: 212 - 86 = 126. The 128 px window then spans x 71 to
    // 199 and y 62 to 190, and its brass begins 12 px further out, at y = 50.
    const double win = 128, cx = 135, cy = h - 86;
    windowFrame(c, cx - win / 2, cy - win / 2, win, win, 10);
    // Caption board across the top.
    const double by = h - 180;
    // The board is centred on y = 32 and ends at y = 52, so it overlaps the top of the frame by 2
    // px and must be painted after it.
    c.roundedRect(10, by - 20, w - 20, 40, 12);
    c.fillVertical(by - 20, by + 20, kBrassLight, kBrassDark);
    cairo_new_path(cr);
    c.roundedRect(14, by - 16, w - 28, 32, 9);
    c.woodGrain(kWoodDark, 55);
    cairo_new_path(cr);
    c.dropShadow(0, 3, 3, 0.55);
    out.png("map/minigame.png", c);
}

void linkFrame(AssetSink& out) {
    const int s = 146;
    UiCanvas c(s, s);
    // 15 + 116 + 15 fills the 146 px image; the brass reaches 12 px beyond the window, which
    // leaves 3 px on each side.
    windowFrame(c, 15, 15, 116, 116, 12);
    c.dropShadow(0, 3, 3, 0.55);
    out.png("map/link.png", c);
}

void questionPicture(AssetSink& out) {
    UiCanvas c(150, 150);
    // parchment paints inside the current path, so the whole image is laid as a rectangle first. A
    // JPEG has no transparency, so the background has to cover every pixel.
    cairo_rectangle(c.cr(), 0, 0, 150, 150);
    c.parchment(kParchment, 5);
    cairo_new_path(c.cr());
    c.text("?", 75, 78, 110, FontFace::SerifBold, kBrass, 3, kInk, 3);
    out.jpeg("map/question.jpg", c);
}

void catalogue(AssetSink& out) {
    struct Look {
        Rgb sky, ground;
        const char* title;
    };
    const Look looks[] = {{rgb(0x23305A), rgb(0x3A4A5A), "Lantern Bay"},
                          {rgb(0xC87A3A), rgb(0x5A3A1E), "Copperwood"},
                          {rgb(0x7AA88A), rgb(0x3A5A3A), "Willow Marsh"},
                          {rgb(0x6AA8D8), rgb(0xD8C898), "Salt Harbor"},
                          {rgb(0x5A4A7A), rgb(0x4A3A2A), "Clock Tower"},
                          {rgb(0xE8A060), kMeadowDark, "Iron Meadow"}};
    for (int k = 0; k < 6; ++k) {
        const Look& l = looks[k];
        const int s = 128;
        UiCanvas c(s, s);
        cairo_t* cr = c.cr();
        cairo_rectangle(cr, 0, 0, s, s);
        c.fillVertical(0, s, shade(l.sky, 0.7), shade(l.sky, 1.3));
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 86);
        cairo_curve_to(cr, 40, 72, 80, 96, s, 80);
        cairo_line_to(cr, s, s);
        cairo_line_to(cr, 0, s);
        cairo_close_path(cr);
        // The ground curve stays below y = 72, where its gradient starts, so the lightest tone
        // lies near the horizon.
        c.fillVertical(72, s, l.ground, shade(l.ground, 0.6));
        cairo_new_path(cr);
        // A motif per title: lantern, tree, reeds, sail, tower, windmill-like wheel.
        c.setColor(rgb(0x1A1410), 0.85);
        // The dark colour set just above serves the silhouettes. A case that needs another colour
        // sets it only after its dark parts are filled.
        switch (k) {
            case 0:
                cairo_rectangle(cr, 56, 40, 16, 48);
                cairo_fill(cr);
                paintGlow(c, 64, 38, 26, kGold, 0.9);
                break;
            case 1:
                cairo_rectangle(cr, 60, 50, 8, 40);
                cairo_fill(cr);
                // The crown spans y 22 to 70 and is painted after the trunk, so it hides the
                // trunk's top end at y = 50.
                cairo_arc(cr, 64, 46, 24, 0, 2 * M_PI);
                c.setColor(rgb(0xB86A2A));
                cairo_fill(cr);
                break;
            case 2:
                // Seven reeds lean 4 px to the right, with tops that cycle through y = 58, 66 and
                // 74, and one stroke after the loop draws them together.
                for (int r = 0; r < 7; ++r) {
                    cairo_move_to(cr, 30 + r * 11, 100);
                    cairo_line_to(cr, 34 + r * 11, 58 + (r % 3) * 8);
                }
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
                break;
            case 3:
                cairo_move_to(cr, 64, 30);
                cairo_line_to(cr, 64, 84);
                cairo_line_to(cr, 96, 84);
                cairo_close_path(cr);
                c.setColor(rgb(0xF4ECD8));
                cairo_fill(cr);
                break;
            case 4:
                cairo_rectangle(cr, 50, 30, 28, 64);
                cairo_fill(cr);
                cairo_arc(cr, 64, 46, 9, 0, 2 * M_PI);
                c.setColor(kParchment);
                cairo_fill(cr);
                break;
            default:
                cairo_arc(cr, 64, 48, 22, 0, 2 * M_PI);
                cairo_set_line_width(cr, 4);
                cairo_stroke(cr);
                cairo_rectangle(cr, 61, 48, 6, 44);
                cairo_fill(cr);
                break;
        }
        c.text(l.title, 64, 112, 14, FontFace::SerifBold, kParchment, 1.5, kInk);
        out.jpeg(std::string("map/extra/") + kExtraGames[k] + ".jpg", c);
    }
}

}  // namespace

// Returns the static table itself, so the pointer stays valid for the whole run and must not be
// freed. count must point to an int, because it is written without a check.
const char* const* extraGameSuffixes(int* count) {
    *count = static_cast<int>(sizeof kExtraGames / sizeof kExtraGames[0]);
    return kExtraGames;
}

void paintMapArt(AssetSink& out) {
    ring(out, "map/gray.png", rgb(0x8A8A86));
    ring(out, "map/yellow.png", rgb(0xF0C030));
    ring(out, "map/red.png", rgb(0xD83A2A));
    hider(out);
    mapStars(out);
    numberPlaque(out);
    footprint(out);
    homeButton(out);
    miniGameFrame(out);
    linkFrame(out);
    questionPicture(out);
    catalogue(out);
}

}  // namespace contentgen::ui

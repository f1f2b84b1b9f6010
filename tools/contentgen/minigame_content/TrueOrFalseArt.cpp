// True or False's pictures in the game's wooden look: a quiz sheet pinned to a plank wall under a
// dark score band, raised answer buttons, the framed statement card, the two smileys, the skip
// tab and the heart.
#include <cmath>

#include "tools/contentgen/minigame_content/MiniGameContent.h"
#include "tools/contentgen/ui/UiShapes.h"

namespace contentgen::minigames {

using namespace ui::palette;
using ui::rgb;
using ui::Rgb;
using ui::UiCanvas;

namespace {

// Draws the True or False pictures and the map icons of three mini games with cairo, handing each
// finished picture to the asset sink under its game path. Each picture gets a canvas of its own,
// is built from back to front and is then written out. No picture depends on another, so the order
// of calls matters only within one: later shapes cover earlier ones, and cairo's colour, line
// width, line cap and operator stay set on a canvas until changed.
constexpr Rgb kGreen = rgb(0x3FA34D);
// Shared by the FALSE button, the heart and the cross on the quiz icon, so a new value recolours
// all three.
constexpr Rgb kRed = rgb(0xD2483C);

// The shadow disc goes down first, 1.5 right and 2 down, so only a sliver shows past the pin. The
// highlight sits 2 up and left of the middle, which agrees with that shadow.
void brassPin(UiCanvas& c, double x, double y) {
    cairo_arc(c.cr(), x + 1.5, y + 2, 7, 0, 2 * M_PI);
    c.setColor(rgb(0x000000), 0.35);
    cairo_fill(c.cr());
    cairo_arc(c.cr(), x, y, 7, 0, 2 * M_PI);
    c.fillRadial(x - 2, y - 2, 9, kBrassLight, kBrassDark);
    // cairo_fill drops the path by itself, but after a canvas fill it is cleared by hand. A
    // leftover point would be joined by a line to the next arc.
    cairo_new_path(c.cr());
}

void background(ui::AssetSink& out) {
    UiCanvas c(600, 1024);
    cairo_t* cr = c.cr();
    ui::paintPlankWall(c, 75, 1010);
    // The quiz sheet the statement, the smiley and the explanation are read on.
    {
        // The sheet has a canvas of its own so that the shadow is cast from its outline; on the
        // main canvas the wall is already painted behind it.
        UiCanvas sheet(600, 1024);
        ui::paintParchment(sheet, 40, 196, 520, 568, 10, 1011);
        sheet.dropShadow(3, 6, 7, 0.55);
        cairo_set_source_surface(cr, sheet.surface(), 0, 0);
        cairo_paint(cr);
    }
    // Each pin is 18 in from the sheet's edges: the sheet spans 40 to 560 across and 196 to 764
    // down, giving 58, 542, 214 and 746. Move them together with the sheet.
    for (double x : {58.0, 542.0})
        for (double y : {214.0, 746.0})
            brassPin(c, x, y);
    // The score band: dark walnut over a brass edge, with its shadow on the wall.
    cairo_rectangle(cr, 0, 0, 600, 146);
    c.woodGrain(shade(kWoodDark, 0.9), 1012);
    cairo_new_path(cr);
    // A faint warm light at the top turning to shade at the bottom, laid over the grain so that
    // the wood still shows through.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 146);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.9, 0.7, 0.12);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.3);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, 0, 600, 146);
    cairo_fill(cr);
    // The context keeps its own reference to its source, so this gives up only the creator's
    // reference. It has to happen before p is reused for the shadow, or the first pattern leaks.
    cairo_pattern_destroy(p);
    // Starts 2 above the band's lower edge at 146, so no wall shows between wood and brass.
    cairo_rectangle(cr, 0, 144, 600, 8);
    c.fillVertical(144, 152, kBrassLight, kBrassDark);
    cairo_new_path(cr);
    p = cairo_pattern_create_linear(0, 152, 0, 172);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, 152, 600, 20);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // JPEG has no alpha channel, which suits a full backdrop; the other pictures go out as PNG to
    // keep their transparent surroundings.
    out.jpeg("minigames/trueorfalse/game/bg.jpg", c);
}

// The flag picks both the mark and the word, while file and colour come separately, so a caller
// must pass three values that agree.
void answerButton(ui::AssetSink& out, const char* file, Rgb face, bool yes) {
    UiCanvas c(260, 120);
    ui::paintRaisedButton(c, 6, 6, 248, 108, 30, face, false, 10);
    if (yes)
        ui::paintCheck(c, 66, 54, 52, kParchment);
    else
        ui::paintCross(c, 66, 54, 42, kParchment, 11);
    c.text(yes ? "TRUE" : "FALSE", 168, 52, 38, ui::FontFace::SerifBold, kParchment, 2,
           shade(face, 0.4));
    c.dropShadow(0, 3, 3, 0.5);
    out.png(file, c);
}

// The statement card: cream paper in a thin wooden frame with a brass line, standing off the
// sheet by its shadow.
void card(ui::AssetSink& out) {
    // The frame leaves 10 free at each side, 8 above and 12 below; the extra room below is for the
    // shadow, which falls 6 down.
    UiCanvas c(470, 420);
    cairo_t* cr = c.cr();
    c.roundedRect(10, 8, 450, 400, 22);
    c.woodGrain(kWoodLight, 1013);
    cairo_new_path(cr);
    c.roundedRect(10, 8, 450, 400, 22);
    c.setColor(kWoodDark, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Inset 12 from the frame on all four sides (22 - 10 across, 20 - 8 down), which is the width
    // of wood left showing.
    c.roundedRect(22, 20, 426, 376, 14);
    c.parchment(rgb(0xFBF2DC), 1014);
    cairo_new_path(cr);
    c.roundedRect(22, 20, 426, 376, 14);
    c.setColor(kBrass, 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    c.dropShadow(0, 6, 8, 0.45);
    out.png("minigames/trueorfalse/game/field.png", c);
}

void smiley(ui::AssetSink& out, const char* file, bool happy) {
    UiCanvas c(140, 140);
    cairo_t* cr = c.cr();
    cairo_arc(cr, 70, 70, 62, 0, 2 * M_PI);
    c.fillRadial(55, 50, 70, happy ? rgb(0xFFE66B) : rgb(0xFFB08A),
                 happy ? rgb(0xF2B72B) : rgb(0xE06A48));
    cairo_new_path(c.cr());
    cairo_arc(cr, 70, 70, 62, 0, 2 * M_PI);
    // This colour is not set again, so the eyes and the mouth are drawn in the outline's brown
    // too.
    c.setColor(rgb(0x6A4A10));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (double x : {48.0, 92.0}) {
        cairo_arc(cr, x, 55, 8, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Angles grow clockwise because y points down. The smile runs from 27 to 153 degrees through
    // its lowest point at y 108. The frown runs backwards from -36 to -144 degrees through its
    // highest point at y 84; plain cairo_arc would take the long way round, 252 degrees
    // underneath.
    if (happy)
        cairo_arc(cr, 70, 78, 30, 0.15 * M_PI, 0.85 * M_PI);
    else
        cairo_arc_negative(cr, 70, 112, 28, -0.2 * M_PI, -0.8 * M_PI);
    cairo_stroke(cr);
    // Radius 60 is the inner edge of the outline (62 less half of its width 4), so the shine stays
    // off the ring.
    cairo_arc(cr, 70, 70, 60, 0, 2 * M_PI);
    c.gloss(8, 60, 0.35);
    cairo_new_path(cr);
    out.png(file, c);
}

// Two mirrored curves run from the tip at 0.35 s below the centre to the notch 0.25 s above it and
// back. They do not reach their control points: with s 44 the heart comes out about 35 wide, not
// 53.
void heart(UiCanvas& c, double cx, double cy, double s, Rgb colour) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, cx, cy + 0.35 * s);
    cairo_curve_to(cr, cx - 0.6 * s, cy - 0.05 * s, cx - 0.45 * s, cy - 0.55 * s, cx,
                   cy - 0.25 * s);
    cairo_curve_to(cr, cx + 0.45 * s, cy - 0.55 * s, cx + 0.6 * s, cy - 0.05 * s, cx,
                   cy + 0.35 * s);
    cairo_close_path(cr);
    c.fillVertical(cy - 0.5 * s, cy + 0.4 * s, shade(colour, 1.4), colour);
    cairo_new_path(c.cr());
}

void smallPictures(ui::AssetSink& out) {
    UiCanvas h(48, 44);
    heart(h, 24, 24, 44, kRed);
    h.dropShadow(0, 1, 1, 0.5);
    out.png("minigames/trueorfalse/game/heart-on.png", h);

    UiCanvas home(110, 90);
    ui::paintMedallion(home, 52, 44, 36, kBerry, false);
    ui::iconHouse(home, 52, 44, 40, kParchment);
    home.dropShadow(0, 3, 3, 0.55);
    out.png("minigames/trueorfalse/game/bt-home.png", home);

    UiCanvas skip(96, 80);
    ui::paintRaisedButton(skip, 2, 4, 92, 72, 16, kWoodLight, false, 6);
    cairo_t* cr = skip.cr();
    skip.setColor(kParchment);
    // The second arrow starts where the first one's tip ends, at 9 + 13 = 22. Its own tip at 35
    // stays 5 clear of the badge, whose left edge is 55 - 15 = 40.
    for (double x : {9.0, 22.0}) {
        cairo_move_to(cr, x, 29);
        cairo_line_to(cr, x + 13, 40);
        cairo_line_to(cr, x, 51);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    // The game writes the skips left at (55, 40) of the button: a dark badge keeps it readable.
    cairo_arc(cr, 55, 40, 15, 0, 2 * M_PI);
    skip.fillRadial(52, 37, 16, shade(kWoodDark, 1.3), kWoodDark);
    cairo_new_path(cr);
    cairo_arc(cr, 55, 40, 15, 0, 2 * M_PI);
    skip.setColor(kBrass);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    skip.dropShadow(0, 2, 2, 0.5);
    out.png("minigames/trueorfalse/game/skip.png", skip);
}

}  // namespace

void paintTrueOrFalseArt(ui::AssetSink& out) {
    background(out);
    answerButton(out, "minigames/trueorfalse/game/bt-true.png", kGreen, true);
    answerButton(out, "minigames/trueorfalse/game/bt-false.png", kRed, false);
    card(out);
    smiley(out, "minigames/trueorfalse/game/smile-win.png", true);
    smiley(out, "minigames/trueorfalse/game/smile-fail.png", false);
    smallPictures(out);
}

// The three icons, as the map's signboards and the unlock announcement frame them: each on a
// board of the game's wood.
void paintMiniGameIcons(ui::AssetSink& out) {
    auto board = [](UiCanvas& c, uint32_t seed) {
        ui::paintWoodPlate(c, 8, 8, 144, 144, 22, seed, false);
    };
    {
        UiCanvas c(160, 160);
        board(c, 2001);
        const Rgb tiles[4] = {rgb(0xEEE4DA), rgb(0xF2B179), rgb(0xF65E3B), rgb(0xEDC22E)};
        const char* numbers[4] = {"2", "8", "64", "4K"};
        for (int i = 0; i < 4; ++i) {
            // Two by two, with the column from i % 2 and the row from i / 2: tile 3 lands at (82,
            // 82). Tiles are 58 wide on a step of 62, leaving a gap of 4.
            const double x = 20 + 62 * (i % 2), y = 20 + 62 * (i / 2);
            // The same shape 3 lower, drawn first, shows below the tile as its dark lower edge.
            c.roundedRect(x, y + 3, 58, 56, 9);
            c.setColor(kInk, 0.55);
            cairo_fill(c.cr());
            c.roundedRect(x, y, 58, 56, 9);
            c.fillVertical(y, y + 56, shade(tiles[i], 1.1), shade(tiles[i], 0.85));
            c.roundedRect(x, y, 58, 56, 9);
            c.gloss(y, y + 24, 0.35);
            cairo_new_path(c.cr());
            c.text(numbers[i], x + 29, y + 28, 26, ui::FontFace::SansBold,
                   i == 0 ? rgb(0x614E00) : rgb(0xFFFFFF));
        }
        out.png("minigames/puzzle4096/icon.png", c);
    }
    {
        UiCanvas c(160, 160);
        board(c, 2002);
        UiCanvas paper(160, 160);
        ui::paintParchment(paper, 26, 30, 108, 100, 8, 2003);
        paper.dropShadow(2, 4, 4, 0.55);
        cairo_set_source_surface(c.cr(), paper.surface(), 0, 0);
        cairo_paint(c.cr());
        ui::paintCheck(c, 60, 66, 44, kGreen);
        ui::paintCross(c, 104, 66, 34, kRed, 9);
        c.text("?", 80, 112, 40, ui::FontFace::SerifBold, kBrass, 2, kInk);
        out.png("minigames/trueorfalse/icon.png", c);
    }
    {
        UiCanvas c(160, 160);
        board(c, 2004);
        // Two pieces about to join: the left one's knob points into the right one's socket.
        UiCanvas pieces(160, 160);
        cairo_t* cr = pieces.cr();
        // Each piece is cut out on its own canvas and then laid on the shared one. The socket is
        // erased to transparency, which on a shared canvas would also wipe out whatever lay
        // beneath.
        auto piece = [&](double x, double y, Rgb top, Rgb bottom, bool knob, bool socket) {
            UiCanvas one(160, 160);
            cairo_t* oc = one.cr();
            cairo_rectangle(oc, x, y, 50, 50);
            // The circle spans x + 49 to x + 71, overlapping the body by 1 so that knob and square
            // fill as one shape.
            if (knob)
                cairo_arc(oc, x + 60, y + 25, 11, 0, 2 * M_PI);
            one.fillVertical(y, y + 50, top, bottom);
            cairo_new_path(oc);
            // Cut before the shadow is made, so the shadow follows the notched outline. The circle
            // reaches 2 past the left edge, which opens the socket to that side, and the normal
            // operator is put back for later drawing.
            if (socket) {
                cairo_set_operator(oc, CAIRO_OPERATOR_CLEAR);
                cairo_arc(oc, x + 10, y + 25, 12, 0, 2 * M_PI);
                cairo_fill(oc);
                cairo_set_operator(oc, CAIRO_OPERATOR_OVER);
            }
            one.dropShadow(2, 4, 4, 0.6);
            cairo_set_source_surface(cr, one.surface(), 0, 0);
            cairo_paint(cr);
        };
        // The knob ends at 22 + 71 = 93 and the socket spans 90 to 114, so the tip just enters it.
        // The right piece sits 8 lower, which keeps the two looking not yet joined.
        piece(22, 52, shade(kGold, 1.1), shade(kGold, 0.8), true, false);
        piece(92, 60, shade(kSky, 1.15), shade(kSky, 0.8), false, true);
        cairo_set_source_surface(c.cr(), pieces.surface(), 0, 0);
        cairo_paint(c.cr());
        out.png("minigames/jigsaw/icon.png", c);
    }
}

}  // namespace contentgen::minigames

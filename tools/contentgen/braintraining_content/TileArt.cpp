// Cards and arrows of the quick-answer brain games, in the flat, bright look of the collection's
// other tiles.
#include "tools/contentgen/braintraining_content/TileArt.h"

#include <algorithm>
#include <cmath>

#include "tools/contentgen/braintraining_content/CollectionPath.h"

namespace contentgen::braintraining {

using ui::rgb;

// Draws cards and arrows straight onto the caller's canvas, while writeCard gives one card a
// canvas of its own and passes the result to the sink. A card is built in layers, graded face,
// shine and then rim, so the rim covers the face's edge.
void paintCard(ui::UiCanvas& c, double x, double y, double w, double h, double radius, ui::Rgb face,
               ui::Rgb rim, double rimWidth) {
    cairo_t* cr = c.cr();
    c.roundedRect(x, y, w, h, radius);
    c.fillVertical(y, y + h, ui::shade(face, 1.12), ui::shade(face, 0.92));
    // The shine sits on the upper third, so a number in the middle keeps its contrast.
    c.roundedRect(x + rimWidth * 1.5, y + rimWidth * 1.5, w - rimWidth * 3, h * 0.32, radius * 0.7);
    c.gloss(y + rimWidth, y + h * 0.36, 0.22);
    cairo_new_path(cr);
    // Moving the path in by half the rim puts the stroke's outer edge on the card's edge: a rim of
    // 6 covers 0 to 6. The corner radius shrinks equally, but not below 1.
    const double inset = rimWidth / 2;
    c.roundedRect(x + inset, y + inset, w - rimWidth, h - rimWidth, std::max(1.0, radius - inset));
    c.setColor(rim);
    cairo_set_line_width(cr, rimWidth);
    cairo_stroke(cr);
}

bool writeCard(ui::AssetSink& out, const std::string& relative, int w, int h, ui::Rgb face,
               ui::Rgb rim) {
    ui::UiCanvas c(w, h);
    paintCard(c, 4, 4, w - 8, h - 8, std::min(w, h) / 7.0, face, rim);
    return out.png(collectionPath(relative), c);
}

void paintArrow(ui::UiCanvas& c, double cx, double cy, double length, double width, double degrees,
                ui::Rgb colour) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The arrow is laid along the x axis around the origin, so translating first and rotating
    // second turns it about its own middle, (cx, cy).
    cairo_rotate(cr, degrees * M_PI / 180.0);
    const double half = length / 2;
    // The second limit keeps long arrows from getting stretched heads: length 130 and width 26
    // give min(58.5, 57.2) = 57.2.
    const double head = std::min(length * 0.45, width * 2.2);
    cairo_move_to(cr, -half, -width / 2);
    cairo_line_to(cr, half - head, -width / 2);
    cairo_line_to(cr, half - head, -width * 1.3);
    cairo_line_to(cr, half, 0);
    cairo_line_to(cr, half - head, width * 1.3);
    cairo_line_to(cr, half - head, width / 2);
    cairo_line_to(cr, -half, width / 2);
    cairo_close_path(cr);
    c.setColor(colour);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace contentgen::braintraining

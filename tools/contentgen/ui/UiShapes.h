// The recurring painted pieces of the game's interface, built from UiCanvas primitives: wooden
// plates with brass rims, raised buttons, medallions, stars, the padlock and small pictograms.
#pragma once

#include <cstdint>

#include "tools/contentgen/ui/UiCanvas.h"

namespace contentgen::ui {

// A rounded wooden board with a bevelled brass rim; `inset` leaves room for the shadow.
void paintWoodPlate(UiCanvas& c, double x, double y, double w, double h, double radius,
                    uint32_t seed, bool brassRim = true);
// A wall of vertical planks `plank` pixels wide over the whole canvas, warmly lit in the middle
// and darker towards the edges; the mini-games' backdrops.
void paintPlankWall(UiCanvas& c, double plank, uint32_t seed);
// A parchment sheet with darkened edges inside the given rectangle.
void paintParchment(UiCanvas& c, double x, double y, double w, double h, double radius,
                    uint32_t seed);
// A raised push button: a coloured face over a darker lip `lip` pixels deep. Pressed moves the
// face down onto the lip and darkens it.
void paintRaisedButton(UiCanvas& c, double x, double y, double w, double h, double radius, Rgb face,
                       bool pressed, double lip = 8);
// A brass-ringed round medallion with a coloured centre.
void paintMedallion(UiCanvas& c, double cx, double cy, double r, Rgb centre, bool pressed);
// A five-pointed star, gold and glowing when `lit`, dull pewter when not.
void paintStar(UiCanvas& c, double cx, double cy, double r, bool lit, double rotation = 0);
void paintPadlock(UiCanvas& c, double cx, double cy, double size);
void paintCheck(UiCanvas& c, double cx, double cy, double size, Rgb color);
void paintCross(UiCanvas& c, double cx, double cy, double size, Rgb color, double width);

// Pictograms drawn in `color` centred at (cx, cy) within a box of `size`.
void iconGear(UiCanvas& c, double cx, double cy, double size, Rgb color);
void iconQuestion(UiCanvas& c, double cx, double cy, double size, Rgb color);
void iconEnvelope(UiCanvas& c, double cx, double cy, double size, Rgb color);
void iconGrid(UiCanvas& c, double cx, double cy, double size, Rgb color);
void iconHouse(UiCanvas& c, double cx, double cy, double size, Rgb color);
void iconMagnifier(UiCanvas& c, double cx, double cy, double size, Rgb color);
void iconMenu(UiCanvas& c, double cx, double cy, double size, Rgb color);

// A soft-edged glow spot (for particles and highlights), white unless coloured.
void paintGlow(UiCanvas& c, double cx, double cy, double r, Rgb color, double alpha);

}  // namespace contentgen::ui

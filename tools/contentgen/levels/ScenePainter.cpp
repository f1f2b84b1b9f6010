// The thirteen scene kinds. Index:
//   1. base pictures: outdoor scenes (yard, ponds, street, garden, sky, meadow, woods, storm)
//   2. base pictures: rooms (attic, cellar, study, treasure room)
//   3. light and weather
//   4. foregrounds
#include "levels/ScenePainter.h"

#include <cmath>

#include "levels/SceneKit.h"

namespace contentgen {

namespace {

// Paints a scene of one kind on two canvases, background and foreground, and records as surfaces
// the places where objects can go. paintBase picks exterior or interior by kind, sets the shadow
// strength and mirrors some variants together with their surfaces. finishBackground lays light and
// weather over whatever the background holds by then, while paintForeground fills the front layer
// separately. They all draw from the one rng_, so an added or moved random draw changes what is
// painted after it. Positions are fixed pixels in a picture 600 wide, so a painted ledge and its
// surface have to move together.
constexpr double kW = 600;
constexpr double kFloorLimit = 928;  // object bottoms stay above the search panel band

// Decides between interior and exterior in paintBase. A new room has to be listed here, or it is
// painted as an outdoor scene in the default meadow colours; it also needs its own case in
// interior, which paints nothing for a kind it doesn't know.
bool isInterior(SceneKind k) {
    return k == SceneKind::Attic || k == SceneKind::Cellar || k == SceneKind::CandleStudy ||
           k == SceneKind::TreasureRoom;
}

// A tree in the background whose canopy hides a few objects among its leaves.
void nestingTree(Scene& s, Rng& r, double x, double baseY, double height, Colour leaves,
                 Colour trunk, bool pine = false) {
    kit::tree(s.background, r, x, baseY, height, leaves, trunk, pine);
    // The centre and radius of the canopy are fractions of the tree's height. A leafy tree 200
    // high with its foot at y 500 has its centre at 500 - 144 = 356 and a radius of 52; a pine of
    // that size has 390 and 36.
    const double cy = baseY - height * (pine ? 0.55 : 0.72), rad = height * (pine ? 0.18 : 0.26);
    // Smaller trees are painted but offer no place in their leaves. For the leafy tree of 200 the
    // surface reaches 41.6 pixels to either side of the trunk and runs from y 335.2 to 387.2.
    if (height >= 150) {
        s.surfaces.push_back(
            {x - rad * 0.8, x + rad * 0.8, cy - rad * 0.4, cy + rad * 0.6, 42, 50, 0.45, false});
    }
}

}  // namespace

// 1. Outdoor scenes ------------------------------------------------------------------------

void ScenePainter::exterior(Scene& s) {
    // Works from back to front: sky, stars or sun, clouds, hills and ground, then the details of
    // the kind. The first switch only picks colours and the horizon, the second paints. Most
    // heights are offsets from the horizon, so shifting it moves the hills, the ground and much of
    // the detail along with it.
    Canvas& c = s.background;
    Rng& r = rng_;
    const SceneKind k = theme_.kind;
    double horizon = 470;
    Colour skyTop, skyMid, skyLow, hillFar, hillNear, groundFar, groundNear, stroke, leaves,
        trunk = hexColour(0x5B3B22);
    // Set for the two night kinds. It brings out the stars in place of the sun and picks the
    // darker, slightly thinner clouds.
    bool night = false;
    switch (k) {
        case SceneKind::SnowyYard:
            skyTop = hexColour(0x7E9CC4), skyMid = hexColour(0xBCCCE0),
            skyLow = hexColour(0xE6ECF4);
            hillFar = hexColour(0xDCE6F2), hillNear = hexColour(0xB8C8DC);
            groundFar = hexColour(0xE8EEF6), groundNear = hexColour(0xCAD6E6);
            stroke = hexColour(0xFFFFFF), leaves = hexColour(0x2E5A40);
            horizon = 500;
            break;
        case SceneKind::NightPond:
        case SceneKind::StormyNight:
            night = true;
            skyTop = hexColour(0x070B1E), skyMid = hexColour(0x18244A),
            skyLow = hexColour(0x33406A);
            hillFar = hexColour(0x1C2640), hillNear = hexColour(0x142018);
            groundFar = hexColour(0x1E3020), groundNear = hexColour(0x101C12);
            stroke = hexColour(0x3E6A48), leaves = hexColour(0x1A3424);
            // The storm starts from the night pond's colours and replaces only the sky, the ground
            // and the near hills; the far hills, strokes and leaves stay the same.
            if (k == SceneKind::StormyNight) {
                skyTop = hexColour(0x10121C), skyMid = hexColour(0x2A2E40),
                skyLow = hexColour(0x4A4E60);
                groundFar = hexColour(0x2A3024), groundNear = hexColour(0x161A14);
                hillNear = hexColour(0x20261E);
            }
            break;
        case SceneKind::RainyStreet:
            skyTop = hexColour(0x4E5866), skyMid = hexColour(0x7C8694),
            skyLow = hexColour(0x9CA4AE);
            hillFar = hexColour(0x6C7480), hillNear = hexColour(0x58606A);
            groundFar = hexColour(0x5A5C60), groundNear = hexColour(0x3A3C40);
            stroke = hexColour(0x8A9098), leaves = hexColour(0x3C5A3C);
            horizon = 420;
            break;
        case SceneKind::OpenSky:
            skyTop = hexColour(0x3A7CC8), skyMid = hexColour(0x84B8E8),
            skyLow = hexColour(0xCFE6F6);
            hillFar = hexColour(0x8DB86A), hillNear = hexColour(0x6A9E44);
            groundFar = hexColour(0x7EB04E), groundNear = hexColour(0x4E8A2C);
            stroke = hexColour(0xB4DA7A), leaves = hexColour(0x3E7A2E);
            horizon = 540;
            break;
        case SceneKind::SunlitWoods:
            skyTop = hexColour(0x9CC8A0), skyMid = hexColour(0xC8E0B0),
            skyLow = hexColour(0xE8EEC0);
            hillFar = hexColour(0x5E8A48), hillNear = hexColour(0x46703A);
            groundFar = hexColour(0x6A7A3A), groundNear = hexColour(0x4A5A28);
            stroke = hexColour(0x9AAA5A), leaves = hexColour(0x3E6E2A);
            horizon = 440;
            break;
        default:  // meadow, garden, day pond
            skyTop = hexColour(0x4E8CD0), skyMid = hexColour(0x9CCAEC),
            skyLow = hexColour(0xDCEEF6);
            hillFar = hexColour(0x98C27A), hillNear = hexColour(0x74A850);
            groundFar = hexColour(0x86BA56), groundNear = hexColour(0x538E2E);
            stroke = hexColour(0xC0E080), leaves = hexColour(0x3C7A2C);
            horizon = 460;
            break;
    }
    // Levels of one kind differ in the height of their horizon and the hour of their sky.
    static const double kHorizonShift[] = {0, -40, 30, -20, 40, -30};
    // The remainder keeps the index inside the six shifts. A meadow of variant 8 gets index 2, so
    // its horizon is 460 + 30 = 490.
    const int variant = theme_.variant % 6;
    // These kinds keep their horizon because parts of them stand at fixed heights. The garden's
    // fence has its foot at 460 + 130 = 590 and its first bed starts at 620; a shift of 40 would
    // push the fence down into the bed.
    if (k != SceneKind::NightPond && k != SceneKind::DayPond && k != SceneKind::Garden) {
        horizon += kHorizonShift[variant];
    }
    // Only the sky colours change with the hour, not those of the hills or the ground. Variants 2
    // and 5 get the afternoon, 1 and 4 the morning, and 0 and 3 keep the daytime sky chosen above.
    if ((k == SceneKind::OpenSky || k == SceneKind::Meadow) && variant % 3 == 2) {
        // Late afternoon.
        skyTop = hexColour(0x5A6EB8), skyMid = hexColour(0xE8A87A), skyLow = hexColour(0xF8D8A0);
    } else if ((k == SceneKind::OpenSky || k == SceneKind::Meadow) && variant % 3 == 1) {
        // Early morning.
        skyTop = hexColour(0x6A9AD8), skyMid = hexColour(0xC8D8F0), skyLow = hexColour(0xF8E0D8);
    }
    // The gradient runs 40 pixels past the horizon, so there is sky behind the uneven tops of the
    // hills. The hills and the ground then cover its lower end.
    kit::skyGradient(c, 0, horizon + 40, skyTop, skyMid, skyLow);
    if (night) {
        kit::stars(c, r, horizon, k == SceneKind::StormyNight ? 40 : 220);
        if (k == SceneKind::NightPond) {
            // The moon stands somewhere else over each pond.
            static const double kMoonX[] = {440, 150, 300};
            // Three positions across and two heights make six different places. Variant 0 puts the
            // moon at (440, 130), variant 1 at (150, 160), variant 3 at (440, 160), and variant 6
            // is back at the first.
            kit::moon(c, kMoonX[theme_.variant % 3], 130 + 30 * (theme_.variant % 2), 38,
                      hexColour(0xC8D8FF));
        }
    } else if (k == SceneKind::OpenSky || k == SceneKind::Meadow || k == SceneKind::DayPond ||
               k == SceneKind::Garden) {
        // The sun has one fixed place here, but in the mirrored variants of the open sky and the
        // meadow it ends up at x 600 - 470 = 130.
        kit::sun(c, 470, 130, 42);
    }
    // Clouds.
    const int clouds = k == SceneKind::StormyNight ? 9 : (k == SceneKind::OpenSky ? 6 : 3);
    for (int i = 0; i < clouds; ++i) {
        Colour cc = k == SceneKind::StormyNight   ? hexColour(0x3A3E50)
                    : k == SceneKind::RainyStreet ? hexColour(0x8C949E)
                    : night                       ? hexColour(0x2A3658)
                                                  : hexColour(0xFFFFFF);
        // The cloud's height depends on the horizon, and the range has to stay above its lower
        // bound of 70. The lowest limit comes from the street with a shift of -40: 420 - 40 - 170
        // = 210.
        const double cx = r.range(60, 540), cy = r.range(70, horizon - 170), cw = r.range(150, 260);
        kit::cloud(c, r, cx, cy, cw, cc, night ? 0.8 : 0.85);
        // Objects tucked into the first few clouds.
        if (i < 3) {
            // The surface covers the middle 60 percent of the cloud's width: a cloud 200 wide at x
            // 300 gives 240 to 360. The ponds and the street clear the list later and so drop
            // these places again.
            s.surfaces.push_back(
                {cx - cw * 0.3, cx + cw * 0.3, cy - 30, cy + 10, 44, 50, 0.2, false});
        }
    }
    if (k == SceneKind::StormyNight) {
        // Painted after the clouds and before the hills, so the bolt passes in front of the clouds
        // and the hills cover its foot.
        kit::lightning(c, r, 420, 40, horizon - 40);
    }
    // Both ridges are filled to below the horizon, and the ground, painted last from the horizon
    // down, hides their lower edges. The near ridge has to follow the far one to stand in front of
    // it.
    kit::hills(c, r, horizon - 60, 40, horizon + 60, hillFar, scaleColour(hillFar, 0.85));
    kit::hills(c, r, horizon - 10, 26, horizon + 80, hillNear, scaleColour(hillNear, 0.8));
    kit::ground(c, r, horizon, 1024, groundFar, groundNear, stroke, 900);

    // Surfaces: the whole ground, objects growing as they come nearer.
    s.surfaces.push_back({20, 580, horizon + 40, kFloorLimit, 42, 86, 3});

    switch (k) {
        case SceneKind::SnowyYard: {
            for (int i = 0; i < 5; ++i) {
                // Heights run from 120 to 200, so only the pines of 150 and more add a surface in
                // their branches.
                nestingTree(s, r, r.range(0, 600), horizon + r.range(-10, 10), r.range(120, 200),
                            hexColour(0x2E5A40), trunk, true);
            }
            kit::house(c, r, 310, horizon + 150, 220, 150, hexColour(0x8A5A3A), hexColour(0xE8F0F8),
                       true);
            kit::fence(c, 20, 300, horizon + 160, 60, hexColour(0x7A5A3A));
            // The drifts come after the house and the fence, whose feet are at horizon + 150 and
            // horizon + 160, so that the snow lies over them.
            kit::snowDrift(c, r, 0, 600, horizon + 150, 30);
            kit::snowDrift(c, r, 0, 600, 760, 40);
            // The porch and the fence rail are ledges too.
            s.surfaces.push_back({330, 510, horizon + 150, horizon + 150, 50, 50, 1});
            // The fence's top is its foot less its height: horizon + 160 - 60 = horizon + 100. The
            // ends are 10 to 20 pixels inside the fence so that objects don't hang over them.
            s.surfaces.push_back({40, 290, horizon + 100, horizon + 100, 44, 44, 0.6});
            break;
        }
        case SceneKind::NightPond:
        case SceneKind::DayPond: {
            const bool dark = k == SceneKind::NightPond;
            for (int i = 0; i < 7; ++i) {
                nestingTree(s, r, r.range(-20, 620), horizon + r.range(0, 20), r.range(140, 240),
                            dark ? hexColour(0x15281C) : leaves,
                            dark ? hexColour(0x1E1812) : trunk);
            }
            // With these radii the water spans x 30 to 570 and y 690 to 910. The surfaces below
            // and the reeds in the foreground are placed around that ellipse, so they have to
            // follow if it moves.
            kit::pond(c, r, 300, 800, 270, 110, dark ? hexColour(0x0A1830) : hexColour(0x2A6A9A),
                      dark ? hexColour(0x1E3A50) : hexColour(0x6AA8C8),
                      dark ? hexColour(0xC8D8FF) : hexColour(0xFFFFFF));
            for (int i = 0; i < 7; ++i) {
                kit::lilyPad(c, r.range(90, 510), r.range(730, 880), r.range(18, 30), r.range(0, 6),
                             dark ? hexColour(0x1E4A2A) : hexColour(0x4E9A3A));
            }
            // A frogX of zero or less means the level has no frog pad. The pad is centred 22
            // pixels below the frog's point and is painted after the random pads, so none of them
            // covers it.
            if (theme_.frogX > 0) {
                // The frog of the level croaks on its own lily pad.
                kit::lilyPad(c, theme_.frogX, theme_.frogY + 22, 52, 0.6,
                             dark ? hexColour(0x24522E) : hexColour(0x56A640));
            }
            kit::reeds(c, r, 20, 120, 760, 14, 90,
                       dark ? hexColour(0x2A4A2A) : hexColour(0x5A8A3A));
            kit::reeds(c, r, 470, 590, 740, 14, 90,
                       dark ? hexColour(0x2A4A2A) : hexColour(0x5A8A3A));
            for (int i = 0; i < 5; ++i) {
                kit::rock(c, r, r.range(40, 560), r.range(660, 700), r.range(40, 70),
                          r.range(24, 40), dark ? hexColour(0x3A4050) : hexColour(0x8A8A80));
            }
            // Banks around the water, not the water itself.
            s.surfaces.clear();
            // The far bank ends at 680, 10 pixels above the water's upper edge at 800 - 110 = 690.
            // The clear just before also removes the places in the clouds and the trees, so
            // neither is used at the ponds.
            s.surfaces.push_back({20, 580, horizon + 60, 680, 46, 70, 3});
            s.surfaces.push_back({20, 120, 700, kFloorLimit, 64, 86, 1});
            s.surfaces.push_back({480, 580, 700, kFloorLimit, 64, 86, 1});
            s.surfaces.push_back({120, 480, 760, 900, 54, 70, 1.2});  // on lily pads and logs
            break;
        }
        case SceneKind::RainyStreet: {
            // The houses stand at fixed heights and don't follow the shifted horizon. That keeps
            // the window sill surfaces below, at 560 and 540, in line with them for every variant.
            kit::house(c, r, 0, 640, 200, 330, hexColour(0x7A4A3A), hexColour(0x3A3E48), true);
            kit::house(c, r, 210, 610, 180, 290, hexColour(0x8A7A5A), hexColour(0x4A3A3A), true);
            kit::house(c, r, 400, 640, 200, 340, hexColour(0x5A6A7A), hexColour(0x2E323A), true);
            kit::lamp(c, 120, 760, 220, true);
            kit::lamp(c, 480, 760, 220, true);
            // Cobbles.
            cairo_t* cr = c.cr();
            for (double y = 660; y < 1024; y += 16) {
                // Shifts every second row by 16 pixels, about half a cobble. Row 660 starts at
                // -(660 % 32) = -20, row 676 at -4 and row 692 at -20 again. Starting left of the
                // edge leaves no gap there.
                for (double x = -(static_cast<int>(y) % 32); x < kW; x += 30) {
                    c.ellipse(x + 15, y + 8, 13, 6);
                    // Only the red part varies, from 0.30 to 0.38, so the cobbles range from a
                    // cool to a slightly warm grey.
                    cairo_set_source_rgba(cr, 0.3 + r.range(0, 0.08), 0.31, 0.33, 0.9);
                    cairo_fill(cr);
                }
            }
            for (int i = 0; i < 6; ++i) {
                kit::puddle(c, r.range(60, 540), r.range(720, 900), r.range(40, 80), r.range(8, 16),
                            hexColour(0x9AA8C0));
            }
            // Window sills and the pavement.
            s.surfaces.clear();
            // The list was cleared because the houses now hide most of the sky and the hills. The
            // pavement starts at 680, below the feet of the houses at 610 and 640.
            s.surfaces.push_back({20, 580, 680, kFloorLimit, 56, 90, 4});
            s.surfaces.push_back({20, 180, 560, 560, 44, 44, 0.6});
            s.surfaces.push_back({420, 580, 560, 560, 44, 44, 0.6});
            s.surfaces.push_back({230, 370, 540, 540, 44, 44, 0.5});
            s.surfaces.push_back(
                {30, 570, 400, 640, 46, 54, 0.5, false, true});  // hung on the walls
            break;
        }
        case SceneKind::Garden: {
            // A brick wall with ivy across the back, a shed and flower beds.
            kit::bricks(c, r, 0, horizon - 120, kW, horizon + 40, hexColour(0x9A5A40),
                        hexColour(0xC8B8A0));
            kit::bush(c, r, 80, horizon - 100, 200, 80, hexColour(0x3E7A2E));
            kit::bush(c, r, 520, horizon - 110, 220, 90, hexColour(0x3E7A2E));
            // The shed's planks come after the wall and the bushes and cover part of both; the
            // fence after them runs across the shed's lower part.
            kit::planks(c, r, 360, horizon - 110, 560, horizon + 120, 28, hexColour(0x7A8A5A),
                        true);
            kit::fence(c, 0, 600, horizon + 130, 70, hexColour(0xE8E0D0));
            for (int b = 0; b < 3; ++b) {
                // The beds start at 620, 730 and 840. Each is 46 high, so the last one ends at
                // 886, and the flowers begin 6 pixels above the soil to break its straight upper
                // edge.
                double y = 620 + b * 110;
                c.roundedRect(30, y, 540, 46, 20);
                c.fillVertical(y, y + 46, hexColour(0x6A4A2A), hexColour(0x4A3018));
                kit::flowers(c, r, 40, 560, y - 6, y + 30, 40);
            }
            s.surfaces.push_back({20, 580, horizon + 70, horizon + 70, 48, 48, 1});  // wall top
            break;
        }
        case SceneKind::OpenSky: {
            // A windmill on the far rise, its sails at a different angle in every level.
            kit::windmill(c, 430, horizon - 20, 150, 0.3 + 0.4 * theme_.variant);
            // At 300 this tree is tall enough to hide objects. With the horizon at 540 its canopy
            // is centred at 600 - 216 = 384, and the surface there runs from y 352.8 to 430.8.
            nestingTree(s, r, 90, horizon + 60, 300, leaves, trunk);
            kit::fence(c, 260, 600, horizon + 120, 56, hexColour(0x8A6A4A));
            kit::grassTufts(c, r, 0, 600, horizon + 40, 1000, 120, hexColour(0x3E7A2A),
                            hexColour(0x9ACA5A), 22);
            kit::flowers(c, r, 0, 600, horizon + 60, 960, 120);
            // Birds, kites, balloons and planes find their place in the open sky.
            s.surfaces.push_back({40, 560, 210, 400, 50, 60, 0.8, false, false, true});
            // This is the top of the fence: its foot at horizon + 120 less its height of 56 gives
            // horizon + 64. It stops 10 pixels short of either end.
            s.surfaces.push_back({270, 590, horizon + 64, horizon + 64, 46, 46, 0.8});
            break;
        }
        case SceneKind::Meadow: {
            for (int i = 0; i < 4; ++i) {
                // Heights of 110 to 170 fall on both sides of the limit in nestingTree, so from
                // one seed to another a different number of these trees can hide objects.
                nestingTree(s, r, r.range(0, 600), horizon + 10, r.range(110, 170), leaves, trunk);
            }
            kit::grassTufts(c, r, 0, 600, horizon + 20, 1000, 220, hexColour(0x3E7A2A),
                            hexColour(0xA8D86A), 26);
            kit::flowers(c, r, 0, 600, horizon + 30, 980, 320);
            for (int i = 0; i < 3; ++i) {
                kit::rock(c, r, r.range(60, 540), r.range(600, 880), r.range(50, 90),
                          r.range(30, 50), hexColour(0x9A968A));
            }
            break;
        }
        case SceneKind::SunlitWoods: {
            for (int i = 0; i < 9; ++i) {
                double x = r.range(-40, 640);
                // All these trees are at least 260 high, so each of the nine adds a surface. Their
                // feet reach up to 120 pixels below the horizon, which spreads the trunks in
                // depth.
                nestingTree(s, r, x, horizon + r.range(0, 120), r.range(260, 420), leaves, trunk);
            }
            kit::grassTufts(c, r, 0, 600, horizon + 40, 1000, 140, hexColour(0x3A5A22),
                            hexColour(0x8AAA4A), 24);
            // A fallen log across the path is a ledge.
            kit::beam(c, 60, 760, 420, 740, 40, hexColour(0x6A4A2A));
            s.surfaces.push_back({90, 400, 735, 735, 50, 50, 1});
            break;
        }
        case SceneKind::StormyNight: {
            // A lighthouse on the cliff and the sea below.
            cairo_t* cr = c.cr();
            cairo_rectangle(cr, 0, horizon + 20, kW, 60);
            c.fillVertical(horizon + 20, horizon + 80, hexColour(0x1A2430), hexColour(0x263444));
            // The tower comes after the sea, so its foot, which ends at horizon + 40, stands in
            // front of the water. The light is centred on it at 430 + 25 = 455, and 20 pixels
            // above its top.
            c.roundedRect(430, horizon - 180, 50, 220, 6);
            c.fillVertical(horizon - 180, horizon + 40, hexColour(0xD8D0C0), hexColour(0x6A6458));
            kit::candleGlow(c, 455, horizon - 200, 120, hexColour(0xFFE8A0), 0.5);
            kit::house(c, r, 60, horizon + 200, 200, 140, hexColour(0x4A4038), hexColour(0x2A2A30),
                       true);
            kit::fence(c, 280, 600, horizon + 200, 56, hexColour(0x4A3A2A));
            break;
        }
        default:
            break;
    }
}

// 2. Rooms ---------------------------------------------------------------------------------

void ScenePainter::interior(Scene& s) {
    // Paints the back wall, then what is fixed to it, then the floor and the furniture, as later
    // paint covers earlier. Each ledge surface repeats the y of the shelf, lid or sill it belongs
    // to and stops about 10 pixels short of its ends. The floor surfaces start 40 pixels below the
    // line between wall and floor.
    Canvas& c = s.background;
    Rng& r = rng_;
    const SceneKind k = theme_.kind;
    cairo_t* cr = c.cr();
    const double floorY = 720;
    switch (k) {
        case SceneKind::Attic: {
            kit::planks(c, r, 0, 0, kW, floorY, 44, hexColour(0x8A6440), true);
            // Roof slopes and rafters.
            for (int i = 0; i < 2; ++i) {
                double sx = i == 0 ? 0 : kW;
                // Each pass cuts one upper corner off the wall with a triangle. The left one has
                // its corners at (0, 0), (0, 380) and (200, 0), the right one is its mirror image.
                // The path is built on c's own cairo context, which is why c.fillVertical can fill
                // it.
                cairo_move_to(cr, sx, 0);
                cairo_line_to(cr, sx, 380);
                cairo_line_to(cr, i == 0 ? 200 : 400, 0);
                cairo_close_path(cr);
                c.fillVertical(0, 380, hexColour(0x3A2616), hexColour(0x5A3C22));
            }
            // The rafters follow the slanting edges of the two triangles and cover the seam
            // between roof and wall, so they have to be painted after them.
            kit::beam(c, 0, 380, 220, 0, 26, hexColour(0x6A4A2C));
            kit::beam(c, 600, 380, 380, 0, 26, hexColour(0x6A4A2C));
            kit::beam(c, 0, 120, 600, 120, 22, hexColour(0x5A3E24));
            kit::window(c, 250, 160, 100, 130, hexColour(0x9AB8D0), hexColour(0x4A3018), true);
            kit::shelf(c, 40, 260, 420, hexColour(0x7A5430));
            kit::shelf(c, 340, 570, 470, hexColour(0x7A5430));
            kit::planks(c, r, 0, floorY, kW, 1024, 36, hexColour(0x6A4A2C), false);
            kit::chest(c, 380, 860, 170, 90, hexColour(0x6A3A1A), hexColour(0x9A8A60), false);
            kit::crate(c, 40, 880, 120, 100, hexColour(0x9A7A4A));
            kit::rug(c, 290, 900, 150, 40, hexColour(0x8A2A2A), hexColour(0xC8A050));
            // The last argument goes with the corner the web hangs in: 0 at the top left, 1 at the
            // top right, and 2 at the bottom right as in this room's foreground.
            kit::cobweb(c, 0, 0, 160, 0);
            kit::cobweb(c, 600, 0, 130, 1);
            // In mirrored variants paintBase turns these ledges over with the picture: the shelf
            // place from 50 to 250 becomes 350 to 550.
            s.surfaces.push_back({50, 250, 420, 420, 56, 56, 1.2});
            s.surfaces.push_back({350, 560, 470, 470, 56, 56, 1.2});
            // The lid is at the chest's foot less its height, 860 - 90 = 770, and the crate's top
            // is likewise at 880 - 100 = 780. Changing the size of either means changing its
            // surface too.
            s.surfaces.push_back({390, 540, 770, 770, 54, 54, 0.8});  // chest lid
            s.surfaces.push_back({50, 150, 780, 780, 50, 50, 0.5});   // crate top
            s.surfaces.push_back({20, 580, floorY + 40, kFloorLimit, 58, 80, 3});
            s.surfaces.push_back(
                {30, 570, 560, 690, 52, 60, 1.2, false, true});  // hung on the wall
            break;
        }
        case SceneKind::Cellar: {
            kit::stoneWall(c, r, 0, 0, kW, floorY, hexColour(0x7A7468));
            kit::beam(c, 0, 60, 600, 60, 40, hexColour(0x4A3420));
            // Stairs at the left: a stringer under steps going down to the floor.
            cairo_move_to(cr, 0, 290);
            cairo_line_to(cr, 190, floorY);
            cairo_line_to(cr, 0, floorY);
            cairo_close_path(cr);
            c.fillVertical(290, floorY, hexColour(0x3A2A1A), hexColour(0x24180E));
            for (int i = 0; i < 6; ++i) {
                // Each step is 70 lower and 30 wider than the one above, from 40 wide at y 300 to
                // 190 wide at y 650. They widen along the slanting edge of the stringer, which
                // must be painted first to lie under them.
                const double y = 300 + i * 70, w = 40 + i * 30;
                cairo_rectangle(cr, 0, y, w, 18);
                c.fillVertical(y, y + 18, hexColour(0x9A7A50), hexColour(0x4A3420));
            }
            kit::shelf(c, 220, 580, 150, hexColour(0x6A4A2C));
            kit::shelf(c, 220, 580, 300, hexColour(0x6A4A2C));
            kit::shelf(c, 220, 580, 470, hexColour(0x6A4A2C));
            kit::planks(c, r, 0, floorY, kW, 1024, 40, hexColour(0x4A3A2C), false);
            kit::barrel(c, 90, 860, 120, 150, hexColour(0x8A5A2A));
            kit::barrel(c, 510, 880, 110, 140, hexColour(0x7A4A22));
            kit::crate(c, 300, 760, 130, 90, hexColour(0x8A6A3A));
            kit::cobweb(c, 600, 80, 120, 1);
            kit::candleGlow(c, 300, 200, 320, hexColour(0xFFC070), 0.18);
            s.surfaces.push_back({230, 570, 150, 150, 54, 54, 1.2});
            s.surfaces.push_back({230, 570, 300, 300, 56, 56, 1.2});
            s.surfaces.push_back({230, 570, 470, 470, 56, 56, 1.2});
            // This is the top of the crate: 760 - 90 = 670, between x 310 and 420 on a crate that
            // spans 300 to 430.
            s.surfaces.push_back({310, 420, 670, 670, 52, 52, 0.5});
            // The floor place starts at 170 to stay clear of the left barrel, which is 120 wide
            // around x 90 and so ends at 150.
            s.surfaces.push_back({170, 580, floorY + 40, kFloorLimit, 60, 80, 2.5});
            s.surfaces.push_back({20, 110, 400, 620, 50, 56, 0.6});  // on the steps
            s.surfaces.push_back(
                {220, 580, 560, 640, 48, 54, 0.8, false, true});  // hung on the wall
            break;
        }
        case SceneKind::CandleStudy: {
            // Wallpaper stripes, a night window, a bookcase, the desk with the candle.
            for (double x = 0; x < kW; x += 30) {
                cairo_rectangle(cr, x, 0, 30, floorY);
                // The number of the stripe decides its shade: even stripes get a red of 0.31 and
                // odd ones 0.36, with green and blue the same for both.
                cairo_set_source_rgb(cr, (static_cast<int>(x / 30) % 2) ? 0.36 : 0.31, 0.16, 0.12);
                cairo_fill(cr);
            }
            kit::window(c, 60, 120, 170, 230, hexColour(0x1A2648), hexColour(0x3A2414), false);
            kit::stars(c, r, 0, 0);
            // The plank width of 280 equals the width of the area, 580 - 300, so the back of the
            // bookcase is a single board. The shelves go on top of it afterwards.
            kit::planks(c, r, 300, 80, 580, 600, 280, hexColour(0x4A2A16), true);
            for (double y : {190.0, 330.0, 470.0}) {
                kit::shelf(c, 300, 580, y, hexColour(0x6A3E1E));
            }
            kit::planks(c, r, 0, floorY, kW, 1024, 34, hexColour(0x5A3A22), false);
            kit::rug(c, 250, 880, 200, 50, hexColour(0x3A4A7A), hexColour(0xB89A50));
            // The desk top carries the level's animated candle (its foot at about y 866).
            kit::table(c, 300, 600, 866, 1024, hexColour(0x6A3E1E));
            s.surfaces.push_back({310, 570, 190, 190, 54, 54, 1});
            s.surfaces.push_back({310, 570, 330, 330, 54, 54, 1});
            s.surfaces.push_back({310, 570, 470, 470, 54, 54, 1});
            // The place ends at 460, while the desk goes on to 600. The rest stays free for the
            // candle, whose glow the foreground centres on x 500.
            s.surfaces.push_back({310, 460, 866, 866, 50, 50, 0.6});  // desk top by the candle
            // The sill is the lower edge of the window, 120 + 230 = 350.
            s.surfaces.push_back({70, 220, 350, 350, 46, 46, 0.5});   // window sill
            // The floor is split in two because the desk starts at x 300. This part ends at 290,
            // and the next one stops at 850, above the desk top at 866.
            s.surfaces.push_back({20, 290, floorY + 40, kFloorLimit, 58, 80, 2});
            s.surfaces.push_back({300, 580, floorY + 40, 850, 56, 64, 0.8});  // behind the desk
            s.surfaces.push_back(
                {30, 280, 400, 690, 50, 58, 1.2, false, true});  // hung on the wall
            break;
        }
        case SceneKind::TreasureRoom: {
            kit::stoneWall(c, r, 0, 0, kW, floorY, hexColour(0x8A7A5A));
            for (double x : {40.0, 520.0}) {
                cairo_rectangle(cr, x, 0, 50, floorY);
                // The gradient runs across the column, brightest at 0.4 of its width, which makes
                // the flat strip look round. Its coordinates are absolute, so each column needs a
                // pattern of its own: for the one at x 40 the highlight is at 60.
                cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + 50, 0);
                cairo_pattern_add_color_stop_rgb(p, 0, 0.45, 0.38, 0.26);
                cairo_pattern_add_color_stop_rgb(p, 0.4, 0.85, 0.76, 0.56);
                cairo_pattern_add_color_stop_rgb(p, 1, 0.4, 0.34, 0.24);
                cairo_set_source(cr, p);
                cairo_fill(cr);
                // The cairo context holds its own reference to the pattern, so this only gives up
                // ours. Without it one pattern would leak for each column.
                cairo_pattern_destroy(p);
                kit::candleGlow(c, x + 25, 300, 150, hexColour(0xFFB050), 0.35);
            }
            kit::shelf(c, 120, 500, 360, hexColour(0x7A4A22));
            kit::planks(c, r, 0, floorY, kW, 1024, 40, hexColour(0x6A5A44), false);
            // Gold where the sparkles of the level twinkle.
            kit::coinPile(c, r, 380, 300, 260, 90);
            kit::coinPile(c, r, 420, 810, 200, 70);
            kit::coinPile(c, r, 450, 900, 150, 50);
            kit::chest(c, 60, 860, 180, 100, hexColour(0x7A3A1A), hexColour(0xE0C060), true);
            kit::rug(c, 300, 930, 220, 50, hexColour(0x8A1A2A), hexColour(0xE0B040));
            s.surfaces.push_back({130, 490, 360, 360, 56, 56, 1.2});
            s.surfaces.push_back({20, 580, floorY + 40, kFloorLimit, 58, 80, 3});
            // The wall place lies between the two columns, which cover x 40 to 90 and 520 to 570.
            s.surfaces.push_back({110, 490, 420, 640, 52, 60, 1.2, false, true});
            // The pile's foot at 300 less its height of 90 puts its peak at 210, and the place is
            // 10 pixels below that. Its ends are 10 pixels inside the pile, which spans 380 - 130
            // = 250 to 510.
            s.surfaces.push_back({260, 500, 220, 220, 50, 50, 0.6});  // on top of the gold pile
            break;
        }
        default:
            break;
    }
}

// Fills the background and the list of surfaces, both of which have to be complete before the
// mirroring at the end. The foreground isn't touched here, so paintForeground's layout is the same
// for mirrored and plain variants.
void ScenePainter::paintBase(Scene& s) {
    if (isInterior(theme_.kind)) {
        interior(s);
        s.shadowAlpha = 0.4;
    } else {
        exterior(s);
        s.shadowAlpha = theme_.kind == SceneKind::NightPond ? 0.2 : 0.3;
    }
    // Every other level of a kind is painted mirrored, where nothing in the picture has to
    // stay under a fixed animation (the frog's pad, the candle's desk, the sparkling gold).
    const SceneKind k = theme_.kind;
    // A kind belongs here only if none of its parts is tied to a fixed point on the screen. The
    // street's lamps and sills and the shelves of the attic and the cellar can change sides
    // because their surfaces are turned over as well.
    const bool mirrorable = k == SceneKind::OpenSky || k == SceneKind::Meadow ||
                            k == SceneKind::SunlitWoods || k == SceneKind::RainyStreet ||
                            k == SceneKind::Attic || k == SceneKind::Cellar;
    if (mirrorable && theme_.variant % 2 == 1) {
        Canvas mirrored(s.background.width(), s.background.height());
        cairo_t* cr = mirrored.cr();
        // Moving first and flipping second sends x to width - x, so 0 lands on the right edge. In
        // the opposite order x would go to -(x + width), and the whole picture would fall outside
        // the canvas.
        cairo_translate(cr, s.background.width(), 0);
        cairo_scale(cr, -1, 1);
        // The source has to be set after the transform, because cairo ties a source to the
        // coordinates in force when it is set. Set earlier, the picture would be painted
        // unflipped.
        cairo_set_source_surface(cr, s.background.surface(), 0, 0);
        cairo_paint(cr);
        s.background = std::move(mirrored);
        for (Surface& surface : s.surfaces) {
            // Both new ends are worked out before either is stored, since each needs the other's
            // old value. Swapping them keeps x0 the smaller: 270 to 590 becomes 10 to 330.
            const double x0 = kW - surface.x1, x1 = kW - surface.x0;
            surface.x0 = x0;
            surface.x1 = x1;
        }
    }
}

// 3. Light and weather ---------------------------------------------------------------------

void ScenePainter::finishBackground(Scene& s) {
    // Everything here goes over the whole background as it is at the time of the call, so whatever
    // is already painted there gets the same light and weather. Variants play no part, and the
    // rays and glows have fixed origins even where the picture is mirrored.
    Canvas& c = s.background;
    Rng& r = rng_;
    switch (theme_.kind) {
        case SceneKind::NightPond:
            kit::vignette(c, 0.55, hexColour(0x000814));
            break;
        case SceneKind::StormyNight:
            kit::vignette(c, 0.6, hexColour(0x05060C));
            // The rain comes after the vignette, so the streaks keep their brightness towards the
            // dark edges. The street does the same.
            kit::rainStreaks(c, r, 300, 0.25);
            break;
        case SceneKind::RainyStreet:
            kit::vignette(c, 0.35, hexColour(0x101820));
            kit::rainStreaks(c, r, 250, 0.2);
            break;
        case SceneKind::SnowyYard:
            kit::vignette(c, 0.2, hexColour(0x203050));
            break;
        case SceneKind::SunlitWoods:
            // The rays start outside the upper left corner and come before the vignette, which
            // then dims them at the edges along with the rest of the picture.
            kit::lightRays(c, -40, -60, 8, 0.22);
            kit::vignette(c, 0.3, hexColour(0x102008));
            break;
        case SceneKind::Attic:
            // The origin lies inside the window, which covers x 250 to 350 and y 160 to 290. As
            // the window is centred on 300, it fits the mirrored attic as well.
            kit::lightRays(c, 300, 200, 5, 0.12);
            kit::vignette(c, 0.5, hexColour(0x100804));
            break;
        case SceneKind::Cellar:
            kit::vignette(c, 0.65, hexColour(0x080604));
            break;
        case SceneKind::CandleStudy:
            // The glow is painted before the strong vignette, so the corner by the candle stays
            // lighter than the rest of the dark room.
            kit::candleGlow(c, 500, 770, 420, hexColour(0xFFB050), 0.22);
            kit::vignette(c, 0.7, hexColour(0x080402));
            break;
        case SceneKind::TreasureRoom:
            kit::vignette(c, 0.55, hexColour(0x100800));
            break;
        default:
            // The open sky, the meadow, the garden and the day pond end up here, with only a light
            // darkening at the edges.
            kit::vignette(c, 0.18, hexColour(0x102030));
            break;
    }
    // The grain comes last for every kind, so it also covers the glows, the rain and the vignette.
    kit::grain(c, r, 6000, 0.06);
}

// 4. Foregrounds ---------------------------------------------------------------------------

void ScenePainter::paintForeground(Scene& s) {
    Canvas& f = s.foreground;
    Rng& r = rng_;
    // Starts from an empty layer, so nothing from an earlier use shows through. There is no
    // default case below: a kind without one keeps this empty foreground.
    f.clear();
    switch (theme_.kind) {
        case SceneKind::SnowyYard:
            // The two drifts leave the middle open between x 220 and 380, so the front layer
            // covers objects only towards the sides.
            kit::snowDrift(f, r, -20, 220, 900, 50);
            kit::snowDrift(f, r, 380, 620, 910, 46);
            kit::tree(f, r, 575, 1000, 420, hexColour(0x244A34), hexColour(0x4A3020), true);
            break;
        case SceneKind::NightPond:
        case SceneKind::DayPond: {
            const bool dark = theme_.kind == SceneKind::NightPond;
            Colour reed = dark ? hexColour(0x1E3A22) : hexColour(0x4E7E30);
            // The reeds stand at the outer 90 pixels on both sides and leave the water and the
            // frog's pad in view. The tufts stay between 600 and 690, on the far bank above the
            // water.
            kit::reeds(f, r, 0, 90, 960, 16, 170, reed);
            kit::reeds(f, r, 510, 600, 960, 16, 170, reed);
            kit::grassTufts(f, r, 0, 600, 600, 690, 50, scaleColour(reed, 0.8), reed, 26);
            break;
        }
        case SceneKind::RainyStreet:
            kit::lamp(f, 300, 1010, 300, true);
            kit::curtain(f, 0, 90, 0, 420, hexColour(0x5A1E22), true);
            break;
        case SceneKind::Garden:
            kit::bush(f, r, 40, 990, 150, 130, hexColour(0x2E6A22));
            kit::bush(f, r, 570, 990, 160, 150, hexColour(0x2E6A22));
            kit::grassTufts(f, r, 0, 600, 650, 930, 60, hexColour(0x2E6A22), hexColour(0x7AB84A),
                            22);
            // Ivy over the top, where the bug crawls.
            kit::bush(f, r, 560, 60, 200, 140, hexColour(0x2E5A22));
            break;
        case SceneKind::OpenSky:
            kit::grassTufts(f, r, 0, 600, 620, 940, 70, hexColour(0x2E6A22), hexColour(0x8AC050),
                            26);
            // This goes by level number, not by variant or kind alone, so if these two levels are
            // renumbered the condition has to change with them.
            if (theme_.level == 23 || theme_.level == 28) {
                // Branches across the sky: the bird of these levels flies behind them.
                kit::bush(f, r, 80, 110, 240, 150, hexColour(0x2E6A2A));
                kit::bush(f, r, 560, 90, 220, 120, hexColour(0x2E6A2A));
            }
            break;
        case SceneKind::Meadow:
            kit::grassTufts(f, r, 0, 600, 560, 940, 110, hexColour(0x3A7A2A), hexColour(0x9AD060),
                            28);
            kit::flowers(f, r, 0, 600, 700, 960, 40);
            break;
        case SceneKind::SunlitWoods:
            // The foot at 1040 lies below the 1024 line to which the ground is painted, so the
            // trunk runs out of the picture instead of ending in view.
            kit::tree(f, r, 30, 1040, 700, hexColour(0x2E5A1E), hexColour(0x4A3220));
            kit::grassTufts(f, r, 0, 600, 600, 940, 80, hexColour(0x2E4A1A), hexColour(0x7A9A3A),
                            26);
            break;
        case SceneKind::StormyNight:
            kit::bush(f, r, 560, 1000, 180, 160, hexColour(0x162016));
            kit::grassTufts(f, r, 0, 600, 640, 940, 70, hexColour(0x121A10), hexColour(0x2A3A22),
                            28);
            break;
        case SceneKind::Attic:
            kit::beam(f, 0, 40, 600, 40, 30, hexColour(0x4A321C));
            kit::cobweb(f, 600, 1024, 150, 2);
            kit::table(f, 180, 420, 990, 1024, hexColour(0x5A3A20));
            // An old crate in front hides the feet of whatever stands behind it.
            kit::crate(f, 440, 940, 120, 80, hexColour(0x8A6A3A));
            break;
        case SceneKind::Cellar:
            // This barrel also has its foot right at the lower edge, 1024, and is centred on x
            // 560, so with a width of 160 its right side is cut off by the picture's edge at 600.
            kit::barrel(f, 560, 1024, 160, 200, hexColour(0x6A3E1C));
            kit::crate(f, 190, 940, 110, 76, hexColour(0x7A5A34));
            kit::cobweb(f, 0, 0, 150, 0);
            break;
        case SceneKind::CandleStudy:
            // The curtain covers the left 120 pixels down to y 700 and hangs in front of part of
            // the window and its sill, which begin at x 60 and 70.
            kit::curtain(f, 0, 120, 0, 700, hexColour(0x6A1A1A), true);
            // A footstool in front of the rug.
            kit::table(f, 70, 200, 870, 940, hexColour(0x5A3018));
            // The candle's flame sits on the desk; the glow lies over the whole corner.
            kit::candleGlow(f, 500, 775, 150, hexColour(0xFFC060), 0.08);
            break;
        case SceneKind::TreasureRoom:
            // The last argument tells the left curtain from the right one. Between them x 110 to
            // 490 stays open, the same span as the wall surface of this room.
            kit::curtain(f, 0, 110, 0, 600, hexColour(0x7A1020), true);
            kit::curtain(f, 490, 600, 0, 600, hexColour(0x7A1020), false);
            kit::coinPile(f, r, 130, 945, 250, 100);
            // Gold spilling over the front of the shelf.
            kit::coinPile(f, r, 300, 372, 150, 34);
            break;
    }
}

}  // namespace contentgen

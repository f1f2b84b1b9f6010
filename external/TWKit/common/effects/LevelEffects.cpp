// The level table of ambient effects.
#include "external/TWKit/common/effects/LevelEffects.h"

#include "external/TWKit/common/effects/Effects.h"

namespace tw {

// Picks the ambient effect of one level and starts it. The level number selects a single Effects
// call whose coordinates are tuned by hand to that level's picture, so a moved or redrawn picture
// needs its numbers changed here. The effect goes into the foreground node, except at levels 23
// and 28, where it goes into the background. Nothing is returned or remembered: calling this twice
// for one picture adds the effect twice.
void addEffects(int level, engine::Node* background, engine::Node* foreground) {
    engine::Node* fg = foreground;
    engine::Node* bg = background;
    switch (level) {
        case 1:
            Effects::addSnow(fg);
            break;
        case 2:
            // The last argument is the frog's dark flag. It is set at levels 2, 6 and 24, and
            // clear at level 12.
            Effects::addFrog(fg, {180, 120}, true);
            break;
        case 3:
            Effects::addSpider(fg, 20);
            break;
        case 4:
            Effects::addRain(fg);
            break;
        case 5:
            // The second point lies 200 left of the first and 300 above it. Level 29 uses the same
            // pair.
            Effects::addBug(fg, {650, 800}, {450, 1100});
            break;
        case 6:
            Effects::addFrog(fg, {460, 215}, true);
            break;
        case 7:
            Effects::addCandle(fg, {500, 210});
            break;
        case 8:
            Effects::addBird(fg, 950);
            break;
        case 9:
            Effects::addBird(fg, 900);
            break;
        case 10:
            Effects::addButerfly(fg, {560, 360});
            break;
        case 11:
            Effects::addRain(fg);
            break;
        case 12:
            Effects::addFrog(fg, {170, 130}, false);
            break;
        case 13:
            Effects::addSparkles(fg, {420, 270}, 50);
            break;
        case 14:
            // The radius is 100 here, twice that of levels 13 and 19.
            Effects::addSparkles(fg, {380, 800}, 100);
            break;
        case 15:
            Effects::addRays(fg);
            break;
        case 16:
            Effects::addBird(fg, 950);
            break;
        case 17:
            Effects::addBird(fg, 950);
            break;
        case 18:
            Effects::addButerfly(fg, {280, 580});
            break;
        case 19:
            Effects::addSparkles(fg, {450, 180}, 50);
            break;
        case 20:
            Effects::addSpider(fg, 580);
            break;
        case 21:
            Effects::addRays(fg);
            break;
        case 22:
            Effects::addSpider(fg, 40);
            break;
        case 23:
            Effects::addBird(bg, 970);
            break;  // passes behind the foreground
        case 24:
            Effects::addFrog(fg, {126, 226}, true);
            break;
        case 25:
            Effects::addLightning(fg);
            break;
        case 26:
            Effects::addButerfly(fg, {460, 670});
            break;
        case 27:
            Effects::addRays(fg);
            break;
        case 28:
            // Same parent and height as level 23, so this bird too stays behind the foreground.
            Effects::addBird(bg, 970);
            break;
        case 29:
            Effects::addBug(fg, {650, 800}, {450, 1100});
            break;
        case 30:
            Effects::addSpider(fg, 434);
            break;
        // A level such as 0 or 31 ends here without either node being used.
        default:
            break;
    }
}

}  // namespace tw

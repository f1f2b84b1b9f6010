// Right-angle reflection off "/" and "\" mirrors.
#include "braintraining/game1/Mirror.h"

using namespace engine;

namespace game1 {

Mirror* Mirror::create(int r, int c, bool flip) {
    return createWith<Mirror>([&](Mirror* m) { return m->init(r, c, flip); });
}

bool Mirror::init(int r, int c, bool flip) {
    if (!initWithFile("minigames/braintraining/1/mirror.png"))
        return false;
    row = r;
    column = c;
    flipped = flip;
    setFlippedX(flip);
    upperHighlight = Sprite::create("minigames/braintraining/1/cutter_up.png");
    lowerHighlight = Sprite::create("minigames/braintraining/1/cutter_down.png");
    if (!upperHighlight || !lowerHighlight)
        return false;
    // The highlights are separate sprites, so each is flipped along with the mirror. They stay
    // hidden until reflect() lights one.
    for (Sprite* highlight : {upperHighlight, lowerHighlight}) {
        highlight->setFlippedX(flip);
        highlight->setPosition(getContentSize().width / 2, getContentSize().height / 2);
        highlight->setVisible(false);
        addChild(highlight, -1);
    }
    return true;
}

Direction Mirror::reflect(Direction incoming, bool highlight) {
    // Both tables are indexed by the Direction the ray travels in: Right (2) leaves "/" as Up and
    // "\" as Down. Reordering the enum means reordering these rows.
    static const Direction kSlash[] = {Down, Right, Up, Left};
    static const Direction kBackslash[] = {Up, Left, Down, Right};
    const Direction out = flipped ? kBackslash[incoming] : kSlash[incoming];
    if (highlight) {
        // Up and Left strike the same face of "/", Up and Right the same face of "\", so each pair
        // shares a highlight. The marks persist between calls, which is how a second strike on the
        // other face is noticed.
        const bool upper =
            incoming == Up || (incoming == Left && !flipped) || (incoming == Right && flipped);
        (upper ? upperHighlight : lowerHighlight)->setVisible(true);
        // Struck from both sides: neither side is lit.
        if (upperHighlight->isVisible() && lowerHighlight->isVisible()) {
            upperHighlight->setVisible(false);
            lowerHighlight->setVisible(false);
        }
    }
    return out;
}

}  // namespace game1

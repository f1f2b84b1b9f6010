// The tangram's instructions text.
#include "minigames/tangram/HelpDialog.h"

namespace tangram {

// Hands a fixed instructions text to the shared dialog: create passes kText and the parent layer
// to the init inherited from InstructionsDialog, so the wording does not depend on the state of
// play.
const char* const HelpDialog::kText =
    "Tangram challenges your perception of space and dimension in an immersive puzzle game. The "
    "goal of the game is to fit all pieces of the puzzle into the given form. Every puzzle uses "
    "every piece - you just need to figure out how.\nTap and drag puzzle pieces into a form. Tap "
    "any piece in the middle to get a round arrow, use the arrow to rotate the piece when "
    "needed.\n\nEnjoy!     ";

HelpDialog* HelpDialog::create(engine::Layer* parent) {
    return engine::createWith<HelpDialog>([&](HelpDialog* d) { return d->init(parent, kText); });
}

}  // namespace tangram

// Catch a thief's instructions text.
#include "minigames/catchathief/HelpDialog.h"

namespace catchathief {

// Supplies the game's own text to the shared instructions window, whose inherited init does the
// layout and can fail when art is missing.
const char* const HelpDialog::kText =
    "Catch a thief is a fun puzzle game for all ages.\nYou need to place roadblocks in a way that "
    "the thief cannot get away  through the manholes. Pick up bags of money to get some bonus "
    "points.\nGame features: 720 levels to keep you sharp and entertain.\n \nHave FUN!     ";

HelpDialog* HelpDialog::create(engine::Layer* parent) {
    // The caller gives just the parent; the text is fixed.
    return engine::createWith<HelpDialog>([&](HelpDialog* d) { return d->init(parent, kText); });
}

}  // namespace catchathief

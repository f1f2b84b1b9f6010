// The sweep's instructions text.
#include "minigames/sweep/HelpDialog.h"

namespace sweep {

// Holds the instructions text and builds a dialog by passing that text and the parent layer to the
// shared instructions dialog's init. GameScene::kHelpText carries the same wording, so edit both
// together.
const char* const HelpDialog::kText =
    "Sweep is an addictive  game with an easy mechanic. Each puzzle consist of a set of coins "
    "placed on a board; the goal is simple: clear the board of all but one coin. Simply "
    "\"flick\" a coin with your finger into another coin to roll it off the board. You can only "
    "push couns positioned along one line, you cannot sweep a coin directly off the board or "
    "sweep a coin into a neighboring coin. Sounds interesting?\n\nNow try it yourself!     ";

HelpDialog* HelpDialog::create(engine::Layer* parent) {
    return engine::createWith<HelpDialog>([&](HelpDialog* d) { return d->init(parent, kText); });
}

}  // namespace sweep

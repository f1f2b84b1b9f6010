// The sequence blocks of game 2, painted green.
#include "braintraining/Game10Content.h"

#include "braintraining/Game2Content.h"

namespace contentgen::braintraining {

void generateGame10Content(ui::AssetSink& out) {
    paintSequenceGame(out, 10, ui::rgb(0x3FA34D), true);
}

}  // namespace contentgen::braintraining

// The sequence blocks of game 2, painted green.
#include "tools/contentgen/braintraining_content/Game10Content.h"

#include "tools/contentgen/braintraining_content/Game2Content.h"

namespace contentgen::braintraining {

void generateGame10Content(ui::AssetSink& out) {
    paintSequenceGame(out, 10, ui::rgb(0x3FA34D), true);
}

}  // namespace contentgen::braintraining

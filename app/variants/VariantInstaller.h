// Fills in, as the program starts, what the layers below leave open to the configuration: the
// scene a stage opens and the map a mini-game leaves for. Each variant's library holds one
// installer, and is linked whole into its executables and test binaries, so it runs before main.
#pragma once

#include "game/level/StageSceneFactory.h"

class VariantInstaller {
public:
    explicit VariantInstaller(StageSceneFactory stages);
};

// Where the collection's generated files go: the folder the game's paths are relative to.
#pragma once

#include <string>

namespace contentgen::braintraining {

// "minigames/braintraining/" + relative.
std::string collectionPath(const std::string& relative);
// "minigames/braintraining/<game>/" + name.
std::string gamePath(int game, const std::string& name);

}  // namespace contentgen::braintraining

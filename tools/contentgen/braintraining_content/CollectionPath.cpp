// The collection's folder as the game names it.
#include "tools/contentgen/braintraining_content/CollectionPath.h"

namespace contentgen::braintraining {

std::string collectionPath(const std::string& relative) {
    return "minigames/braintraining/" + relative;
}

std::string gamePath(int game, const std::string& name) {
    return collectionPath(std::to_string(game) + "/" + name);
}

}  // namespace contentgen::braintraining

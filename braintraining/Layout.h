// Placing the pictures and numbers that the games lay on their tiles, cards and buttons.
#pragma once

namespace engine {
class Node;
}

namespace braintraining {

// Adds `child` to `parent` at the centre of the parent's content.
void addCentred(engine::Node* parent, engine::Node* child, int zOrder = 0);

}  // namespace braintraining

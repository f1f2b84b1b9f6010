// Which ambient effect each level picture gets, by level number (1 to 30); other numbers get
// none. Called once the hidden items are placed, so an effect is drawn above the items.
#pragma once

namespace engine {
class Node;
}

namespace tw {

void addEffects(int level, engine::Node* background, engine::Node* foreground);

}  // namespace tw

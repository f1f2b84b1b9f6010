// The parent's content size is its picture's size, so the child lands on the picture's middle
// whatever the parent's anchor, scale or later animations.
#include "braintraining/Layout.h"

#include "engine/scene/Node.h"

namespace braintraining {

void addCentred(engine::Node* parent, engine::Node* child, int zOrder) {
    const engine::Size& size = parent->getContentSize();
    child->setPosition(size.width / 2, size.height / 2);
    parent->addChild(child, zOrder);
}

}  // namespace braintraining

// Hide and show by hand rather than the engine's blink, whose end puts back the visibility the
// node had when it started.
#include "braintraining/AnswerBlink.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace braintraining {

void blinkTwice(Node* node) {
    node->setVisible(true);
    node->stopActionByTag(kBlinkTag);
    Action* blink = Sequence::create(
        {Hide::create(), DelayTime::create(0.075f), Show::create(), DelayTime::create(0.075f),
         Hide::create(), DelayTime::create(0.075f), Show::create(), DelayTime::create(0.075f)});
    blink->setTag(kBlinkTag);
    node->runAction(blink);
}

}  // namespace braintraining

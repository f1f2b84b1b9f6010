// The two quick blinks of an answer button the player got wrong.
#pragma once

namespace engine {
class Node;
}

namespace braintraining {

// The blink's action tag: a new blink replaces one still running.
constexpr int kBlinkTag = 123325;

// Shows `node` and blinks it twice in 0.3 s; it ends visible.
void blinkTwice(engine::Node* node);

}  // namespace braintraining

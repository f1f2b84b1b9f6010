// One-shot particle bursts (a found item, a hint, a star, a wrong tap) and the looping particle
// effects of the level pictures, all from ".plist" particle files.
#pragma once

#include <string>

#include "engine/base/Types.h"

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine

namespace tw {

class ParticleFactory {
public:
    ParticleFactory() = delete;

    // Each burst is placed at `position`, follows its parent when that moves, removes itself
    // when done and is drawn above everything else in `parent`. With `keepRound` the burst is
    // narrowed by the screen's stretch so it stays round. Null (logged) when the file is bad.
    static engine::ParticleSystem* makeCircle(engine::Node* parent, const engine::Vec2& position,
                                              bool keepRound);
    static engine::ParticleSystem* makeMagic(engine::Node* parent, const engine::Vec2& position,
                                             bool keepRound);
    static engine::ParticleSystem* makeSun(engine::Node* parent, const engine::Vec2& position,
                                           bool keepRound);
    static engine::ParticleSystem* makeFail(engine::Node* parent, const engine::Vec2& position,
                                            bool keepRound);

    // A looping effect (snow, rain, bulbs) started at `position` above everything in `parent`.
    static engine::ParticleSystem* addAmbient(engine::Node* parent, const std::string& file,
                                              const engine::Vec2& position);
};

}  // namespace tw

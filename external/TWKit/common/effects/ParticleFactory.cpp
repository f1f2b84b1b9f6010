// Particle bursts and ambient particle effects from ".plist" files.
#include "external/TWKit/common/effects/ParticleFactory.h"

#include <climits>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"

namespace tw {

namespace {

// Builds particle effects from files and hangs them on a parent node at the highest z-order. The
// four make functions differ just in their file and share this helper, which sets a burst up,
// restarts it and adds it to the parent; addAmbient does a shorter set-up of its own for effects
// that keep running. Both paths return null without a parent, before the file is loaded, and null
// with a log line when the system cannot be created.
engine::ParticleSystem* makeBurst(const char* file, engine::Node* parent,
                                  const engine::Vec2& position, bool keepRound) {
    if (!parent)
        return nullptr;
    engine::ParticleSystem* burst = engine::ParticleSystem::create(file);
    if (!burst) {
        ENGINE_LOG_ERROR("particles: cannot make a burst from %s", file);
        return nullptr;
    }
    burst->setPosition(position);
    // The burst leaves its parent by itself when it ends, so a caller that keeps the returned
    // pointer must not count on the node still being there later.
    burst->setAutoRemoveOnFinish(true);
    burst->resetSystem();
    burst->setPositionType(engine::ParticleSystem::PositionType::Relative);
    if (keepRound) {
        const engine::Director* director = engine::Director::getInstance();
        // The division needs a scale above zero; otherwise the burst keeps its own width. With
        // scales of 1.5 across and 1.2 down, the burst gets 1.2 / 1.5 = 0.8, and 0.8 * 1.5 = 1.2
        // on screen, equal to the vertical scale.
        if (director->getScaleX() > 0)
            burst->setScaleX(director->getScaleY() / director->getScaleX());
    }
    parent->addChild(burst, INT_MAX);
    return burst;
}

}  // namespace

engine::ParticleSystem* ParticleFactory::makeCircle(engine::Node* parent,
                                                    const engine::Vec2& position, bool keepRound) {
    return makeBurst("particles/circle.plist", parent, position, keepRound);
}

engine::ParticleSystem* ParticleFactory::makeMagic(engine::Node* parent,
                                                   const engine::Vec2& position, bool keepRound) {
    return makeBurst("particles/magic.plist", parent, position, keepRound);
}

engine::ParticleSystem* ParticleFactory::makeSun(engine::Node* parent, const engine::Vec2& position,
                                                 bool keepRound) {
    return makeBurst("particles/sun.plist", parent, position, keepRound);
}

engine::ParticleSystem* ParticleFactory::makeFail(engine::Node* parent,
                                                  const engine::Vec2& position, bool keepRound) {
    return makeBurst("particles/fail.plist", parent, position, keepRound);
}

// Unlike a burst, this one is not told to remove itself and gets no correction for the screen's
// stretch.
engine::ParticleSystem* ParticleFactory::addAmbient(engine::Node* parent, const std::string& file,
                                                    const engine::Vec2& position) {
    if (!parent)
        return nullptr;
    engine::ParticleSystem* particles = engine::ParticleSystem::create(file);
    if (!particles) {
        ENGINE_LOG_ERROR("particles: cannot start %s; effect left out", file.c_str());
        return nullptr;
    }
    particles->setPosition(position);
    particles->resetSystem();
    parent->addChild(particles, INT_MAX);
    return particles;
}

}  // namespace tw

// Feeds arbitrary text to the particle file reader and, when it accepts it, runs the emitter for
// a second of frames plus one long frame and draws it. Whatever the file says, the particle count
// stays within its limit and every particle keeps a finite size and a colour inside [0, 1].
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/base/AffineTransform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/NullRenderer.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

bool unit(float v) {
    return v >= 0.0f && v <= 1.0f;
}

void checkParticles(const engine::ParticleSystem& system) {
    FUZZ_CHECK(system.getParticleCount() <= size_t(system.getTotalParticles()));
    FUZZ_CHECK(system.getTotalParticles() <= engine::ParticleSystem::kMaxParticles);
    for (const engine::ParticleSystem::Particle& p : system.getParticles()) {
        FUZZ_CHECK(std::isfinite(p.size) && p.size >= 0);
        FUZZ_CHECK(unit(p.color.r) && unit(p.color.g) && unit(p.color.b) && unit(p.color.a));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLogs();
    // Texture names in the file resolve inside an empty folder.
    static const bool rooted = [] {
        engine::FileUtils::getInstance()->setAssetRoot(fuzz::scratchFolder());
        return true;
    }();
    (void)rooted;

    const std::string xml(reinterpret_cast<const char*>(data), size);
    auto* system = new engine::ParticleSystem();
    if (system->initWithPlist(xml, "particles/")) {
        for (int frame = 0; frame < 60; ++frame)
            system->update(1.0f / 60);
        checkParticles(*system);
        system->update(5.0f);
        checkParticles(*system);
        engine::NullRenderer renderer;
        renderer.beginFrame(engine::Size(600, 1024), engine::Size(600, 1024));
        system->draw(renderer, engine::AffineTransform::identity());
        renderer.endFrame();
        FUZZ_CHECK(renderer.quadCount() == system->getParticleCount());
    }
    system->release();
    return 0;
}

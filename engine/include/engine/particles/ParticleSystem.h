// Particle emitters read from Apple-plist XML files (the usual particle-designer keys: see
// ParticleSystem.cpp for the list). Two emitter kinds: gravity (particles fly out with a speed
// and angle, pulled by gravity and by radial and tangential acceleration) and radius (particles
// circle the centre while their radius shrinks or grows). Position types: free (particles stay
// where they were emitted in the world when the emitter moves), relative (they stay in the
// parent's space) and grouped (they move with the emitter). A duration of -1 emits forever;
// otherwise the emitter stops after it and, when asked, removes itself once its last particle
// died. Random numbers come from the system's own generator, never from the C library's, so
// particles do not disturb the game's random sequences.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

class ParticleSystem : public Node {
public:
    enum class EmitterMode { Gravity = 0, Radius = 1 };
    enum class PositionType { Free = 0, Relative = 1, Grouped = 2 };
    static constexpr int kMaxParticles = 10000;

    // Null (logged) when the file cannot be read or is not a particle plist.
    static ParticleSystem* create(const std::string& plistFile);
    // Empty settings with room for `count` particles (set everything by hand).
    static ParticleSystem* createWithTotalParticles(int count);
    ParticleSystem();
    ~ParticleSystem() override;
    bool initWithFile(const std::string& plistFile);
    // `xml` is the plist text; the texture file is looked up in `directory`.
    bool initWithPlist(const std::string& xml, const std::string& directory);
    bool initWithTotalParticles(int count);

    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    // Starts again from the beginning: all particles gone, emitting, elapsed time 0.
    void resetSystem();
    // Stops emitting; living particles live on.
    void stopSystem();
    bool isActive() const { return active_; }
    size_t getParticleCount() const { return particles_.size(); }
    float getElapsed() const { return elapsed_; }

    void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    void setDuration(float seconds) { duration_ = seconds; }
    float getDuration() const { return duration_; }
    void setEmitterMode(EmitterMode mode) { mode_ = mode; }
    EmitterMode getEmitterMode() const { return mode_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }
    void setTotalParticles(int count);
    int getTotalParticles() const { return totalParticles_; }
    void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
    float getEmissionRate() const { return emissionRate_; }

    void setStartColor(const Color4F& c) { startColor_ = c; }
    const Color4F& getStartColor() const { return startColor_; }
    void setStartColorVar(const Color4F& c) { startColorVar_ = c; }
    void setEndColor(const Color4F& c) { endColor_ = c; }
    const Color4F& getEndColor() const { return endColor_; }
    void setEndColorVar(const Color4F& c) { endColorVar_ = c; }

    void setLife(float seconds, float variance = 0) { life_ = seconds, lifeVar_ = variance; }
    void setAngle(float degrees, float variance = 0) { angle_ = degrees, angleVar_ = variance; }
    void setSpeed(float speed, float variance = 0) { speed_ = speed, speedVar_ = variance; }
    void setGravity(const Vec2& g) { gravity_ = g; }
    void setRadialAccel(float a, float variance = 0) {
        radialAccel_ = a, radialAccelVar_ = variance;
    }
    void setTangentialAccel(float a, float variance = 0) {
        tangentialAccel_ = a, tangentialAccelVar_ = variance;
    }
    void setStartSize(float size, float variance = 0) {
        startSize_ = size, startSizeVar_ = variance;
    }
    // -1: the particle keeps its start size.
    void setEndSize(float size, float variance = 0) { endSize_ = size, endSizeVar_ = variance; }
    void setStartSpin(float degrees, float variance = 0) {
        startSpin_ = degrees, startSpinVar_ = variance;
    }
    void setEndSpin(float degrees, float variance = 0) {
        endSpin_ = degrees, endSpinVar_ = variance;
    }
    void setSourcePosition(const Vec2& offset) { sourcePosition_ = offset; }
    void setPosVar(const Vec2& variance) { posVar_ = variance; }
    void setStartRadius(float r, float variance = 0) {
        startRadius_ = r, startRadiusVar_ = variance;
    }
    // -1: the radius stays at its start.
    void setEndRadius(float r, float variance = 0) { endRadius_ = r, endRadiusVar_ = variance; }
    void setRotatePerSecond(float degrees, float variance = 0) {
        rotatePerSecond_ = degrees, rotatePerSecondVar_ = variance;
    }

    // Null restores the built-in soft dot. Retained.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    void setRandomSeed(uint32_t seed) { random_ = seed ? seed : 1; }

    struct Particle {
        Vec2 pos;     // from the emission origin
        Vec2 origin;  // the emitter's place at emission, in the space of the position type
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
        // gravity mode
        Vec2 velocity;
        float radialAccel = 0, tangentialAccel = 0;
        // radius mode
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
    };
    const std::vector<Particle>& getParticles() const { return particles_; }

private:
    float random11();
    void emit();
    Vec2 emitterOrigin() const;

    std::vector<Particle> particles_;
    std::vector<Quad> quads_;
    RefPtr<Texture2D> texture_;
    BlendFunc blend_;
    EmitterMode mode_ = EmitterMode::Gravity;
    PositionType positionType_ = PositionType::Free;
    int totalParticles_ = 0;
    float emissionRate_ = 0;
    float emitCounter_ = 0;
    float elapsed_ = 0;
    float duration_ = -1;
    bool active_ = true;
    bool autoRemoveOnFinish_ = false;
    uint32_t random_ = 0x2545F491u;

    float life_ = 1, lifeVar_ = 0;
    float angle_ = 90, angleVar_ = 0;
    float speed_ = 0, speedVar_ = 0;
    Vec2 gravity_;
    float radialAccel_ = 0, radialAccelVar_ = 0;
    float tangentialAccel_ = 0, tangentialAccelVar_ = 0;
    float startSize_ = 16, startSizeVar_ = 0, endSize_ = -1, endSizeVar_ = 0;
    float startSpin_ = 0, startSpinVar_ = 0, endSpin_ = 0, endSpinVar_ = 0;
    Color4F startColor_{1, 1, 1, 1}, startColorVar_{0, 0, 0, 0};
    Color4F endColor_{1, 1, 1, 0}, endColorVar_{0, 0, 0, 0};
    Vec2 sourcePosition_, posVar_;
    float startRadius_ = 0, startRadiusVar_ = 0, endRadius_ = -1, endRadiusVar_ = 0;
    float rotatePerSecond_ = 0, rotatePerSecondVar_ = 0;
};

}  // namespace engine

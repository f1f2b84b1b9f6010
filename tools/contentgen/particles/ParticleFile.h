// Particle emitter descriptions and their Apple-plist XML form, as the engine's particle reader
// takes them. Keys written (all numbers are reals unless noted, angles in degrees, y up):
//   maxParticles (integer), duration (-1 = endless), emitterType (integer: 0 gravity, 1 radius),
//   angle, angleVariance, speed, speedVariance, gravityx, gravityy,
//   radialAcceleration, radialAccelVariance, tangentialAcceleration, tangentialAccelVariance,
//   particleLifespan, particleLifespanVariance, startParticleSize, startParticleSizeVariance,
//   finishParticleSize, finishParticleSizeVariance, rotationStart, rotationStartVariance,
//   rotationEnd, rotationEndVariance,
//   startColorRed/Green/Blue/Alpha, startColorVarianceRed/Green/Blue/Alpha,
//   finishColorRed/Green/Blue/Alpha, finishColorVarianceRed/Green/Blue/Alpha (0..1),
//   sourcePositionx, sourcePositiony (offset from the node), sourcePositionVariancex/y,
//   maxRadius, maxRadiusVariance, minRadius, minRadiusVariance, rotatePerSecond,
//   rotatePerSecondVariance (radius mode: a particle starts maxRadius from the centre, ends at
//   minRadius, and turns rotatePerSecond),
//   blendFuncSource, blendFuncDestination (integer GL enums, written for premultiplied-alpha
//   textures: 1/771 normal, 1/1 additive), positionType (integer: 0 free, 1 relative,
//   2 grouped), textureFileName (string, relative to the folder of the .plist).
// Readers emit maxParticles / particleLifespan particles a second, so a burst that must emit
// many particles within a short duration is written with a larger maxParticles than it ever
// has alive.
#pragma once

#include <string>

namespace contentgen::particles {

struct Color4 {
    double r = 1, g = 1, b = 1, a = 1;
};

struct ParticleDef {
    int maxParticles = 50;
    double duration = 0.1;
    // Particles a second; when set, maxParticles is written as rate x lifespan.
    double emissionRate = 0;
    int emitterType = 0;
    double angle = 90, angleVariance = 360;
    double speed = 100, speedVariance = 20;
    double gravityX = 0, gravityY = 0;
    double radialAccel = 0, radialAccelVariance = 0;
    double tangentialAccel = 0, tangentialAccelVariance = 0;
    double lifespan = 1, lifespanVariance = 0.2;
    double startSize = 32, startSizeVariance = 8;
    double finishSize = 8, finishSizeVariance = 0;
    double rotationStart = 0, rotationStartVariance = 0;
    double rotationEnd = 0, rotationEndVariance = 0;
    Color4 startColor, startColorVariance{0, 0, 0, 0};
    Color4 finishColor{1, 1, 1, 0}, finishColorVariance{0, 0, 0, 0};
    double sourceX = 0, sourceY = 0;
    double sourceVarianceX = 0, sourceVarianceY = 0;
    double maxRadius = 0, maxRadiusVariance = 0;
    double minRadius = 0, minRadiusVariance = 0;
    double rotatePerSecond = 0, rotatePerSecondVariance = 0;
    int blendSource = 1, blendDestination = 771;
    int positionType = 1;
    std::string texture;
};

std::string toPlist(const ParticleDef& d);

}  // namespace contentgen::particles

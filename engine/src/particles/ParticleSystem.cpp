// Particle emitters: plist loading, emission, simulation and drawing.
//
// Plist keys read (reals unless noted; angles in degrees; y up):
//   maxParticles (integer), duration (-1 endless), emitterType (0 gravity, 1 radius),
//   angle, angleVariance, speed, speedVariance, gravityx, gravityy,
//   radialAcceleration, radialAccelVariance, tangentialAcceleration, tangentialAccelVariance,
//   particleLifespan, particleLifespanVariance, startParticleSize, startParticleSizeVariance,
//   finishParticleSize (-1 = keep the start size), finishParticleSizeVariance,
//   rotationStart, rotationStartVariance, rotationEnd, rotationEndVariance,
//   startColor{Red,Green,Blue,Alpha}, startColorVariance{...}, finishColor{...},
//   finishColorVariance{...} (0..1), sourcePositionx/y (offset from the node),
//   sourcePositionVariancex/y, maxRadius, maxRadiusVariance (start radius), minRadius,
//   minRadiusVariance (end radius), rotatePerSecond, rotatePerSecondVariance,
//   blendFuncSource, blendFuncDestination (GL enums), positionType (0 free, 1 relative,
//   2 grouped), textureFileName (relative to the plist's folder; a soft dot when absent).
// The emission rate is maxParticles / particleLifespan.
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/RandomSeed.h"
#include "engine/render/Texture2D.h"
#include "engine/services/FileUtils.h"
#include "engine/services/TextureCache.h"
#include "engine/src/nodes/QuadUtil.h"
#include "engine/src/particles/PlistDictionary.h"

namespace engine {

namespace {

constexpr uint32_t kGlOne = 0x0001;
constexpr double kBig = 1e6;  // the widest value a plist number may take
constexpr uint32_t kGlSrcAlpha = 0x0302;

// Accepts 0, 1 and the GL enums 0x0300 to 0x0308. The fraction is cut off first, and the caller
// has already limited v to 0 to 0xFFFF, which the cast can hold.
bool isBlendFactor(double v) {
    const auto f = uint32_t(v);
    return f == 0 || f == 1 || (f >= 0x0300 && f <= 0x0308);
}

// A white dot with a soft edge, premultiplied; shared by every system without a texture.
Texture2D* defaultDot() {
    static Texture2D* dot = nullptr;
    // A dot that could not be made leaves the pointer null, so the next call tries again.
    if (dot)
        return dot;
    const int size = 32;
    std::vector<uint8_t> px(size * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance from the pixel's centre to the middle of the picture, in units of the
            // radius. Pixel (16, 16) gives about 0.044 and so an alpha of 243; at 1 and beyond
            // alpha is 0.
            const float d = std::hypot(float(x) + 0.5f - 16, float(y) + 0.5f - 16) / 16;
            const auto a = uint8_t(std::clamp(1.0f - d, 0.0f, 1.0f) * 255);
            uint8_t* p = &px[size_t(y * size + x) * 4];
            p[0] = p[1] = p[2] = p[3] = a;
        }
    dot = Texture2D::createWithPremultipliedData(std::move(px), size, size);
    // This reference belongs to the static pointer, so the dot survives when the last system using
    // it goes away.
    if (dot)
        dot->retain();
    return dot;
}

Color4F clampColor(const Color4F& c) {
    return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
            std::clamp(c.a, 0.0f, 1.0f)};
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    return createWith<ParticleSystem>(
        [&](ParticleSystem* p) { return p->initWithFile(plistFile); });
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int count) {
    return createWith<ParticleSystem>(
        [&](ParticleSystem* p) { return p->initWithTotalParticles(count); });
}

ParticleSystem::ParticleSystem() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::initWithTotalParticles(int count) {
    if (!Node::init())
        return false;
    random_ = RandomSeed::ownSeed();  // each system scatters its own way
    setTotalParticles(count);
    // Null selects the shared dot, so a system built without a plist has something to draw.
    setTexture(nullptr);
    // Has update() called every frame until the system unschedules itself on removal.
    scheduleUpdate();
    return true;
}

// Limits the count to 0 to kMaxParticles. Lowering it drops live particles from the end of the
// list at once.
void ParticleSystem::setTotalParticles(int count) {
    totalParticles_ = std::clamp(count, 0, kMaxParticles);
    if (particles_.size() > size_t(totalParticles_))
        particles_.resize(size_t(totalParticles_));
    // update() emits only while the list is shorter than totalParticles_, so with this capacity
    // emit() does not have to reallocate.
    particles_.reserve(size_t(totalParticles_));
}

void ParticleSystem::setTexture(Texture2D* texture) {
    // If even the dot could not be made, texture_ stays null and draw() returns early.
    texture_ = texture ? texture : defaultDot();
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    auto text = FileUtils::getInstance()->getContents(plistFile, false);
    if (!text) {
        ENGINE_LOG_ERROR("ParticleSystem: cannot read \"%s\"", plistFile.c_str());
        return false;
    }
    // The slash is kept, so a texture name can simply be appended: "fx/fire.plist" gives "fx/",
    // and a name without a slash gives an empty folder.
    const size_t slash = plistFile.rfind('/');
    const bool ok =
        initWithPlist(*text, slash == std::string::npos ? "" : plistFile.substr(0, slash + 1));
    if (!ok)
        ENGINE_LOG_ERROR("ParticleSystem: \"%s\" is not a usable particle file", plistFile.c_str());
    return ok;
}

bool ParticleSystem::initWithPlist(const std::string& xml, const std::string& directory) {
    PlistDictionary d;
    std::string error;
    if (!d.parse(xml, error)) {
        ENGINE_LOG_ERROR("ParticleSystem: %s", error.c_str());
        return false;
    }
    // Capacity and emission rate are both derived from these two keys, so there is no useful
    // default for them.
    if (!d.has("maxParticles") || !d.has("particleLifespan")) {
        ENGINE_LOG_ERROR("ParticleSystem: no maxParticles or particleLifespan");
        return false;
    }

    // Reads one number with a fallback and an allowed range, plus or minus a million unless given.
    // Rejected keys collect in d and are reported in a single warning below.
    auto n = [&](const char* key, double fallback, double lo = -kBig, double hi = kBig) {
        return float(d.number(key, fallback, lo, hi));
    };
    // Builds four keys from one prefix, such as startColorRed. The joined string lives until the
    // call ends, so its c_str() stays valid while n reads it.
    auto colour = [&](const std::string& prefix, Color4F fallback) {
        return Color4F(n((prefix + "Red").c_str(), fallback.r, 0, 1),
                       n((prefix + "Green").c_str(), fallback.g, 0, 1),
                       n((prefix + "Blue").c_str(), fallback.b, 0, 1),
                       n((prefix + "Alpha").c_str(), fallback.a, 0, 1));
    };
    // Must come before the other settings: it initialises the node, seeds the generator, reserves
    // the particles and installs the dot that a named texture may replace further down.
    if (!initWithTotalParticles(int(n("maxParticles", 0, 0, kMaxParticles))))
        return false;
    duration_ = n("duration", -1, -1, kBig);
    // A fractional value below 1 still counts as gravity.
    mode_ = n("emitterType", 0, 0, 1) >= 1 ? EmitterMode::Radius : EmitterMode::Gravity;
    angle_ = n("angle", 0);
    angleVar_ = n("angleVariance", 0);
    speed_ = n("speed", 0);
    speedVar_ = n("speedVariance", 0);
    gravity_ = Vec2(n("gravityx", 0), n("gravityy", 0));
    radialAccel_ = n("radialAcceleration", 0);
    radialAccelVar_ = n("radialAccelVariance", 0);
    tangentialAccel_ = n("tangentialAcceleration", 0);
    tangentialAccelVar_ = n("tangentialAccelVariance", 0);
    life_ = n("particleLifespan", 1, 0, kBig);
    lifeVar_ = n("particleLifespanVariance", 0, 0, kBig);
    startSize_ = n("startParticleSize", 16, 0, 4096);
    startSizeVar_ = n("startParticleSizeVariance", 0, 0, 4096);
    // -1 passes the range check on purpose: emit() takes a negative end size to mean that the size
    // does not change.
    endSize_ = n("finishParticleSize", -1, -1, 4096);
    endSizeVar_ = n("finishParticleSizeVariance", 0, 0, 4096);
    startSpin_ = n("rotationStart", 0);
    startSpinVar_ = n("rotationStartVariance", 0);
    endSpin_ = n("rotationEnd", 0);
    endSpinVar_ = n("rotationEndVariance", 0);
    startColor_ = colour("startColor", {1, 1, 1, 1});
    startColorVar_ = colour("startColorVariance", {0, 0, 0, 0});
    // Without finish colours, particles fade to transparent white over their life.
    endColor_ = colour("finishColor", {1, 1, 1, 0});
    endColorVar_ = colour("finishColorVariance", {0, 0, 0, 0});
    sourcePosition_ = Vec2(n("sourcePositionx", 0), n("sourcePositiony", 0));
    posVar_ = Vec2(n("sourcePositionVariancex", 0), n("sourcePositionVariancey", 0));
    startRadius_ = n("maxRadius", 0, 0, kBig);
    startRadiusVar_ = n("maxRadiusVariance", 0, 0, kBig);
    // As with the end size, a negative end radius is a marker; emit() then holds the start radius.
    endRadius_ = n("minRadius", 0, -1, kBig);
    endRadiusVar_ = n("minRadiusVariance", 0, 0, kBig);
    rotatePerSecond_ = n("rotatePerSecond", 0);
    rotatePerSecondVar_ = n("rotatePerSecondVariance", 0);
    const int type = int(n("positionType", 0, 0, 2));
    positionType_ = type == 2   ? PositionType::Grouped
                    : type == 1 ? PositionType::Relative
                                : PositionType::Free;
    const double src = d.number("blendFuncSource", kGlOne, 0, 0xFFFF);
    const double dst = d.number("blendFuncDestination", 0x0303, 0, 0xFFFF);
    // Both factors must be usable or neither is taken, so a file's factor is not paired with a
    // leftover one.
    if (isBlendFactor(src) && isBlendFactor(dst)) {
        // Every texture and vertex colour here is premultiplied: a straight-alpha source factor
        // would apply alpha twice.
        blend_.src = uint32_t(src) == kGlSrcAlpha ? kGlOne : uint32_t(src);
        blend_.dst = uint32_t(dst);
    }
    // Chosen so that births balance deaths at the full count: 100 particles living 2 seconds need
    // 50 a second. A lifespan of 0 gives rate 0, and update() then emits nothing.
    emissionRate_ = life_ > 0 ? float(totalParticles_) / life_ : 0;
    if (!d.badKeys().empty())
        ENGINE_LOG_WARN("ParticleSystem: values out of range, defaults used: %s",
                        d.badKeys().c_str());
    // A missing picture does not fail the load, because setTexture() turns the null into the dot.
    if (auto file = d.string("textureFileName"); file && !file->empty()) {
        Texture2D* t = TextureCache::getInstance()->addImage(directory + *file);
        if (!t)
            ENGINE_LOG_WARN("ParticleSystem: texture \"%s\" missing, a dot is used", file->c_str());
        setTexture(t);
    }
    return true;
}

// Gives a value from about -1 to 1, used to scale the variances. random_ must not be 0: the shifts
// would keep it at 0 and each call would return -1.
float ParticleSystem::random11() {
    // xorshift32: cheap, and independent of the C library's generator.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    return float(random_) / float(0xFFFFFFFFu) * 2.0f - 1.0f;
}

// Gives the node's place at the moment of birth, in the space draw() expects for the position
// type: world space for Free, the parent's space for Relative, and nothing for Grouped, whose
// particles move with the node.
Vec2 ParticleSystem::emitterOrigin() const {
    switch (positionType_) {
        case PositionType::Free:
            return convertToWorldSpace(Vec2());
        case PositionType::Relative:
            return getPosition();
        case PositionType::Grouped:
            break;
    }
    return Vec2();
}

// Fills in one particle from the settings plus random variance. Changes over its life are stored
// as rates per second, so update() only has to multiply them by dt.
void ParticleSystem::emit() {
    Particle p;
    // The small floor keeps the lifetime positive whatever the variance does, because the rates
    // below divide by it.
    p.timeToLive = std::max(0.0001f, life_ + lifeVar_ * random11());
    p.pos = sourcePosition_ + Vec2(posVar_.x * random11(), posVar_.y * random11());
    p.origin = emitterOrigin();
    const Color4F start = clampColor({startColor_.r + startColorVar_.r * random11(),
                                      startColor_.g + startColorVar_.g * random11(),
                                      startColor_.b + startColorVar_.b * random11(),
                                      startColor_.a + startColorVar_.a * random11()});
    const Color4F end = clampColor(
        {endColor_.r + endColorVar_.r * random11(), endColor_.g + endColorVar_.g * random11(),
         endColor_.b + endColorVar_.b * random11(), endColor_.a + endColorVar_.a * random11()});
    const float t = p.timeToLive;
    p.color = start;
    // The difference spread over the lifetime: alpha going from 1 to 0 in 2 seconds gives -0.5 a
    // second and arrives at 0 as the particle dies.
    p.deltaColor = {(end.r - start.r) / t, (end.g - start.g) / t, (end.b - start.b) / t,
                    (end.a - start.a) / t};
    p.size = std::max(0.0f, startSize_ + startSizeVar_ * random11());
    // The end size is floored at 0 before the rate is taken, so a large variance cannot aim at a
    // negative size. A negative endSize_ skips this step.
    if (endSize_ >= 0)
        p.deltaSize = (std::max(0.0f, endSize_ + endSizeVar_ * random11()) - p.size) / t;
    p.rotation = startSpin_ + startSpinVar_ * random11();
    // Rotation stays in degrees until draw(), unlike the direction angle below, which is in
    // radians from here on.
    p.deltaRotation = (endSpin_ + endSpinVar_ * random11() - p.rotation) / t;
    const float a = degreesToRadians(angle_ + angleVar_ * random11());
    if (mode_ == EmitterMode::Gravity) {
        const float s = speed_ + speedVar_ * random11();
        p.velocity = Vec2(std::cos(a), std::sin(a)) * s;
        p.radialAccel = radialAccel_ + radialAccelVar_ * random11();
        p.tangentialAccel = tangentialAccel_ + tangentialAccelVar_ * random11();
    } else {
        p.radius = std::max(0.0f, startRadius_ + startRadiusVar_ * random11());
        // Holding the radius makes the difference, and so deltaRadius, zero.
        const float endR =
            endRadius_ < 0 ? p.radius : std::max(0.0f, endRadius_ + endRadiusVar_ * random11());
        p.deltaRadius = (endR - p.radius) / t;
        p.angle = a;
        // Despite its name the field holds radians per second, which is what update() adds to
        // p.angle, itself in radians.
        p.degreesPerSecond = degreesToRadians(rotatePerSecond_ + rotatePerSecondVar_ * random11());
        // In radius mode the position follows from angle and radius alone, so this replaces the
        // one with source variance set above.
        p.pos = sourcePosition_ + Vec2(std::cos(a), std::sin(a)) * p.radius;
    }
    particles_.push_back(p);
}

// Starts again from nothing: live particles vanish at once, unlike stopSystem(), which lets them
// finish.
void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

void ParticleSystem::stopSystem() {
    // Ends emission only. Particles already alive keep moving in update() until their time runs
    // out.
    active_ = false;
    elapsed_ = duration_;
    emitCounter_ = 0;
}

void ParticleSystem::update(float dt) {
    if (dt < 0)
        return;
    if (active_ && emissionRate_ > 0) {
        const float interval = 1.0f / emissionRate_;
        // Time is counted only while there is room, so a full system does not save up births for
        // later.
        if (particles_.size() < size_t(totalParticles_))
            emitCounter_ += dt;
        // At 50 a second the interval is 0.02. A frame of 0.05 emits two particles and carries
        // 0.01 over to the next frame.
        while (particles_.size() < size_t(totalParticles_) && emitCounter_ > interval) {
            emit();
            emitCounter_ -= interval;
        }
        // A long frame must not bank a burst for later.
        emitCounter_ = std::min(emitCounter_, interval);
        elapsed_ += dt;
        // A negative duration never ends. The check follows the emission, so the frame that passes
        // the limit still emits its share.
        if (duration_ >= 0 && elapsed_ > duration_)
            stopSystem();
    }
    // Runs for stopped systems too, and also ages the particles emitted just now by the full dt.
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // The last particle fills the gap, which makes removal cheap but changes the drawing
            // order. i stays put because the moved particle has not been updated yet.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        if (mode_ == EmitterMode::Gravity) {
            const Vec2 offset = p.pos - sourcePosition_;
            // radial points away from the source, and tangential is the same direction turned 90
            // degrees counterclockwise: (1, 0) becomes (0, 1).
            const Vec2 radial = offset.normalized();
            const Vec2 tangential(-radial.y, radial.x);
            const Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + gravity_;
            // Velocity changes before position, so the step already uses the new velocity;
            // swapping the lines would alter the paths.
            p.velocity += accel * dt;
            p.pos += p.velocity * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            // Stopping at 0 keeps a shrinking radius from turning negative, which would throw the
            // particle out on the opposite side.
            p.radius = std::max(0.0f, p.radius + p.deltaRadius * dt);
            p.pos = sourcePosition_ + Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
        }
        // A step can overshoot the end colour, so each channel is held to 0 to 1. draw() relies on
        // this when it casts to bytes.
        p.color = clampColor({p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
                              p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt});
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
    // Comes last because removal may release the final reference to this system; no member may be
    // used after it. Particles still alive, or a missing parent, put it off.
    if (!active_ && particles_.empty() && autoRemoveOnFinish_ && getParent()) {
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (particles_.empty() || !texture_)
        return;
    const float opacity = getDisplayedOpacity() / 255.0f;
    // The square root of the determinant is the mean scale of the transform: 2 by 3 gives about
    // 2.45. Only Free particles use it, as their quads bypass the node's transform.
    const float worldScale =
        std::sqrt(std::fabs(nodeToWorld.a * nodeToWorld.d - nodeToWorld.b * nodeToWorld.c));
    quads_.clear();
    for (const Particle& p : particles_) {
        Vec2 centre;
        AffineTransform toWorld = nodeToWorld;
        float size = p.size;
        switch (positionType_) {
            case PositionType::Grouped:
                // Grouped particles live in node space and follow each move, turn and scaling of
                // the node.
                centre = p.pos;
                break;
            case PositionType::Relative:
                // Subtracting the present position cancels the node's movement since birth. Born
                // at node x = 100 with pos 5, and drawn when the node is at 130, the centre is
                // -25, which is again 105 in an unscaled, unturned parent.
                centre = p.origin + p.pos - getPosition();
                break;
            case PositionType::Free:
                // origin is already a world point, so the identity replaces the node's transform
                // and only the size needs scaling by hand.
                centre = p.origin + p.pos;
                toWorld = AffineTransform::identity();
                size *= worldScale;
                break;
        }
        const float a = p.color.a * opacity;
        // Colour is multiplied by the final alpha to match the premultiplied textures. The factors
        // all lie in 0 to 1, so the products fit a byte; fractions are cut off.
        const Color4B c(uint8_t(p.color.r * a * 255), uint8_t(p.color.g * a * 255),
                        uint8_t(p.color.b * a * 255), uint8_t(a * 255));
        const float h = size / 2;
        // Clockwise spin, as node rotations.
        const float r = -degreesToRadians(p.rotation);
        const float cs = std::cos(r), sn = std::sin(r);
        // Turns a corner offset around the particle's centre first and then applies the transform,
        // so a particle spins in place.
        auto corner = [&](float x, float y) {
            return toWorld.apply(centre + Vec2(x * cs - y * sn, x * sn + y * cs));
        };
        Quad q;
        // Each quad shows the whole texture, with v = 1 along the bottom because v runs down from
        // the top.
        q.bl = {corner(-h, -h), c, 0, 1};
        q.br = {corner(h, -h), c, 1, 1};
        q.tl = {corner(-h, h), c, 0, 0};
        q.tr = {corner(h, h), c, 1, 0};
        quads_.push_back(q);
    }
    // The particles share one texture and blend function, so they go out as a single command. It
    // points into quads_, which must stay unchanged until drawQuads returns.
    QuadCommand command;
    command.node = this;
    command.texture = texture_.get();
    command.blend = blend_;
    command.quads = quads_.data();
    command.quadCount = quads_.size();
    command.opacity = getDisplayedOpacity();
    renderer.drawQuads(command);
}

}  // namespace engine

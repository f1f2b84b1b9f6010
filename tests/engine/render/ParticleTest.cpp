// Particle systems: plist loading and its errors, emission over time, duration and removal,
// restart, the two emitter kinds, the three position types and colours set after loading.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/base/RandomSeed.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "tests/engine/render/GLTestContext.h"
#include "tests/support/TestDirector.h"

using engine::ParticleSystem;
using engine::Vec2;

namespace render_test {
namespace {

// A plist with these keys over the defaults below.
std::string plist(const std::map<std::string, std::string>& overrides) {
    // With speed 0 a particle stays where it was born unless a test adds movement. The emission
    // rate follows from two of these values: 100 particles over a lifespan of 1 s make 100 a
    // second.
    std::map<std::string, std::string> keys = {
        {"maxParticles", "<integer>100</integer>"},
        {"duration", "<real>-1</real>"},
        {"particleLifespan", "<real>1</real>"},
        {"emitterType", "<integer>0</integer>"},
        {"speed", "<real>0</real>"},
        {"startParticleSize", "<real>8</real>"},
        {"positionType", "<integer>2</integer>"},
        {"startColorAlpha", "<real>1</real>"},
        {"finishColorAlpha", "<real>1</real>"},
    };
    // Assignment through the key replaces a default or adds a new entry, so no key is written
    // twice.
    for (const auto& [k, v] : overrides)
        keys[k] = v;
    std::string xml = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>\n";
    // The values go in as they are, without escaping, so callers pass each one complete with its
    // type tag.
    for (const auto& [k, v] : keys)
        xml += "<key>" + k + "</key>" + v + "\n";
    return xml + "</dict></plist>\n";
}

// Returns null when the plist is refused; the object is then deleted directly, as nothing else
// refers to it. A loaded system is autoreleased, so a test that needs it for longer must give it a
// parent or retain it.
ParticleSystem* make(const std::map<std::string, std::string>& overrides) {
    auto* p = new ParticleSystem();
    if (!p->initWithPlist(plist(overrides), "")) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

// The mean of the four corners is the centre even for a turned quad. Corners at x 96 and 104 give
// 100.
Vec2 centreOf(const engine::Quad& q) {
    return (q.bl.position + q.br.position + q.tl.position + q.tr.position) * 0.25f;
}

TEST(Particles, PlistSettingsAreRead) {
    ParticleSystem* p = make({{"maxParticles", "<integer>40</integer>"},
                              {"particleLifespan", "<real>2</real>"},
                              {"duration", "<real>0.5</real>"},
                              {"emitterType", "<integer>1</integer>"},
                              {"positionType", "<integer>1</integer>"},
                              {"blendFuncSource", "<integer>770</integer>"},
                              {"blendFuncDestination", "<integer>1</integer>"},
                              {"startColorRed", "<real>0.25</real>"}});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getTotalParticles(), 40);
    // Not a key of its own: 40 particles divided by a lifespan of 2 s.
    EXPECT_FLOAT_EQ(p->getEmissionRate(), 20);
    EXPECT_FLOAT_EQ(p->getDuration(), 0.5f);
    EXPECT_EQ(p->getEmitterMode(), ParticleSystem::EmitterMode::Radius);
    EXPECT_EQ(p->getPositionType(), ParticleSystem::PositionType::Relative);
    // Straight-alpha source factors become ONE: colours here are premultiplied.
    EXPECT_EQ(p->getBlendFunc(), (engine::BlendFunc{0x0001, 0x0001}));
    EXPECT_FLOAT_EQ(p->getStartColor().r, 0.25f);
    EXPECT_NE(p->getTexture(), nullptr);  // the built-in dot
}

// Two bursts of one file scatter differently, as each system draws its own random numbers; a
// fixed run (the host's --seed, the tests) scatters them the same way every time.
TEST(Particles, EachSystemScattersItsOwnWayAndAFixedRunRepeatsIt) {
    // The variance spreads the birth places. Without it the particles would all start at one point
    // and two systems could not be told apart.
    const std::map<std::string, std::string> scattered = {
        {"sourcePositionVariancex", "<real>50</real>"},
        {"sourcePositionVariancey", "<real>50</real>"}};
    auto firstBorn = [&] {
        ParticleSystem* p = make(scattered);
        EXPECT_NE(p, nullptr);
        // A gtest ASSERT returns without a value, which a lambda that returns a vector cannot do,
        // so the null case is handled by hand.
        if (!p)
            return std::vector<Vec2>();
        // Called directly, without a scene or Director. A tenth of a second at 100 a second gives
        // about ten particles.
        p->update(0.1f);
        std::vector<Vec2> where;
        for (const ParticleSystem::Particle& particle : p->getParticles())
            where.push_back(particle.pos);
        return where;
    };
    const std::vector<Vec2> one = firstBorn(), two = firstBorn();
    // Two empty lists would be equal, and the repeat check below would then pass without showing
    // anything.
    ASSERT_FALSE(one.empty());
    EXPECT_NE(one, two);
    engine::RandomSeed::fix(7);
    const std::vector<Vec2> fixedOne = firstBorn();
    // Fixing the same seed again takes the random sequence back to its start; without this the
    // second system would carry on from where the first one stopped.
    engine::RandomSeed::fix(7);
    EXPECT_EQ(firstBorn(), fixedOne);
    // The seed is shared by the whole process, so the usual test seed is put back for the tests
    // that run later.
    engine::RandomSeed::fix(engine::RandomSeed::kTestSeed);
}

TEST(Particles, BadFilesAreRefusedAndBadValuesFallBack) {
    struct Case {
        const char* name;
        std::string xml;
    };
    // The last case is well-formed and has a dict, but speed alone does not make it a particle
    // file.
    const Case cases[] = {
        {"not XML", "<plist><dict><key>maxParticles"},
        {"no dict", "<plist><array/></plist>"},
        {"no particle keys", "<plist><dict><key>speed</key><real>3</real></dict></plist>"},
    };
    for (const Case& c : cases) {
        // The system is built by hand here because make() would add the default keys and turn a
        // bad file into a good one.
        auto* p = new ParticleSystem();
        EXPECT_FALSE(p->initWithPlist(c.xml, "")) << c.name;
        delete p;
    }
    EXPECT_EQ(ParticleSystem::create("particles/absent.plist"), nullptr);

    // Only single values are bad here. The file still loads, and each bad value is dealt with by
    // itself.
    ParticleSystem* p = make({{"maxParticles", "<integer>99999999</integer>"},
                              {"particleLifespan", "<real>nan</real>"},
                              {"blendFuncSource", "<integer>12345</integer>"}});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getTotalParticles(), 0);  // out of range: the default
    EXPECT_EQ(p->getBlendFunc(), engine::BlendFunc());
}

// Runs systems in a live scene without GL: director_ steps whole frames, 60 to the second, and its
// null renderer records the quads that drawn() looks up. parent_ stands between the scene and the
// system, so a test can move the emitter and its parent separately.
class ParticleRun : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = engine::Scene::create();
        parent_ = engine::Node::create();
        scene_->addChild(parent_);
        director_.run(scene_);
    }
    ParticleSystem* add(ParticleSystem* p) {
        parent_->addChild(p);
        return p;
    }
    // Gives null when nothing was recorded for the system. The tests look the record up again
    // after each step instead of keeping the pointer.
    const engine::NullRenderer::QuadRecord* drawn(const ParticleSystem* p) {
        return director_.nullRenderer().findQuad(p);
    }
    testing_support::TestDirector director_;
    engine::Scene* scene_ = nullptr;
    engine::Node* parent_ = nullptr;
};

TEST_F(ParticleRun, EmitsAtItsRateStopsAfterItsDurationAndRemovesItself) {
    ParticleSystem* p = add(make({{"duration", "<real>0.5</real>"}}));
    p->setAutoRemoveOnFinish(true);
    // Removal on finish drops the parent's reference, and the checks after that still read p, so
    // the test holds one of its own until the release at the end.
    p->retain();
    // 15 frames are 0.25 s, which at 100 a second makes 25 particles.
    director_.step(15);
    EXPECT_NEAR(double(p->getParticleCount()), 25, 2);
    // Now at 0.75 s: emission ended at 0.5 s with about 50 born, and none has yet lived its full
    // second.
    director_.step(30);
    EXPECT_FALSE(p->isActive());
    EXPECT_NEAR(double(p->getParticleCount()), 50, 2);
    director_.step(40);  // the last ones were born at 0.5 s and live 1 s
    EXPECT_GT(p->getParticleCount(), 0u);
    // The step before ended near 1.42 s, just short of the last death at 1.5 s; this one goes on
    // to 1.75 s.
    director_.step(20);
    EXPECT_EQ(p->getParticleCount(), 0u);
    EXPECT_EQ(p->getParent(), nullptr);
    p->release();
}

TEST_F(ParticleRun, RestartBeginsAgain) {
    ParticleSystem* p = add(make({{"duration", "<real>0.2</real>"}}));
    // 90 frames are 1.5 s, past the 0.2 s of emission plus the 1 s lifespan, so the system is both
    // stopped and empty.
    director_.step(90);
    EXPECT_FALSE(p->isActive());
    EXPECT_EQ(p->getParticleCount(), 0u);
    p->resetSystem();
    EXPECT_TRUE(p->isActive());
    director_.step(6);
    EXPECT_GT(p->getParticleCount(), 0u);
    EXPECT_NE(p->getParent(), nullptr);  // remove-on-finish is off
}

TEST_F(ParticleRun, GravityPullsAndRadiusShrinks) {
    ParticleSystem* g = add(make({{"maxParticles", "<integer>1</integer>"},
                                  {"particleLifespan", "<real>10</real>"},
                                  {"gravityy", "<real>-100</real>"}}));
    ParticleSystem* r = add(make({{"maxParticles", "<integer>1</integer>"},
                                  {"emitterType", "<integer>1</integer>"},
                                  {"particleLifespan", "<real>1</real>"},
                                  {"maxRadius", "<real>50</real>"},
                                  {"minRadius", "<real>0</real>"},
                                  {"rotatePerSecond", "<real>90</real>"}}));
    // One particle over 10 s would mean a rate of 0.1 a second and a long wait. At 100 a second
    // the first frame is enough for a birth, and the limit of one particle prevents a second.
    g->setEmissionRate(100);
    r->setEmissionRate(100);
    director_.step(1);
    ASSERT_EQ(g->getParticleCount(), 1u);
    ASSERT_EQ(r->getParticleCount(), 1u);
    const float startY = g->getParticles()[0].pos.y;
    const float startAngle = std::atan2(r->getParticles()[0].pos.y, r->getParticles()[0].pos.x);
    EXPECT_NEAR(r->getParticles()[0].pos.length(), 50, 2);
    director_.step(30);
    // Half its life: half way from the start radius (50) to the end radius (0), turned by 45°.
    EXPECT_NEAR(r->getParticles()[0].pos.length(), 25, 2);
    const float turned =
        std::atan2(r->getParticles()[0].pos.y, r->getParticles()[0].pos.x) - startAngle;
    // atan2 jumps from 180° to -180°, so the plain difference could be a full turn off; remainder
    // brings it back to the nearest equivalent angle.
    EXPECT_NEAR(std::remainder(turned, 2 * engine::kPi), engine::degreesToRadians(45), 0.05);
    director_.step(30);
    // Falling for a second under 100 points/s²: about 50 points (frame steps add a little).
    EXPECT_NEAR(g->getParticles()[0].pos.y - startY, -50, 3);
    EXPECT_NEAR(g->getParticles()[0].pos.x, 0, 0.01);
}

TEST_F(ParticleRun, PositionTypesDecideWhatParticlesFollow) {
    struct Case {
        int type;
        bool followsEmitter, followsParent;
    };
    // Type 0 stays where it was born, type 1 moves with the parent but not with the emitter, and
    // type 2 moves with both.
    const Case cases[] = {{0, false, false}, {1, false, true}, {2, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The case before left the parent at (0, 40), which would shift this one's starting point.
        parent_->setPosition(0, 0);
        ParticleSystem* p =
            add(make({{"maxParticles", "<integer>1</integer>"},
                      {"particleLifespan", "<real>10</real>"},
                      {"positionType", "<integer>" + std::to_string(c.type) + "</integer>"}}));
        p->setEmissionRate(100);
        // Set before the first step, so the particle is born with the emitter at (100, 100).
        p->setPosition(100, 100);
        director_.step(2);
        ASSERT_NE(drawn(p), nullptr);
        const Vec2 before = centreOf(drawn(p)->quads[0]);
        EXPECT_NEAR(before.x, 100, 0.5);
        p->setPosition(150, 100);
        director_.step(1);
        EXPECT_NEAR(centreOf(drawn(p)->quads[0]).x, c.followsEmitter ? 150 : 100, 0.5);
        // The emitter goes back to its first place, so the parent's move of 40 is the only
        // difference left: y is 140 if the particle follows and 100 if not.
        p->setPosition(100, 100);
        parent_->setPosition(0, 40);
        director_.step(1);
        EXPECT_NEAR(centreOf(drawn(p)->quads[0]).y, c.followsParent ? 140 : 100, 0.5);
        // parent_ serves every case, so a finished system is taken out before the next one is
        // added.
        p->removeFromParent();
    }
}

TEST_F(ParticleRun, StartColourSetAfterLoadingIsUsed) {
    ParticleSystem* p = add(make({}));
    // Start and end colour are the same, so the exact comparison holds at whatever age the
    // particle is drawn; full alpha means premultiplying changes nothing.
    p->setStartColor({1, 0, 0, 1});
    p->setEndColor({1, 0, 0, 1});
    director_.step(5);
    ASSERT_NE(drawn(p), nullptr);
    EXPECT_EQ(drawn(p)->quads[0].bl.color, engine::Color4B(255, 0, 0, 255));
}

class ParticlePixels : public GLTestContext {};

TEST_F(ParticlePixels, ParticlesAreDrawnWhereTheyAre) {
    ParticleSystem* p = make({{"maxParticles", "<integer>1</integer>"},
                              {"particleLifespan", "<real>10</real>"},
                              {"startParticleSize", "<real>20</real>"}});
    p->setEmissionRate(100);
    p->setPosition(20, 40);
    // 0.05 s at 100 a second would give five births, but the limit keeps it at one.
    p->update(0.05f);
    ASSERT_EQ(p->getParticleCount(), 1u);
    render(p);
    // A 20-point particle centred on (20, 40) covers x 10 to 30 and y 30 to 50, so the two dark
    // points lie ten outside it. Drawn upside down it would sit near y 24 and light (20, 20).
    EXPECT_GT(pixel(20, 40).r, 200);
    EXPECT_LT(pixel(20, 20).r, 10);
    EXPECT_LT(pixel(40, 40).r, 10);
}

}  // namespace
}  // namespace render_test

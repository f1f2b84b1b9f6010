// Particle bursts and the particle effects of the level table, from small fixture particle
// files: where they go, how they are set up, and that bursts clear themselves away.
#include <gtest/gtest.h>

#include <climits>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/services/TextureCache.h"
#include "external/TWKit/common/effects/Effects.h"
#include "external/TWKit/common/effects/LevelEffects.h"
#include "external/TWKit/common/effects/ParticleFactory.h"
#include "tests/game/GameTestFolders.h"
#include "tests/support/TestDirector.h"

using engine::ParticleSystem;
using engine::Vec2;

namespace {

// A particle file; `particles` tells the files of one test apart.
std::string particleFile(double duration, int particles = 12) {
    // A positive duration makes a burst that ends, -1 one that goes on for ever. The value of
    // maxParticles comes back from getTotalParticles(), which is how a test sees which file was
    // loaded.
    return "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>\n"
           "<key>maxParticles</key><integer>" +
           std::to_string(particles) +
           "</integer>\n"
           "<key>duration</key><real>" +
           std::to_string(duration) +
           "</real>\n"
           "<key>particleLifespan</key><real>0.3</real>\n"
           "<key>speed</key><real>40</real>\n"
           "<key>startParticleSize</key><real>8</real>\n"
           "</dict></plist>\n";
}

class ParticleFactoryTest : public ::testing::Test {
protected:
    // Three different counts, none equal to the default of 12, so the snow, rain and bulbs files
    // cannot be mistaken for each other or for a burst.
    static constexpr int kSnow = 11, kRain = 13, kBulbs = 17;

    void SetUp() override {
        for (const char* burst : {"circle", "magic", "sun", "fail"}) {
            folders.writeAsset(std::string("particles/") + burst + ".plist", particleFile(0.2));
        }
        folders.writeAsset("effects/snow.plist", particleFile(-1, kSnow));
        folders.writeAsset("effects/rain.plist", particleFile(-1, kRain));
        folders.writeAsset("effects/bulbs.plist", particleFile(-1, kBulbs));
        scene = engine::Scene::create();
        picture = engine::Node::create();
        // Gives the bursts something to be above, and is the one child that should remain once a
        // burst has gone.
        picture->addChild(engine::Node::create(), 5);  // an item-like sibling
        scene->addChild(picture);
        harness.run(scene);
        harness.step(1);
    }
    // Textures in the process-wide cache would otherwise live on into the next test.
    void TearDown() override { engine::TextureCache::getInstance()->removeAllTextures(); }

    GameTestFolders folders;
    // A screen stretched twice as much across as up.
    testing_support::TestDirector harness{{1200, 1024}};
    engine::Scene* scene = nullptr;
    engine::Node* picture = nullptr;
};

// The four factories share one signature, so a function pointer in the table lets a single loop
// check them all. Two cases ask for keepRound and two do not.
TEST_F(ParticleFactoryTest, BurstsAreSetUpAboveEverythingAndClearThemselvesAway) {
    using Make = ParticleSystem* (*)(engine::Node*, const Vec2&, bool);
    struct Case {
        const char* name;
        Make make;
        bool keepRound;
    };
    const Case cases[] = {
        {"circle", tw::ParticleFactory::makeCircle, false},
        {"magic", tw::ParticleFactory::makeMagic, true},
        {"sun", tw::ParticleFactory::makeSun, false},
        {"fail", tw::ParticleFactory::makeFail, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystem* burst = c.make(picture, {120, 340}, c.keepRound);
        ASSERT_TRUE(burst);
        EXPECT_EQ(burst->getParent(), picture);
        // INT_MAX is the highest order there is, so no sibling can be given a higher one.
        EXPECT_EQ(burst->getLocalZOrder(), INT_MAX);
        EXPECT_EQ(burst->getPosition(), Vec2(120, 340));
        EXPECT_TRUE(burst->isAutoRemoveOnFinish());
        EXPECT_TRUE(burst->isActive());
        EXPECT_EQ(burst->getPositionType(), ParticleSystem::PositionType::Relative);
        // scaleY / scaleX of the screen: 1 / 2 on this stretched screen.
        EXPECT_FLOAT_EQ(burst->getScaleX(), c.keepRound ? 0.5f : 1.0f);
        EXPECT_FLOAT_EQ(burst->getScaleY(), 1.0f);
        // The burst is over after 0.2 + 0.3 = 0.5 s, so 1 s leaves room to spare. Only the sibling
        // is left then, and the next case starts from the same picture.
        harness.stepSeconds(1.0);  // 0.2 s of emission, 0.3 s of life
        EXPECT_EQ(picture->getChildrenCount(), 1u);
    }
}

TEST_F(ParticleFactoryTest, ABadParticleFileGivesNoBurst) {
    // Replaces the good file from SetUp with one whose root is an array where the others have a
    // dictionary.
    folders.writeAsset("particles/circle.plist", "<plist><array/></plist>");
    EXPECT_EQ(tw::ParticleFactory::makeCircle(picture, {0, 0}, false), nullptr);
    // The one child is the sibling from SetUp: a failed load must not leave a half-made burst
    // behind.
    EXPECT_EQ(picture->getChildrenCount(), 1u);
}

TEST_F(ParticleFactoryTest, WeatherLevelsStartTheirParticlesOnTheForeground) {
    struct Case {
        int level;
        Vec2 position;
        int particles;  // which file: snow or rain
    };
    // With x stretched by 2, the 1200 by 1024 screen is 600 units wide and 1024 high, so {300,
    // 512} is its centre.
    for (const Case& c :
         {Case{1, {300, 512}, kSnow}, Case{4, {300, 512}, kRain}, Case{11, {300, 512}, kRain}}) {
        SCOPED_TRACE(c.level);
        // Each level gets new nodes, because endless weather does not remove itself and would
        // spoil the next count.
        engine::Node* background = engine::Node::create();
        engine::Node* foreground = engine::Node::create();
        scene->addChild(background);
        scene->addChild(foreground);
        tw::addEffects(c.level, background, foreground);
        EXPECT_EQ(background->getChildrenCount(), 0u);
        ASSERT_EQ(foreground->getChildrenCount(), 1u);
        auto* weather = dynamic_cast<ParticleSystem*>(foreground->getChildren()[0]);
        ASSERT_TRUE(weather);
        EXPECT_EQ(weather->getPosition(), c.position);
        EXPECT_EQ(weather->getTotalParticles(), c.particles) << "snow or rain";
        EXPECT_EQ(weather->getLocalZOrder(), INT_MAX);
        // A particle lives 0.3 s, so after 5 s only a system that keeps emitting is still active.
        harness.stepSeconds(5.0);  // endless: still there
        EXPECT_TRUE(weather->isActive());
        EXPECT_EQ(foreground->getChildrenCount(), 1u);
    }
    // The bulbs are added directly, not through the level table, and to the node that already
    // holds the sibling, so they are looked up as the last child.
    tw::Effects::addBulbs(picture);
    auto* bulbs = dynamic_cast<ParticleSystem*>(picture->getChildren().back());
    ASSERT_TRUE(bulbs);
    // Middle of the width, at the bottom edge.
    EXPECT_EQ(bulbs->getPosition(), Vec2(300, 0));
    EXPECT_EQ(bulbs->getTotalParticles(), kBulbs);
}

}  // namespace

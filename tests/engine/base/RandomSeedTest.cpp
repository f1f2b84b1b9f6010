// The generator's seeding: a fixed run is the same every time, reseeds within it never repeat,
// and seeds from the clock differ from one seeding to the next.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/base/RandomSeed.h"

using engine::RandomSeed;

namespace {

std::vector<long> draws(int n = 4) {
    std::vector<long> out;
    for (int i = 0; i < n; ++i)
        out.push_back(lrand48());
    return out;
}

// After each test the tests' own fixed generator, as every other test expects it.
class RandomSeedTest : public ::testing::Test {
protected:
    void TearDown() override { RandomSeed::fix(RandomSeed::kTestSeed); }
};

}  // namespace

TEST_F(RandomSeedTest, AFixedRunRepeatsItselfButNoTwoOfItsReseedsAreAlike) {
    std::vector<std::vector<long>> runs[2];
    for (auto& run : runs) {
        RandomSeed::fix(7);
        RandomSeed::seedAtStartUp();
        run.push_back(draws());
        for (int i = 0; i < 3; ++i) {
            RandomSeed::reseed();
            run.push_back(draws());
        }
    }
    EXPECT_EQ(runs[0], runs[1]);
    srand48(7);
    EXPECT_EQ(runs[0][0], draws()) << "--seed 7 starts the generator as srand48(7)";
    for (size_t i = 0; i < runs[0].size(); ++i)
        for (size_t j = i + 1; j < runs[0].size(); ++j)
            EXPECT_NE(runs[0][i], runs[0][j]) << i << " " << j;
    RandomSeed::fix(8);
    RandomSeed::reseed();
    EXPECT_NE(draws(), runs[0][1]) << "another fixed seed, another sequence";

    // Own seeds (each particle system's): never 0, never twice alike, the same in a fixed run.
    std::vector<uint32_t> own[2];
    for (auto& seeds : own) {
        RandomSeed::fix(7);
        for (int i = 0; i < 8; ++i)
            seeds.push_back(RandomSeed::ownSeed());
    }
    EXPECT_EQ(own[0], own[1]);
    for (size_t i = 0; i < own[0].size(); ++i) {
        EXPECT_NE(own[0][i], 0u);
        for (size_t j = i + 1; j < own[0].size(); ++j)
            EXPECT_NE(own[0][i], own[0][j]);
    }
}

TEST_F(RandomSeedTest, SeedsFromTheClockDifferEachTime) {
    RandomSeed::unfix();
    EXPECT_FALSE(RandomSeed::isFixed());
    std::vector<std::vector<long>> seen;
    for (int i = 0; i < 3; ++i) {
        srand48(0);
        (i == 0 ? RandomSeed::seedAtStartUp : RandomSeed::reseed)();
        seen.push_back(draws());
    }
    srand48(0);
    const std::vector<long> unseeded = draws();
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_NE(seen[i], unseeded) << i;
        for (size_t j = i + 1; j < seen.size(); ++j)
            EXPECT_NE(seen[i], seen[j]) << i << " " << j;
    }
}

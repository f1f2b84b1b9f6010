// Seeding of the C library's 48-bit generator (lrand48), the one stream of random draws the game
// makes: from the clock once at start-up, or fixed for a reproducible run (the host's --seed, the
// tests). Code that needs a fixed sequence of its own seeds the generator itself and then asks
// for a fresh seed here, so that what it leaves behind never repeats from one visit to the next.
#pragma once

#include <cstdint>

namespace engine {

class RandomSeed {
public:
    // The generator the tests start from unless a test seeds its own.
    static constexpr long kTestSeed = 1;

    // From now on every seeding is derived from `seed`: seeds the generator with it at once and
    // restarts the sequence that reseed() draws from.
    static void fix(long seed);
    // Back to seeds from the clock (a test that looks at unfixed runs).
    static void unfix();
    static bool isFixed();

    // Once at start-up: the fixed seed when there is one, else one taken from the clock.
    static void seedAtStartUp();
    // A fresh seed: from the clock, or in a fixed run the next of a sequence that the fixed seed
    // determines (so a fixed run stays the same every time, yet no two reseeds repeat).
    static void reseed();
    // A seed for a generator that keeps its own state (each particle system), from a sequence
    // that every seeding above starts afresh: no two are alike, and a fixed run repeats them.
    static uint32_t ownSeed();
};

}  // namespace engine

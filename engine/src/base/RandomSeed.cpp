// Where the generator's seeds come from: the wall clock and a per-process counter mixed, or a
// sequence that a fixed seed starts.
#include "engine/base/RandomSeed.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>

namespace engine {

namespace {

struct SeedState {
    bool fixed = false;
    long fixedSeed = 0;
    uint64_t sequence = 0;  // the fixed run's reseed sequence
    uint64_t own = 0;       // the sequence ownSeed() draws from
};

SeedState& state() {
    static SeedState s;
    return s;
}

// A well-mixed 64-bit value from any 64-bit input (the splitmix64 finaliser).
uint64_t mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

void seedWith48Bits(uint64_t bits) {
    unsigned short words[3] = {static_cast<unsigned short>(bits & 0xFFFF),
                               static_cast<unsigned short>((bits >> 16) & 0xFFFF),
                               static_cast<unsigned short>((bits >> 32) & 0xFFFF)};
    seed48(words);
}

void seedFromClock() {
    // Wall time in nanoseconds, the monotonic clock and a counter: two seedings in one process
    // never share a seed, and two starts of the game in the same second do not either.
    static std::atomic<uint64_t> counter{0};
    const uint64_t wall =
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    const uint64_t steady =
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const uint64_t bits = mix(wall ^ mix(steady) ^ mix(counter.fetch_add(1) + 0x5EEDull));
    seedWith48Bits(bits);
    state().own = mix(bits);
}

}  // namespace

void RandomSeed::fix(long seed) {
    SeedState& s = state();
    s.fixed = true;
    s.fixedSeed = seed;
    s.sequence = static_cast<uint64_t>(seed);
    s.own = mix(~static_cast<uint64_t>(seed));
    srand48(seed);
}

void RandomSeed::unfix() {
    state().fixed = false;
}

bool RandomSeed::isFixed() {
    return state().fixed;
}

void RandomSeed::seedAtStartUp() {
    SeedState& s = state();
    if (s.fixed) {
        s.sequence = static_cast<uint64_t>(s.fixedSeed);
        s.own = mix(~static_cast<uint64_t>(s.fixedSeed));
        srand48(s.fixedSeed);
    } else {
        seedFromClock();
    }
}

uint32_t RandomSeed::ownSeed() {
    SeedState& s = state();
    s.own = mix(s.own);
    return static_cast<uint32_t>(s.own >> 32) | 1u;  // never 0, which a shift generator keeps
}

void RandomSeed::reseed() {
    SeedState& s = state();
    if (!s.fixed) {
        seedFromClock();
        return;
    }
    s.sequence = mix(s.sequence);
    seedWith48Bits(s.sequence);
}

}  // namespace engine

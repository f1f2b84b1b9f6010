// PCG32 (XSH RR) with seeded forking.
#include "tools/contentgen/common/Rng.h"

namespace contentgen {

namespace {
uint64_t mix64(uint64_t z) {
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

// The mixed seed goes into seed_, which no draw changes, so fork gives the same child for a key
// however many numbers were taken before.
Rng::Rng(uint64_t seed, uint64_t stream) : seed_(mix64(seed ^ mix64(stream))) {
    // The increment must be odd, or the sequence would not run through all 2^64 states.
    inc_ = (mix64(stream) << 1u) | 1u;
    state_ = 0;
    next();
    state_ += seed_;
    next();
}

uint32_t Rng::next() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ull + inc_;
    uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    // The mask covers rot 0, where shifting by 32 would be undefined.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Rng::intRange(int lo, int hi) {
    if (hi <= lo) {
        return lo;
    }
    uint32_t span = static_cast<uint32_t>(hi - lo) + 1u;
    // Scales the draw by its high bits: for 1 to 6, a draw of 2^31 gives 3, so 4.
    return lo + static_cast<int>(static_cast<uint64_t>(next()) * span >> 32);
}

Rng Rng::fork(std::string_view key) const {
    return fork(hash(key));
}

Rng Rng::fork(uint64_t key) const {
    return Rng(seed_, key);
}

uint64_t Rng::hash(std::string_view text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace contentgen

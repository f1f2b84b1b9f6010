// A small deterministic random generator for the content generator (PCG32). All arithmetic is
// unsigned so sequences are identical on every compiler; each asset family forks its own stream
// from the run seed, so adding one picture never reshuffles another.
#pragma once

#include <cstdint>
#include <string_view>

namespace contentgen {

class Rng {
public:
    explicit Rng(uint64_t seed, uint64_t stream = 0x9E3779B97F4A7C15ull);

    uint32_t next();
    // Uniform in [0, 1).
    double uniform() { return next() * (1.0 / 4294967296.0); }
    // Uniform in [lo, hi).
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    // Uniform integer in [lo, hi] (inclusive); lo <= hi.
    int intRange(int lo, int hi);
    bool chance(double p) { return uniform() < p; }
    // A child generator whose sequence depends on this one's seed and on the key only.
    Rng fork(std::string_view key) const;
    Rng fork(uint64_t key) const;

    // FNV-1a, for turning names into stream keys.
    static uint64_t hash(std::string_view text);

private:
    uint64_t state_ = 0;
    uint64_t inc_ = 1;
    uint64_t seed_ = 0;
};

}  // namespace contentgen

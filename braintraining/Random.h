// The collection's random helpers on the C library's 48-bit generator, so a seeded srand48
// replays a whole round. The fraction is computed in single precision and may reach 1.
#pragma once

#include <cstdlib>
#include <utility>
#include <vector>

namespace braintraining {

// lrand48() / 2^31 in single precision: [0, 1], reaching 1 only when the conversion rounds up.
float randomFraction();
// int(lo + u * (hi - lo)) in single precision, truncated toward zero; hi itself only at u = 1.
int random(int lo, int hi);
// min + u * (max - min).
float fgRangeRand(float min, float max);

// Swaps each element from the second on with one at or before it.
template <typename T>
void shuffle(std::vector<T>& items) {
    for (size_t k = 1; k < items.size(); ++k)
        std::swap(items[k], items[static_cast<size_t>(lrand48()) % (k + 1)]);
}

}  // namespace braintraining

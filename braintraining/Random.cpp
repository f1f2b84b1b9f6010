// The collection's random helpers; see Random.h for the exact rounding they keep.
#include "braintraining/Random.h"

namespace braintraining {

float randomFraction() {
    return static_cast<float>(lrand48()) / 2147483648.0f;
}

int random(int lo, int hi) {
    const float u = randomFraction();
    return static_cast<int>(static_cast<float>(lo) + u * static_cast<float>(hi - lo));
}

float fgRangeRand(float min, float max) {
    return min + randomFraction() * (max - min);
}

}  // namespace braintraining

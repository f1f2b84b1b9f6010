// Reading and bumping a mini-game's puzzle counter.
#include "minigames/common/SolvedCounter.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/services/UserDefaults.h"

using engine::UserDefaults;

namespace minigames {

SolvedCounter::SolvedCounter(std::string key, int limit, int randomFrom, int randomSpan)
    : key_(std::move(key)), limit_(limit), randomFrom_(randomFrom), randomSpan_(randomSpan) {}

int SolvedCounter::nextPuzzle() const {
    int n = UserDefaults::getInstance()->getIntForKey(key_, 0);
    if (n > limit_) {
        const double r = static_cast<double>(lrand48()) / 2147483648.0;
        n = randomFrom_ + static_cast<int>(std::floor(r * randomSpan_));
    }
    // A tampered negative value must not address a puzzle before the first.
    return n < 0 ? 0 : n;
}

int SolvedCounter::recordSolved() const {
    UserDefaults* defaults = UserDefaults::getInstance();
    const int stored = defaults->getIntForKey(key_, 1);
    const int value = stored == INT_MAX ? stored : stored + 1;
    defaults->setIntForKey(key_, value);
    defaults->flush();
    return value;
}

}  // namespace minigames

// Levels of Catch a thief. Each level walls the thieves into a pocket of the board with a few
// gaps left open; every thief stands at least as many steps from each gap as there are gaps, so
// blocking the gaps one by one always shuts the pocket before a thief slips out.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "tools/contentgen/minigame_content/catchathief/CatchAThiefContent.h"

namespace contentgen::minigames::catchathief {

namespace {

constexpr int kCells = 60;
enum : int { kFree = 0, kHole = 2, kStar = 3, kThief = 4 };

struct Point {
    int x, y;
};

Point position(int cell) {
    const int k = cell + cell / 17;
    const int row = k / 9, column = k % 9;
    return {60 + 78 * column + 40 * (row % 2), 50 + 77 * row};
}

using Graph = std::array<std::vector<int>, kCells>;

Graph buildGraph() {
    Graph g;
    for (int a = 0; a < kCells; ++a) {
        for (int b = 0; b < kCells; ++b) {
            const Point p = position(a), q = position(b);
            const int dx = std::abs(p.x - q.x), dy = std::abs(p.y - q.y);
            if ((dy == 0 && dx == 78) || (dy == 77 && dx <= 40))
                g[a].push_back(b);
        }
    }
    return g;
}

// Steps from `from` over cells `open` accepts; -1 where unreachable.
template <typename Open>
std::array<int, kCells> distances(const Graph& g, int from, Open open) {
    std::array<int, kCells> d;
    d.fill(-1);
    std::deque<int> queue{from};
    d[static_cast<size_t>(from)] = 0;
    while (!queue.empty()) {
        const int c = queue.front();
        queue.pop_front();
        for (int n : g[static_cast<size_t>(c)]) {
            if (d[static_cast<size_t>(n)] < 0 && open(n)) {
                d[static_cast<size_t>(n)] = d[static_cast<size_t>(c)] + 1;
                queue.push_back(n);
            }
        }
    }
    return d;
}

class Random {
public:
    explicit Random(uint32_t seed) : state(seed ? seed : 1) {}
    int below(int n) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<uint32_t>(n));
    }

private:
    uint32_t state;
};

// One attempt at a level; empty when the random choices did not fit.
std::string tryLevel(const Graph& g, int level, Random& rnd) {
    const int radius = level % 5 < 2 ? 1 : 2;
    const int gaps = radius == 1 ? 1 + level % 2 : 1 + level % 3;
    const int thieves = level % 7 == 3 ? 2 : 1;
    const int centre = rnd.below(kCells);
    const auto ball = distances(g, centre, [](int) { return true; });
    std::array<int, kCells> type{};
    std::vector<int> wall, inside;
    for (int c = 0; c < kCells; ++c) {
        if (ball[static_cast<size_t>(c)] >= 0 && ball[static_cast<size_t>(c)] <= radius)
            inside.push_back(c);
        else if (ball[static_cast<size_t>(c)] == radius + 1)
            wall.push_back(c);
    }
    if (static_cast<int>(wall.size()) <= gaps)
        return {};
    std::vector<int> open;
    for (int i = 0; i < gaps; ++i) {
        const int pick = wall[static_cast<size_t>(rnd.below(static_cast<int>(wall.size())))];
        if (std::find(open.begin(), open.end(), pick) != open.end())
            return {};
        open.push_back(pick);
    }
    for (int c : wall)
        if (std::find(open.begin(), open.end(), c) == open.end())
            type[static_cast<size_t>(c)] = kStar;

    // Holes outside the pocket, each reached from some gap.
    std::vector<int> outside;
    for (int c = 0; c < kCells; ++c)
        if (ball[static_cast<size_t>(c)] > radius + 1)
            outside.push_back(c);
    const int holes = 2 + rnd.below(4);
    std::vector<int> holeCells;
    for (int i = 0; i < holes * 4 && static_cast<int>(holeCells.size()) < holes; ++i) {
        if (outside.empty())
            break;
        const int c = outside[static_cast<size_t>(rnd.below(static_cast<int>(outside.size())))];
        if (type[static_cast<size_t>(c)] == kFree) {
            type[static_cast<size_t>(c)] = kHole;
            holeCells.push_back(c);
        }
    }
    if (holeCells.empty())
        return {};
    // A few loose roadblocks outside make the way out less plain.
    for (int i = 0, loose = rnd.below(4); i < loose; ++i) {
        const int c = outside[static_cast<size_t>(rnd.below(static_cast<int>(outside.size())))];
        if (type[static_cast<size_t>(c)] == kFree)
            type[static_cast<size_t>(c)] = kStar;
    }
    // Every gap must lead to a hole, or the pocket is shut from the start.
    for (int gap : open) {
        const auto d = distances(g, gap, [&](int n) {
            return ball[static_cast<size_t>(n)] > radius && type[static_cast<size_t>(n)] != kStar;
        });
        const bool leads = std::any_of(holeCells.begin(), holeCells.end(),
                                       [&](int h) { return d[static_cast<size_t>(h)] > 0; });
        if (!leads)
            return {};
    }
    // Thieves where every gap is at least `gaps` steps away inside the pocket.
    std::vector<int> starts;
    for (int c : inside) {
        const auto d = distances(g, c, [&](int n) {
            return ball[static_cast<size_t>(n)] <= radius ||
                   std::find(open.begin(), open.end(), n) != open.end();
        });
        const bool far = std::all_of(open.begin(), open.end(), [&](int gap) {
            return d[static_cast<size_t>(gap)] < 0 || d[static_cast<size_t>(gap)] >= gaps;
        });
        const bool reaches = std::any_of(open.begin(), open.end(),
                                         [&](int gap) { return d[static_cast<size_t>(gap)] > 0; });
        if (far && reaches)
            starts.push_back(c);
    }
    if (static_cast<int>(starts.size()) < thieves)
        return {};
    for (int i = 0; i < thieves; ++i) {
        const size_t at = static_cast<size_t>(rnd.below(static_cast<int>(starts.size())));
        type[static_cast<size_t>(starts[at])] = kThief;
        starts.erase(starts.begin() + static_cast<std::ptrdiff_t>(at));
    }

    std::string line = "0," + std::to_string(level);
    for (int c = 0; c < kCells; ++c) {
        if (type[static_cast<size_t>(c)] != kFree)
            line += " " + std::to_string(c) + "," + std::to_string(type[static_cast<size_t>(c)]);
    }
    return line;
}

}  // namespace

std::string makeCatchAThiefPuzzles(int levels, unsigned seed) {
    const Graph g = buildGraph();
    Random rnd(seed);
    std::string text;
    for (int level = 0; level < levels; ++level) {
        std::string line;
        while (line.empty())
            line = tryLevel(g, level, rnd);
        text += line + "\n";
    }
    return text;
}

}  // namespace contentgen::minigames::catchathief

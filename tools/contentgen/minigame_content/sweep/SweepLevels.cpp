// Sweep layouts. A flick that sends coin A into coin B leaves A in the cell before B and rolls B
// off the board; run backwards from one coin, each step puts a B beyond a coin whose line is
// clear to the edge and draws that coin back over a gap. The forward solver double-checks.
#include <algorithm>
#include <array>
#include <set>

#include "tools/contentgen/common/Rng.h"
#include "tools/contentgen/minigame_content/sweep/SweepContent.h"

namespace contentgen::minigames::sweep {

namespace {

using Grid = std::array<std::array<bool, kRows>, kColumns>;
constexpr int kDirections[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

bool inside(int x, int y) {
    return x >= 0 && x < kColumns && y >= 0 && y < kRows;
}

// One flick of the coin at (x, y); false when the game refuses it.
bool flick(Grid& g, int x, int y, int dx, int dy) {
    if (!inside(x + dx, y + dy) || g[x + dx][y + dy])
        return false;
    int cx = x + dx, cy = y + dy;
    while (inside(cx, cy) && !g[cx][cy]) {
        cx += dx;
        cy += dy;
    }
    if (!inside(cx, cy))
        return false;
    g[x][y] = false;
    g[cx - dx][cy - dy] = true;
    // The push passes down the row of touching coins; the last one rolls off.
    while (true) {
        int nx = cx + dx, ny = cy + dy;
        while (inside(nx, ny) && !g[nx][ny]) {
            nx += dx;
            ny += dy;
        }
        if (!inside(nx, ny)) {
            g[cx][cy] = false;
            return true;
        }
        g[cx][cy] = false;
        g[nx - dx][ny - dy] = true;
        cx = nx;
        cy = ny;
    }
}

uint64_t key(const Grid& g) {
    uint64_t k = 0;
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y)
            if (g[x][y])
                k |= uint64_t{1} << (x * kRows + y);
    return k;
}

bool solve(const Grid& g, int coins, std::set<uint64_t>& dead) {
    if (coins == 1)
        return true;
    if (dead.count(key(g)))
        return false;
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) {
            if (!g[x][y])
                continue;
            for (const auto& d : kDirections) {
                Grid next = g;
                if (flick(next, x, y, d[0], d[1]) && solve(next, coins - 1, dead))
                    return true;
            }
        }
    dead.insert(key(g));
    return false;
}

}  // namespace

int recordsFor(int coins) {
    switch (coins) {
        case 3:
            return 70;
        case 4:
            return 100;
        case 7:
            return 110;
        case 8:
            return 210;
        case 9:
            return 260;
        default:
            return 60;
    }
}

std::vector<uint8_t> makeLayout(int coins, uint64_t seed) {
    Rng rng(seed, 0x5EE9);
    while (true) {
        Grid g{};
        std::vector<std::pair<int, int>> placed;
        const int sx = rng.intRange(2, kColumns - 3), sy = rng.intRange(1, kRows - 2);
        g[sx][sy] = true;
        placed.push_back({sx, sy});
        int failures = 0;
        while (static_cast<int>(placed.size()) < coins && failures < 400) {
            const auto [ax, ay] = placed[rng.intRange(0, static_cast<int>(placed.size()) - 1)];
            const auto& d = kDirections[rng.intRange(0, 3)];
            // Beyond A the line must be clear to the edge for B to roll off it.
            bool clear = true;
            for (int cx = ax + d[0], cy = ay + d[1]; inside(cx, cy); cx += d[0], cy += d[1])
                clear = clear && !g[cx][cy];
            const int back = rng.intRange(2, 5);
            const int px = ax - d[0] * back, py = ay - d[1] * back;
            bool gap = inside(px, py) && inside(ax + d[0], ay + d[1]);
            for (int k = 1; gap && k <= back; ++k)
                gap = !g[ax - d[0] * k][ay - d[1] * k];
            if (!clear || !gap) {
                ++failures;
                continue;
            }
            // Undo the flick: A goes back over the gap, B reappears next to A's landing cell.
            g[ax][ay] = false;
            g[px][py] = true;
            g[ax + d[0]][ay + d[1]] = true;
            for (auto& p : placed)
                if (p.first == ax && p.second == ay)
                    p = {px, py};
            placed.push_back({ax + d[0], ay + d[1]});
        }
        if (static_cast<int>(placed.size()) < coins)
            continue;
        std::vector<uint8_t> layout;
        for (const auto& [x, y] : placed)
            layout.push_back(static_cast<uint8_t>(x * kRows + y));
        // Shuffled, so the coin colours do not follow the order of the construction.
        for (size_t i = layout.size(); i > 1; --i)
            std::swap(layout[i - 1], layout[static_cast<size_t>(rng.intRange(0, int(i) - 1))]);
        if (solvable(layout))
            return layout;
    }
}

bool solvable(const std::vector<uint8_t>& layout) {
    Grid g{};
    for (uint8_t cell : layout) {
        const int x = cell / kRows, y = cell % kRows;
        if (!inside(x, y) || g[x][y])
            return false;
        g[x][y] = true;
    }
    std::set<uint64_t> dead;
    return solve(g, static_cast<int>(layout.size()), dead);
}

}  // namespace contentgen::minigames::sweep

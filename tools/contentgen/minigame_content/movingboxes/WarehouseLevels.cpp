// Building and checking the warehouse levels.
#include "tools/contentgen/minigame_content/movingboxes/WarehouseLevels.h"

#include <algorithm>
#include <queue>
#include <random>
#include <set>
#include <unordered_set>

namespace contentgen::minigames::movingboxes {

namespace {

// Builds warehouse puzzles by playing them backwards: candidate lays out a room, sets the boxes on
// their places and pulls them away. fewestPushes then solves the finished text rows forwards, so
// what it proves is the level as written and not the builder's own state. makeWarehouseLevel keeps
// the candidate that needs the most pushes, and warehouseXml puts the levels into one document.
// Throughout, a cell is the single number y * width + x, and a direction is an index from 0 to 3.
constexpr int kDx[4] = {1, 0, -1, 0};
// Paired with kDx by index: 0 is right, 1 down, 2 left and 3 up, with y growing downwards as the
// rows do.
constexpr int kDy[4] = {0, 1, 0, -1};

struct Room {
    int w = 0, h = 0;
    std::vector<char> wall;  // w * h
    bool isWall(int x, int y) const {
        // Everything outside the room counts as wall, so callers can step off any cell without a
        // check of their own. The bounds must be tested first, because they guard the index into
        // wall.
        return x < 0 || y < 0 || x >= w || y >= h || wall[y * w + x];
    }
};

// Cells the figure reaches without passing walls or boxes.
std::vector<char> reach(const Room& room, const std::vector<int>& boxes, int from) {
    std::vector<char> seen(room.wall.size(), 0);
    std::vector<char> blocked(room.wall.size(), 0);
    for (int b : boxes)
        blocked[b] = 1;
    // A flood fill with its own stack. The starting cell is marked without a test, so the caller
    // must pass a valid cell.
    std::vector<int> stack = {from};
    seen[from] = 1;
    while (!stack.empty()) {
        const int c = stack.back();
        stack.pop_back();
        for (int d = 0; d < 4; ++d) {
            // Splits the cell number into column and row: with w = 7, cell 17 is (3, 2), and a
            // step down gives (3, 3), which is cell 24.
            const int x = c % room.w + kDx[d], y = c / room.w + kDy[d];
            if (room.isWall(x, y))
                continue;
            const int n = y * room.w + x;
            if (!seen[n] && !blocked[n]) {
                seen[n] = 1;
                stack.push_back(n);
            }
        }
    }
    return seen;
}

bool floorConnected(const Room& room) {
    int first = -1, count = 0;
    for (int i = 0; i < static_cast<int>(room.wall.size()); ++i) {
        if (!room.wall[i]) {
            ++count;
            if (first < 0)
                first = i;
        }
    }
    if (first < 0)
        return false;
    const std::vector<char> seen = reach(room, {}, first);
    // The floor is in one piece when a fill from its first open cell reaches as many cells as
    // there are open ones. A room with no floor was refused above.
    return std::count(seen.begin(), seen.end(), 1) == count;
}

Room parseRoom(const WarehouseLevel& level, std::vector<int>& boxes, std::vector<int>& goals,
               int& man) {
    Room room;
    room.w = level.width;
    room.h = level.height;
    room.wall.assign(static_cast<size_t>(room.w * room.h), 0);
    for (int y = 0; y < room.h; ++y) {
        for (int x = 0; x < room.w; ++x) {
            // Rows shorter than the width are read as if filled up with spaces. There must still
            // be at least as many rows as the height says.
            const char c = x < static_cast<int>(level.rows[y].size()) ? level.rows[y][x] : ' ';
            const int i = y * room.w + x;
            if (c == '#')
                room.wall[i] = 1;
            else if (c == '$')
                boxes.push_back(i);
            else if (c == '.')
                goals.push_back(i);
            else if (c == '@')
                man = i;
        }
    }
    return room;
}

}  // namespace

int fewestPushes(const WarehouseLevel& level, int stateLimit) {
    std::vector<int> boxes, goals;
    // parseRoom sets this only when it meets an '@', so -1 afterwards means the level has no
    // figure.
    int man = -1;
    const Room room = parseRoom(level, boxes, goals, man);
    // Five boxes at 10 bits each plus 10 for the figure make 60 bits; a sixth would no longer fit
    // the 64-bit key. Cell numbers must stay below 1024 for the same reason.
    if (man < 0 || boxes.size() != goals.size() || boxes.empty() || boxes.size() > 5)
        return -1;
    // A position: the sorted box cells, 10 bits each, then the first cell the figure reaches.
    auto pack = [](const std::vector<int>& b) {
        uint64_t k = 0;
        // Boxes at 17 and 24 give 17 * 1024 + 24 = 17432. The list must be sorted, or one
        // arrangement would get several keys.
        for (int c : b)
            k = k << 10 | static_cast<uint64_t>(c);
        return k;
    };
    std::vector<char> seen(room.wall.size());
    std::vector<int> stack;
    // Marks the figure's cells 1 and the boxes 2 in `seen`; returns the first reachable cell.
    auto flood = [&](const std::vector<int>& b, int from) {
        // Each call overwrites the shared `seen`, so a result needed later has to be copied first.
        std::fill(seen.begin(), seen.end(), 0);
        for (int c : b)
            seen[static_cast<size_t>(c)] = 2;
        stack.assign(1, from);
        seen[static_cast<size_t>(from)] = 1;
        int first = from;
        while (!stack.empty()) {
            const int c = stack.back();
            stack.pop_back();
            // The smallest cell number stands for the whole area the figure can walk in. Positions
            // that differ only by walking thus share a key and are searched once.
            first = std::min(first, c);
            for (int d = 0; d < 4; ++d) {
                const int x = c % room.w + kDx[d], y = c / room.w + kDy[d];
                if (room.isWall(x, y))
                    continue;
                const size_t n = static_cast<size_t>(y * room.w + x);
                if (!seen[n]) {
                    seen[n] = 1;
                    stack.push_back(static_cast<int>(n));
                }
            }
        }
        return first;
    };
    struct State {
        std::vector<int> boxes;
        int man;
        int pushes;
    };
    std::sort(goals.begin(), goals.end());
    std::sort(boxes.begin(), boxes.end());
    const uint64_t goal = pack(goals);
    std::unordered_set<uint64_t> visited = {pack(boxes) << 10 |
                                            static_cast<uint64_t>(flood(boxes, man))};
    std::queue<State> open;
    open.push({boxes, man, 0});
    std::vector<char> here;
    while (!open.empty()) {
        State s = std::move(open.front());
        open.pop();
        // The queue hands out positions in order of pushes, so the first one that matches the goal
        // has the fewest.
        if (pack(s.boxes) == goal)
            return s.pushes;
        // Giving up returns the same -1 as an unsolvable level, so callers treat a search that
        // grows too large as a failure.
        if (static_cast<int>(visited.size()) > stateLimit)
            return -1;
        flood(s.boxes, s.man);
        // The copy is needed because the flood for each next position, inside the loops,
        // overwrites `seen` while this one is still being read.
        here = seen;
        for (size_t bi = 0; bi < s.boxes.size(); ++bi) {
            const int b = s.boxes[bi];
            const int bx = b % room.w, by = b / room.w;
            for (int d = 0; d < 4; ++d) {
                // The figure pushes from the opposite side: to move a box at (3, 2) to the right
                // it stands at (2, 2), and the box goes to (4, 2).
                const int px = bx - kDx[d], py = by - kDy[d];
                const int tx = bx + kDx[d], ty = by + kDy[d];
                if (room.isWall(px, py) || here[static_cast<size_t>(py * room.w + px)] != 1 ||
                    room.isWall(tx, ty) || here[static_cast<size_t>(ty * room.w + tx)] == 2)
                    continue;
                std::vector<int> next = s.boxes;
                next[bi] = ty * room.w + tx;
                std::sort(next.begin(), next.end());
                // After a push the figure stands where the box was, so the flood starts from b,
                // which is now free.
                const uint64_t key = pack(next) << 10 | static_cast<uint64_t>(flood(next, b));
                // Positions are recorded when queued, not when taken out, so none enters the queue
                // twice.
                if (visited.insert(key).second)
                    open.push({std::move(next), b, s.pushes + 1});
            }
        }
    }
    return -1;
}

namespace {

// One candidate: a room with a few wall blocks, boxes pulled away from their places.
bool candidate(int n, std::mt19937& rng, WarehouseLevel& out) {
    // The inner size is 5, then 6 from level 35 and 7 from level 70. With walls and the random
    // extra cell a side is at most 10, so cell numbers stay far below the solver's 1024.
    const int inner = 5 + std::min(2, n / 35);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Room room;
    room.w = inner + 2 + pick(0, 1);
    room.h = inner + 2 + pick(0, 1);
    room.wall.assign(static_cast<size_t>(room.w * room.h), 0);
    for (int y = 0; y < room.h; ++y)
        for (int x = 0; x < room.w; ++x)
            room.wall[y * room.w + x] = x == 0 || y == 0 || x == room.w - 1 || y == room.h - 1;
    const int blocks = (room.w - 2) * (room.h - 2) / 6;
    for (int i = 0; i < blocks; ++i) {
        const int c = pick(1, room.h - 2) * room.w + pick(1, room.w - 2);
        room.wall[c] = 1;
        // A block that would cut the floor in two is taken back, so the room may end up with fewer
        // blocks than planned.
        if (!floorConnected(room))
            room.wall[c] = 0;
    }
    std::vector<int> floor;
    for (int i = 0; i < static_cast<int>(room.wall.size()); ++i)
        if (!room.wall[i])
            floor.push_back(i);
    const int boxCount = n < 15 ? 2 : 3;
    if (static_cast<int>(floor.size()) < boxCount + 6)
        return false;
    std::shuffle(floor.begin(), floor.end(), rng);
    // The first shuffled cells become the places, with the boxes on them, and the next one the
    // figure. All are different cells, so the solved position is valid.
    std::vector<int> goals(floor.begin(), floor.begin() + boxCount);
    std::vector<int> boxes = goals;
    int man = floor[static_cast<size_t>(boxCount)];

    // Pulling backwards: the figure stands beside a box and steps away from it, dragging it along.
    const int pulls = 12 + n / 2;
    for (int step = 0; step < pulls; ++step) {
        const std::vector<char> seen = reach(room, boxes, man);
        struct Pull {
            size_t box;
            int d;
        };
        std::vector<Pull> options;
        for (size_t bi = 0; bi < boxes.size(); ++bi) {
            const int bx = boxes[bi] % room.w, by = boxes[bi] / room.w;
            for (int d = 0; d < 4; ++d) {
                // p is where the figure stands and q where it steps to, while the box follows to
                // p. A box at (3, 2) pulled right ends at (4, 2) with the figure at (5, 2);
                // pushing left from there undoes it.
                const int px = bx + kDx[d], py = by + kDy[d];
                const int qx = px + kDx[d], qy = py + kDy[d];
                if (room.isWall(px, py) || room.isWall(qx, qy) || !seen[py * room.w + px])
                    continue;
                const int q = qy * room.w + qx;
                if (std::find(boxes.begin(), boxes.end(), q) != boxes.end())
                    continue;
                options.push_back({bi, d});
            }
        }
        if (options.empty())
            break;
        const Pull p = options[static_cast<size_t>(pick(0, static_cast<int>(options.size()) - 1))];
        const int bx = boxes[p.box] % room.w, by = boxes[p.box] / room.w;
        boxes[p.box] = (by + kDy[p.d]) * room.w + bx + kDx[p.d];
        man = (by + 2 * kDy[p.d]) * room.w + bx + 2 * kDx[p.d];
    }
    // The figure may start anywhere it can walk to; nothing may start on a place, since the
    // notation has no character the game reads as a box or figure standing on one.
    const std::vector<char> seen = reach(room, boxes, man);
    std::vector<int> starts;
    for (int i = 0; i < static_cast<int>(seen.size()); ++i)
        if (seen[i] && std::find(goals.begin(), goals.end(), i) == goals.end())
            starts.push_back(i);
    if (starts.empty())
        return false;
    // Walking costs no pushes, so any cell in the same area leaves the level just as solvable.
    man = starts[static_cast<size_t>(pick(0, static_cast<int>(starts.size()) - 1))];
    for (int b : boxes)
        if (std::find(goals.begin(), goals.end(), b) != goals.end())
            return false;

    out.width = room.w;
    out.height = room.h;
    out.rows.assign(static_cast<size_t>(room.h), std::string(static_cast<size_t>(room.w), ' '));
    for (int i = 0; i < static_cast<int>(room.wall.size()); ++i) {
        char& c = out.rows[i / room.w][i % room.w];
        if (room.wall[i])
            c = '#';
    }
    for (int g : goals)
        out.rows[g / room.w][g % room.w] = '.';
    for (int b : boxes)
        out.rows[b / room.w][b % room.w] = '$';
    out.rows[man / room.w][man % room.w] = '@';
    return true;
}

}  // namespace

WarehouseLevel makeWarehouseLevel(int n, uint32_t seed) {
    std::mt19937 rng(seed * 2654435761u + static_cast<uint32_t>(n) * 40503u + 17u);
    WarehouseLevel best;
    int bestPushes = -1;
    // The hardest of a few solvable candidates; later levels want more pushes.
    // A level is kept only once the solver has proved it.
    for (int attempt = 0; attempt < 400 && (attempt < 3 || bestPushes < 0); ++attempt) {
        WarehouseLevel level;
        if (!candidate(n, rng, level))
            continue;
        const int pushes = fewestPushes(level, 20000);
        // A failed solve returns -1 and cannot beat the initial -1. On a tie the earlier candidate
        // stays.
        if (pushes > bestPushes) {
            bestPushes = pushes;
            best = level;
        }
    }
    return best;
}

std::string warehouseXml(int count, uint32_t seed) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<LevelCollection>\n";
    for (int n = 0; n < count; ++n) {
        const WarehouseLevel level = makeWarehouseLevel(n, seed);
        // Ids count from 1 while n counts from 0. The rows hold only spaces and the signs # $ . @,
        // none of which needs escaping in XML.
        xml += "  <Level Id=\"" + std::to_string(n + 1) + "\" Width=\"" +
               std::to_string(level.width) + "\" Height=\"" + std::to_string(level.height) +
               "\">\n";
        for (const std::string& row : level.rows)
            xml += "    <L>" + row + "</L>\n";
        xml += "  </Level>\n";
    }
    xml += "</LevelCollection>\n";
    return xml;
}

}  // namespace contentgen::minigames::movingboxes

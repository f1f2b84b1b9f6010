// Finding match puzzles with one solution.
#include "tools/contentgen/minigame_content/matches/MatchLevels.h"

#include <bit>
#include <random>

namespace contentgen::minigames::matches {

namespace {

// Segment bits in the game's order: top, upper right, lower right, bottom, lower left, upper
// left, middle; bit s is segment s.
constexpr uint8_t kPattern[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// Makes each puzzle backwards: makeMatchLevel draws a true equation, moves matches at random and
// keeps the outcome only if it reads as numbers, is false, and solutionsWithin finds a single way
// back. Both work on one segment byte per digit, with A, B and C in a row, so the digit counts
// must stay fixed for two equations to be compared place by place. Values are expected in the
// range 0 to 999. matchLevelsText repeats this for each level number and writes the results as
// text lines.
int digitCount(int n) {
    return n < 10 ? 1 : n > 99 ? 3 : 2;
}

// One more than the largest number that fits in that many digits, so callers use it as an
// exclusive upper bound. Anything other than 1 or 2 counts as three digits.
int power10(int digits) {
    return digits == 1 ? 10 : digits == 2 ? 100 : 1000;
}

// The segments of `value` written with exactly `digits` digits (leading zeros kept).
void appendSegments(std::vector<uint8_t>& out, int value, int digits) {
    // Starts at the leftmost digit's place value. For 7 in two digits the divisor is 10, then 1,
    // which appends the patterns of 0 and 7.
    int divisor = power10(digits) / 10;
    for (int i = 0; i < digits; ++i, divisor /= 10)
        out.push_back(kPattern[(value / divisor) % 10]);
}

int digitOf(uint8_t segments) {
    for (int v = 0; v < 10; ++v)
        if (kPattern[v] == segments)
            return v;
    // Only an exact pattern counts as a digit; one match too many or too few gives -1.
    return -1;
}

// Returns false for a division by zero or an unknown operator and then leaves c as it was. The
// result can be negative, as in 1 - 5, so callers check its range themselves.
bool evaluates(char op, int a, int b, int& c) {
    switch (op) {
        case '+':
            c = a + b;
            return true;
        case '-':
            c = a - b;
            return true;
        case '*':
            c = a * b;
            return true;
        case '/':
            if (b == 0)
                return false;
            // Integer division drops the remainder, so 7 / 2 = 3 counts as true here.
            c = a / b;
            return true;
        default:
            return false;
    }
}

int matchCount(const std::vector<uint8_t>& segments) {
    int n = 0;
    for (uint8_t s : segments)
        n += std::popcount(static_cast<unsigned>(s));
    return n;
}

}  // namespace

std::vector<MatchLevel> solutionsWithin(const MatchLevel& level, int moves) {
    const int da = digitCount(level.start[0]), db = digitCount(level.start[1]),
              dc = digitCount(level.start[2]);
    std::vector<uint8_t> start;
    appendSegments(start, level.start[0], da);
    appendSegments(start, level.start[1], db);
    appendSegments(start, level.start[2], dc);
    const int total = matchCount(start);
    std::vector<MatchLevel> found;
    // Tries every A and B of the given widths, leading zeros included, and computes C from them,
    // so two-digit operands mean 10,000 pairs. With moves = 0 only the start itself can pass.
    for (int a = 0; a < power10(da); ++a) {
        for (int b = 0; b < power10(db); ++b) {
            int c = 0;
            if (!evaluates(level.op, a, b, c) || c < 0 || c >= power10(dc))
                continue;
            std::vector<uint8_t> target;
            appendSegments(target, a, da);
            appendSegments(target, b, db);
            appendSegments(target, c, dc);
            // Moving a match never changes how many there are. With equal totals, the slots filled
            // and the slots emptied are equal in number, so counting one side below is enough.
            if (matchCount(target) != total)
                continue;
            // Every match moved fills one slot that was empty at the start.
            int added = 0;
            // For the start 9 + 5 = 9 and the target 3 + 5 = 8, the 3 needs no slot that the 9
            // lacks and the 8 needs one, so added is 1.
            for (size_t i = 0; i < target.size(); ++i)
                added += std::popcount(static_cast<unsigned>(target[i] & ~start[i]));
            if (added > moves)
                continue;
            MatchLevel s = level;
            s.solution[0] = a;
            s.solution[1] = b;
            s.solution[2] = c;
            found.push_back(s);
        }
    }
    return found;
}

MatchLevel makeMatchLevel(int n, uint32_t seed) {
    // Each level seeds its own generator from n, so its content does not depend on how many levels
    // are made. The unsigned arithmetic wraps by definition.
    std::mt19937 rng(seed * 2246822519u + static_cast<uint32_t>(n) * 3266489917u + 5u);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const char* ops = n < 40 ? "+-" : n < 100 ? "+-*" : "+-*/";
    // Must equal the length of the operator string chosen above, since it bounds the index into
    // it.
    const int opCount = n < 40 ? 2 : n < 100 ? 3 : 4;
    // From level 120 on, every third level asks for two moves: 120 and 123 do, 121 does not.
    const int moveLimit = n >= 120 && n % 3 == 0 ? 2 : 1;
    const int largest = n < 60 ? 9 : 99;

    for (int attempt = 0; attempt < 20000; ++attempt) {
        MatchLevel level;
        level.moveLimit = moveLimit;
        level.op = ops[pick(0, opCount - 1)];
        int a = pick(0, largest), b = pick(0, largest), c = 0;
        if (level.op == '/') {
            // Picks the divisor and the quotient first, so the division leaves no remainder and b
            // is never zero: b = 4 and a quotient of 11 give 44 / 4 = 11.
            b = pick(1, 9);
            a = b * pick(0, 11);
        }
        if (!evaluates(level.op, a, b, c) || c < 0 || c > 999)
            continue;
        const int counts[3] = {digitCount(a), digitCount(b), digitCount(c)};
        std::vector<uint8_t> seg;
        appendSegments(seg, a, counts[0]);
        appendSegments(seg, b, counts[1]);
        appendSegments(seg, c, counts[2]);
        // Move matches at random: one out of a filled slot into an empty one.
        for (int m = 0; m < moveLimit; ++m) {
            // The lists are rebuilt for each move because the one before changed them. A second
            // move may undo or merely extend the first; the checks below throw such starts out.
            std::vector<std::pair<size_t, int>> filled, empty;
            for (size_t i = 0; i < seg.size(); ++i)
                for (int s = 0; s < 7; ++s)
                    (seg[i] >> s & 1 ? filled : empty).emplace_back(i, s);
            const auto from =
                filled[static_cast<size_t>(pick(0, static_cast<int>(filled.size()) - 1))];
            const auto to = empty[static_cast<size_t>(pick(0, static_cast<int>(empty.size()) - 1))];
            seg[from.first] = static_cast<uint8_t>(seg[from.first] & ~(1u << from.second));
            seg[to.first] = static_cast<uint8_t>(seg[to.first] | (1u << to.second));
        }
        // The start must read as numbers drawn with the same digit counts.
        int start[3] = {0, 0, 0};
        size_t i = 0;
        bool readable = true;
        for (int k = 0; k < 3 && readable; ++k) {
            for (int d = 0; d < counts[k]; ++d, ++i) {
                const int v = digitOf(seg[i]);
                // A longer number must not begin with 0: digitCount would then give its start
                // value fewer digits, and solutionsWithin would compare other widths. A lone 0 is
                // fine.
                if (v < 0 || (d == 0 && v == 0 && counts[k] > 1))
                    readable = false;
                start[k] = start[k] * 10 + v;
            }
        }
        if (!readable)
            continue;
        int result = 0;
        if (evaluates(level.op, start[0], start[1], result) && result == start[2])
            continue;  // already true
        for (int k = 0; k < 3; ++k)
            level.start[k] = start[k];
        // A two-move level must not be solvable in one move. For a one-move level this asks only
        // whether the start is already true.
        const std::vector<MatchLevel> fewer = solutionsWithin(level, moveLimit - 1);
        const std::vector<MatchLevel> within = solutionsWithin(level, moveLimit);
        if (!fewer.empty() || within.size() != 1)
            continue;
        // The drawn equation can be reached by undoing the moves, so the single solution found is
        // this one.
        level.solution[0] = a;
        level.solution[1] = b;
        level.solution[2] = c;
        return level;
    }
    // Not expected with these ranges; a plain one-move level keeps the file complete.
    MatchLevel fallback;
    fallback.op = '+';
    fallback.solution[0] = 3;
    fallback.solution[1] = 5;
    fallback.solution[2] = 8;
    fallback.start[0] = 9;  // the upper left match of the first 9 completes the last 8
    fallback.start[1] = 5;
    fallback.start[2] = 9;
    return fallback;
}

std::string matchLevelsText(int count, uint32_t seed) {
    std::string text;
    for (int n = 0; n < count; ++n) {
        const MatchLevel l = makeMatchLevel(n, seed);
        // A level reads like "1 + 3 5 8 9 5 9": one move turns 9 + 5 = 9 into 3 + 5 = 8.
        text += std::to_string(l.moveLimit) + " " + l.op;
        for (int v : l.solution)
            text += " " + std::to_string(v);
        for (int v : l.start)
            text += " " + std::to_string(v);
        text += "\n";
    }
    return text;
}

}  // namespace contentgen::minigames::matches

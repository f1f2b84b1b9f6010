// Level reading, layout, dragging feedback and the arithmetic of the matches puzzle.
#include "minigames/matches/Board.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>

#include "engine/base/Log.h"
#include "game/progress/SoundPlayer.h"
#include "minigames/common/LevelFile.h"
#include "minigames/matches/Digit.h"
#include "minigames/matches/GameScene.h"
#include "minigames/matches/Match.h"
#include "minigames/matches/Sign.h"

using namespace engine;

namespace matchespuzzle {

namespace {

constexpr const char* kLevelsFile = "minigames/matchespuzzle/levels";
constexpr int kLargest = 999;  // three digits at most

int digitCount(int n) {
    return n < 10 ? 1 : n > 99 ? 3 : 2;
}

// The whole field must be a number: an empty field, "12a" or a value too large for an int is
// refused.
bool parseInt(const std::string& field, int& out) {
    const char* end = field.data() + field.size();
    auto [ptr, ec] = std::from_chars(field.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

Board* Board::create(GameScene* owner) {
    return createWith<Board>([&](Board* b) { return b->init(owner); });
}

bool Board::init(GameScene* owner) {
    if (!Node::init())
        return false;
    scene = owner;
    // With a centre anchor at (640, 400) the board's lower left corner falls on its parent's
    // origin.
    setContentSize(Size(1280, 800));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setPosition(640, 400);
    return true;
}

// Fields split by single spaces: move limit, operator, the three numbers of the solution, the
// three numbers shown at the start. "1 + 2 3 5 2 3 6" shows 2 + 3 = 6 and has the solution 2 + 3 =
// 5. Further fields are ignored, while a doubled space makes an empty field that fails as a
// number. The result is written only on success.
bool Board::parseLevel(const std::string& line, Level& out) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (start <= line.size()) {
        const size_t space = line.find(' ', start);
        fields.push_back(line.substr(start, space == std::string::npos ? space : space - start));
        if (space == std::string::npos)
            break;
        start = space + 1;
    }
    if (fields.size() < 8 || fields[1].empty())
        return false;
    Level level;
    level.op = fields[1][0];
    if (!parseInt(fields[0], level.moveLimit))
        return false;
    for (int i = 0; i < 3; ++i) {
        if (!parseInt(fields[2 + i], level.solution[i]) ||
            !parseInt(fields[5 + i], level.numbers[i]))
            return false;
        // Every number is drawn with one to three digits.
        if (level.numbers[i] < 0 || level.numbers[i] > kLargest)
            return false;
    }
    out = level;
    return true;
}

bool Board::loadLevel(int n) {
    // The -1 keeps loadLevelFromText from also reporting a missing level when the file itself
    // could not be read.
    const std::optional<std::string> text = minigames::readLevelFile(kLevelsFile, "matches puzzle");
    // Without the file the board is emptied all the same.
    return loadLevelFromText(text.value_or(std::string()), text ? n : -1);
}

// Clears the old level before reading the new one, so a failed load leaves an empty board with a
// default level.
bool Board::loadLevelFromText(const std::string& text, int n) {
    solvedFlag = false;
    removeAllChildren();
    digits.clear();
    moves = 0;
    level = Level();
    chosenDigit = chosenSegment = -1;
    const std::optional<std::string> line = minigames::levelLine(text, n);
    if (!line) {
        if (n >= 0)
            ENGINE_LOG_ERROR("matches puzzle: there is no level %d", n);
        return false;
    }
    if (!parseLevel(*line, level)) {
        ENGINE_LOG_ERROR("matches puzzle: level %d is malformed: \"%s\"", n, line->c_str());
        level = Level();
        return false;
    }

    const int a = level.numbers[0], b = level.numbers[1], c = level.numbers[2];
    // One cell for the operator plus one for each digit of the first two numbers. For 12 + 5 that
    // is 4 cells, 1080 wide at full size; 780 / 1080 is about 0.72, so g is capped at 0.6, a cell
    // is 162 and the row starts at (800 - 648) / 2 = 76. The result row shares the same scale.
    const int cells = 1 + digitCount(a) + digitCount(b);
    const float width = static_cast<float>(cells) * 270;
    const float g = std::min(780 / width, 0.6f);
    const float left = (800 - width * g) / 2;
    const float cell = 270 * g;
    const float scale = 0.95f * g;

    auto addNumber = [&](int which, float x, float y) {
        const int value = level.numbers[which];
        const int count = digitCount(value);
        int divisor = count == 3 ? 100 : count == 2 ? 10 : 1;
        // Peels digits from the highest place down: 305 gives 305 / 100 = 3, then 30 % 10 = 0,
        // then 305 % 10 = 5. numberValue relies on this order.
        for (int i = 0; i < count; ++i, divisor /= 10) {
            Digit* digit = Digit::create(this, (value / divisor) % 10);
            if (!digit)
                continue;
            // The tag tells which of the three numbers the digit belongs to; numberValue picks its
            // digits by it.
            digit->setTag(which);
            digit->setScale(scale);
            digit->setPosition(x + cell * static_cast<float>(i), y);
            addChild(digit);
            digits.push_back(digit);
        }
        return x + cell * static_cast<float>(count);
    };
    auto addSign = [&](char c, float x, float y) {
        Sign* sign = Sign::create(c);
        if (!sign) {
            ENGINE_LOG_WARN("matches puzzle: no sign for '%c'", c);
            return;
        }
        sign->setScale(scale);
        sign->setPosition(x, y);
        addChild(sign);
    };

    // addNumber returns the x of the cell after its last digit. The operator goes there and the
    // second number one cell further: in the 12 + 5 example at 400 and 562.
    float x = addNumber(0, left, 700);
    addSign(level.op, x, 700);
    addNumber(1, x + cell, 700);
    addSign('=', 400 - 135 * g, 450);
    addNumber(2, (800 - static_cast<float>(digitCount(c)) * cell) / 2, 200);
    clearDidits();
    return true;
}

// Takes back the highlight left by the last onMatchMove.
void Board::clearDidits() {
    for (Digit* digit : digits)
        digit->clearSlots();
}

// Measures in world space because the match and the slots belong to different nodes. Occupied
// slots are skipped, and on a tie the earlier digit and lower segment win. With no empty slot both
// outputs are -1 and the result is false.
bool Board::nearestSlot(const Match* match, int& digitIndex, int& segment) const {
    const Vec2 point = match->convertToWorldSpace(Vec2(10, 115));
    float best = std::numeric_limits<float>::max();
    digitIndex = segment = -1;
    for (size_t d = 0; d < digits.size(); ++d) {
        for (int s = 0; s < Digit::kSegments; ++s) {
            if (digits[d]->getMatch(s))
                continue;
            const Vec2 slot = digits[d]->convertToWorldSpace(Digit::slotPoints[s]);
            const float distance = (slot - point).length();
            if (distance < best) {
                best = distance;
                digitIndex = static_cast<int>(d);
                segment = s;
            }
        }
    }
    return digitIndex >= 0;
}

void Board::onMatchMove(Match* match) {
    clearDidits();
    if (!nearestSlot(match, chosenDigit, chosenSegment))
        return;
    Sprite* slot = digits[static_cast<size_t>(chosenDigit)]->getSlot(chosenSegment);
    slot->setColor(Color3B(0, 255, 0));
    slot->setOpacity(255);
}

// The equation stops counting as solved once a match is in the air; placeMatch judges it again.
void Board::liftMatch(Match*) {
    solvedFlag = false;
}

// Searches for the slot anew instead of using the highlighted one, so it works even if the match
// was never moved.
void Board::placeMatch(Match* match) {
    int d = -1, s = -1;
    if (!nearestSlot(match, d, s)) {
        ENGINE_LOG_ERROR("matches puzzle: no empty slot for a match");
        return;
    }
    Digit* target = digits[static_cast<size_t>(d)];
    // Compared before addMatch, while the match still names the slot it came from. Putting it back
    // there costs no move.
    if (target != match->getDigit() || s != match->getTag())
        ++moves;
    target->addMatch(s, match);
    chosenDigit = chosenSegment = -1;
    clearDidits();
    SoundPlayer::playBulk();
    checkSolved();
    // Comes last, so the scene reads the new move count and solved state.
    if (scene)
        scene->updateInfo();
}

// Reads the number as the matches now form it. Digits were stored highest place first, so the
// backward walk meets the units first: 305 becomes 5 * 1 + 0 * 10 + 3 * 100. One unreadable digit,
// or no digit at all, gives -1, which cannot be mistaken for a real 0.
int Board::numberValue(int which) const {
    int value = 0, place = 1;
    bool any = false;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if ((*it)->getTag() != which)
            continue;
        const int digit = (*it)->getValue();
        if (digit < 0)
            return -1;
        value += digit * place;
        place *= 10;
        any = true;
    }
    return any ? value : -1;
}

// Accepts whatever equation the matches now form, if it holds; level.solution is not consulted.
void Board::checkSolved() {
    solvedFlag = false;
    const int a = numberValue(0), b = numberValue(1), c = numberValue(2);
    if (a < 0 || b < 0 || c < 0)
        return;
    int result = 0;
    switch (level.op) {
        case '+':
            result = a + b;
            break;
        case '-':
            result = a - b;
            break;
        case '*':
            result = a * b;
            break;
        case '/':
            // Dividing by a zero made of matches proves nothing (and must not trap).
            if (b == 0)
                return;
            result = a / b;
            break;
        default:
            result = 0;
            break;
    }
    if (result == c)
        solvedFlag = true;
}

// Built from the stored solution, not from the matches on the board. Three ints of up to 11
// characters and the signs between them fit well within the buffer.
std::string Board::getHint() const {
    char text[64];
    std::snprintf(text, sizeof text, "%d %c %d = %d", level.solution[0], level.op,
                  level.solution[1], level.solution[2]);
    return text;
}

// Reaches only the digits present now; those created by a later load need another call.
void Board::setTouchEnabled(bool enabled) {
    for (Digit* digit : digits)
        digit->setTouchEnabled(enabled);
}

}  // namespace matchespuzzle

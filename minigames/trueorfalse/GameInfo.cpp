// Reads "facts.csv": one fact per line, fields split by TABs, no quoting. Lines whose id reads as
// 0 (headers, blank lines) are skipped, and so are lines without a statement; a line that is not
// UTF-8 text or lacks one of the four fields is skipped and logged.
#include "minigames/trueorfalse/GameInfo.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <utility>

#include "engine/base/Log.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefaults.h"

namespace trueorfalse {

std::vector<Fact> GameInfo::facts;
bool GameInfo::initialized = false;
int32_t GameInfo::seed = GameInfo::kInitialSeed;

int sp_random(int n) {
    if (n <= 0)
        return 0;
    const uint32_t next = static_cast<uint32_t>(GameInfo::seed) * 58321u + 11113u;
    GameInfo::seed = static_cast<int32_t>(next);
    const uint32_t high = static_cast<uint32_t>(GameInfo::seed >> 16);
    return static_cast<int>(high % static_cast<uint32_t>(n));
}

namespace {

// Leading blanks, an optional sign, then digits up to the first other character; no digits is
// 0. A number beyond int is reported as 0 too, so the line is dropped rather than misread.
int readId(std::string_view field, bool* outOfRange) {
    size_t i = 0;
    while (i < field.size() && std::isspace(static_cast<unsigned char>(field[i])))
        ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) {
        negative = field[i] == '-';
        ++i;
    }
    size_t end = i;
    while (end < field.size() && std::isdigit(static_cast<unsigned char>(field[end])))
        ++end;
    if (end == i)
        return 0;
    long long value = 0;
    auto [p, ec] = std::from_chars(field.data() + i, field.data() + end, value);
    if (ec != std::errc() || value > 2147483647LL + (negative ? 1 : 0)) {
        *outOfRange = true;
        return 0;
    }
    (void)p;
    return static_cast<int>(negative ? -value : value);
}

// Well-formed UTF-8 as the Unicode standard defines it: no overlong forms, no surrogates,
// nothing above U+10FFFF, no stray or missing continuation bytes.
bool isWellFormedUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
        if (byte < 0x80) {
            ++i;
            continue;
        } else if (byte >= 0xC2 && byte <= 0xDF) {
            length = 2;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            length = 3;
            low = byte == 0xE0 ? 0xA0 : 0x80;
            high = byte == 0xED ? 0x9F : 0xBF;
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            length = 4;
            low = byte == 0xF0 ? 0x90 : 0x80;
            high = byte == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (i + length > text.size())
            return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
                return false;
        }
        i += length;
    }
    return true;
}

// Why a line cannot be a fact, or null when it can: it must be text, and hold the four fields.
const char* rowProblem(std::string_view line) {
    if (!isWellFormedUtf8(line))
        return "not UTF-8 text";
    for (char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t') || byte == 0x7F)
            return "a control character";
    }
    size_t tabs = 0;
    for (char c : line)
        tabs += c == '\t';
    if (tabs < 3)
        return "fewer than the four fields id, statement, answer, explanation";
    return nullptr;
}

std::string_view takeField(std::string_view& rest) {
    const size_t tab = rest.find('\t');
    std::string_view field = rest.substr(0, tab);
    rest = tab == std::string_view::npos ? std::string_view() : rest.substr(tab + 1);
    return field;
}

}  // namespace

std::vector<Fact> GameInfo::parseFacts(std::string_view text) {
    std::vector<Fact> out;
    int lineNumber = 0;
    int badRows = 0;
    while (!text.empty()) {
        ++lineNumber;
        const size_t lf = text.find('\n');
        std::string_view line = text.substr(0, lf);
        text = lf == std::string_view::npos ? std::string_view() : text.substr(lf + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);  // a file saved with Windows line ends
        if (line.empty())
            continue;
        if (const char* problem = rowProblem(line)) {
            // The header is a row like the others; only text that cannot be a row is bad.
            if (++badRows <= 20)
                ENGINE_LOG_WARN("facts line %d: %s, line skipped", lineNumber, problem);
            continue;
        }

        std::string_view rest = line;
        const std::string_view idField = takeField(rest);
        const std::string_view statement = takeField(rest);
        const std::string_view answer = takeField(rest);
        bool outOfRange = false;
        Fact fact;
        fact.id = readId(idField, &outOfRange);
        if (outOfRange)
            ENGINE_LOG_WARN("facts line %d: id out of range, line skipped", lineNumber);
        if (fact.id == 0)
            continue;
        if (statement.empty()) {
            ENGINE_LOG_WARN("facts line %d: no statement, line skipped", lineNumber);
            continue;
        }
        fact.text = std::string(statement);
        fact.answer = answer == "TRUE";
        fact.explanation = std::string(rest);
        out.push_back(std::move(fact));
    }
    if (badRows > 0)
        ENGINE_LOG_WARN("facts: %d line(s) skipped as bad, %zu facts kept", badRows, out.size());
    return out;
}

void GameInfo::init() {
    if (initialized)
        return;
    loadQuestions();
    initialized = true;
}

void GameInfo::loadQuestions() {
    facts.clear();
    std::optional<std::string> text =
        engine::FileUtils::getInstance()->getContents(kFactsFile, false);
    if (!text) {
        ENGINE_LOG_ERROR("cannot read %s", kFactsFile);
        return;
    }
    facts = parseFacts(*text);
    if (facts.empty())
        ENGINE_LOG_ERROR("%s holds no facts", kFactsFile);
    for (size_t k = 1; k < facts.size(); ++k)
        std::swap(facts[k], facts[static_cast<size_t>(sp_random(static_cast<int>(k + 1)))]);
}

namespace {

std::string scoreKey(int difficulty) {
    char key[32];
    std::snprintf(key, sizeof key, "KEY_TF_SCORE_%d", difficulty);
    return key;
}

}  // namespace

int GameInfo::getBestScoreQuick(int difficulty) {
    return engine::UserDefaults::getInstance()->getIntForKey(scoreKey(difficulty), 0);
}

void GameInfo::setBestScoreQuick(int difficulty, int score) {
    engine::UserDefaults::getInstance()->setIntForKey(scoreKey(difficulty), score);
    engine::UserDefaults::getInstance()->flush();
}

}  // namespace trueorfalse

// Reads "facts.csv": one fact per line, fields split by TABs, no quoting. Lines whose id reads as
// 0 (headers, blank lines) are skipped, and so are lines without a statement.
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
    while (!text.empty()) {
        ++lineNumber;
        const size_t lf = text.find('\n');
        std::string_view line = text.substr(0, lf);
        text = lf == std::string_view::npos ? std::string_view() : text.substr(lf + 1);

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

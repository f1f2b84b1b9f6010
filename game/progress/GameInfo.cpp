// The progress store. "save.dat" is rewritten whole after every change, crash-safely (a temporary
// file flushed and renamed over it), and "save.dat.bak" follows it once it reads back whole: a
// damaged, unreadable or lost main file is made up from the backup, and never written over
// while it cannot be read.
#include "game/progress/GameInfo.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "config/BuildConfig.h"
#include "engine/base/Log.h"
#include "engine/services/DurableFile.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefaults.h"
#include "game/progress/SoundPlayer.h"

Level GameInfo::levels[GameInfo::kLevelCount];

namespace {

constexpr const char* kSaveFileName = "save.dat";
constexpr const char* kKeyRated = "KEY_RATED";
constexpr const char* kKeyChallenge = "KEY_CHALLENGE";
constexpr const char* kKeyFirstStart = "KEY_FIRST_START";
constexpr const char* kKeyNickName = "KEY_NICKNAME";

engine::UserDefaults& settings() {
    return *engine::UserDefaults::getInstance();
}

std::string miniGamePlayedKey(int slot) {
    return "KEY_MINIGAME_PLAYED_" + std::to_string(slot);
}

constexpr int kFlagCount = GameInfo::kLevelCount * GameInfo::kStageCount;
// A file written here is 240 bytes; the reader accepts more white space, but a file past this
// is not progress and is not read into memory at all.
constexpr size_t kMaxSaveFileBytes = 4096;

using Flags = std::array<bool, kFlagCount>;

// Flags in file order up to the first missing or bad token; how many were taken.
int parseFlags(std::string_view data, Flags& flags) {
    const char* p = data.data();
    const char* end = p + data.size();
    int taken = 0;
    while (taken < kFlagCount) {
        while (p < end && std::isspace(static_cast<unsigned char>(*p)))
            ++p;
        const char* tokenEnd = p;
        while (tokenEnd < end && !std::isspace(static_cast<unsigned char>(*tokenEnd)))
            ++tokenEnd;
        if (tokenEnd == p)
            break;  // no token left
        int value = -1;
        auto [stop, error] = std::from_chars(p, tokenEnd, value);
        if (error != std::errc() || stop != tokenEnd || (value != 0 && value != 1))
            break;
        flags[size_t(taken)] = value == 1;
        ++taken;
        p = tokenEnd;
    }
    return taken;
}

Flags flagsInMemory() {
    Flags flags{};
    for (int i = 0; i < kFlagCount; ++i)
        flags[size_t(i)] =
            GameInfo::levels[i / GameInfo::kStageCount].solved[i % GameInfo::kStageCount];
    return flags;
}

void setFlag(int index, bool value) {
    GameInfo::levels[index / GameInfo::kStageCount].solved[index % GameInfo::kStageCount] = value;
}

// A solved flag only goes back to unsolved through a reset, which removes both files: so what
// either file says is solved, is.
void addSolved(const Flags& flags) {
    for (int i = 0; i < kFlagCount; ++i) {
        if (flags[size_t(i)])
            setFlag(i, true);
    }
}

// "save.dat" could not be read (or was too large and could not be moved aside): it may hold
// progress, so it is not written over until it reads again. Saves go to the backup meanwhile.
bool mainFileBlocked = false;

std::string backupPath() {
    return GameInfo::getSavedGamePath() + ".bak";
}

// The backup's flags when it is a complete file; logs why it is not otherwise.
std::optional<Flags> readBackup() {
    const engine::FileReadResult backup =
        engine::DurableFile::read(backupPath(), kMaxSaveFileBytes);
    if (backup.status == engine::FileReadResult::Status::Missing)
        return std::nullopt;
    Flags flags{};
    if (backup.isRead() && parseFlags(backup.data, flags) == kFlagCount)
        return flags;
    ENGINE_LOG_WARN("progress: the backup %s is %s and is not used", backupPath().c_str(),
                    backup.isRead() ? "damaged" : backup.describe().c_str());
    return std::nullopt;
}

// Callers pass places 0 to 29 and stages 0 to 3; anything past them is a programming error that
// must not read or write beyond the table.
bool inRange(int level, int stage) {
    const bool ok = level < GameInfo::kLevelCount && stage < GameInfo::kStageCount;
    ENGINE_ASSERT(ok, "progress: place or stage out of range");
    return ok;
}

}  // namespace

void GameInfo::init() {
    SoundPlayer::preload();
    load();
}

std::string GameInfo::getSavedGamePath() {
    return engine::FileUtils::getInstance()->getWritablePath() + kSaveFileName;
}

std::string GameInfo::formatProgress() {
    std::string out;
    out.reserve(kSaveFileSize);
    for (const Level& level : levels) {
        for (bool flag : level.solved) {
            out += flag ? '1' : '0';
            out += ' ';
        }
    }
    return out;
}

int GameInfo::parseProgress(std::string_view data) {
    Flags flags = flagsInMemory();
    const int taken = parseFlags(data, flags);
    for (int i = 0; i < taken; ++i)
        setFlag(i, flags[size_t(i)]);
    return taken;
}

void GameInfo::load() {
    const std::string path = getSavedGamePath();
    const engine::FileReadResult file = engine::DurableFile::read(path, kMaxSaveFileBytes);
    mainFileBlocked = false;
    bool complete = false;
    switch (file.status) {
        case engine::FileReadResult::Status::Read: {
            const int taken = parseProgress(file.data);
            complete = taken == kFlagCount;
            if (!complete) {
                // Keep the damaged bytes for whoever looks into it; the next save starts afresh.
                const std::string aside = engine::DurableFile::moveAside(path, "damaged");
                ENGINE_LOG_WARN("progress: %s holds %d valid flags of %d; kept as %s", path.c_str(),
                                taken, kFlagCount, aside.empty() ? "it is" : aside.c_str());
            }
            break;
        }
        case engine::FileReadResult::Status::Missing:
            ENGINE_LOG_INFO("progress: no %s yet", path.c_str());
            break;
        case engine::FileReadResult::Status::Unreadable:
            mainFileBlocked = true;
            ENGINE_LOG_ERROR(
                "progress: cannot read %s: %s; playing on from what is in memory, "
                "and the file is not written over until it can be read",
                path.c_str(), std::strerror(file.error));
            break;
        case engine::FileReadResult::Status::TooLarge: {
            const std::string aside = engine::DurableFile::moveAside(path, "too-large");
            mainFileBlocked = aside.empty();
            ENGINE_LOG_ERROR("progress: %s is %llu bytes, too large to be progress; %s",
                             path.c_str(), static_cast<unsigned long long>(file.size),
                             aside.empty() ? "it cannot be moved aside and is left alone"
                                           : ("moved aside as " + aside).c_str());
            break;
        }
    }
    if (std::optional<Flags> backup = readBackup()) {
        if (!complete)
            ENGINE_LOG_WARN("progress: what %s lacks comes from %s", path.c_str(),
                            backupPath().c_str());
        addSolved(*backup);
    }
}

void GameInfo::save() {
    const std::string path = getSavedGamePath();
    if (mainFileBlocked) {
        // It may have become readable (a card remounted, permissions mended): take what it
        // holds before writing over it.
        const engine::FileReadResult file = engine::DurableFile::read(path, kMaxSaveFileBytes);
        if (file.isRead() || file.status == engine::FileReadResult::Status::Missing) {
            ENGINE_LOG_INFO("progress: %s can be read again", path.c_str());
            Flags flags{};
            if (file.isRead())
                parseFlags(file.data, flags);
            addSolved(flags);
            mainFileBlocked = false;
        }
    }
    const std::string data = formatProgress();
    enum class Outcome { NotWritten, ReadsBack, DoesNotReadBack } outcome = Outcome::NotWritten;
    if (!mainFileBlocked) {
        int error = 0;
        if (!engine::DurableFile::replace(path, data, &error)) {
            ENGINE_LOG_ERROR("progress: cannot write %s: %s; the old file is kept", path.c_str(),
                             std::strerror(error));
        } else {
            // Whole is what counts: a second copy of the game on the same folder may have
            // saved its own flags over ours in the meantime.
            const engine::FileReadResult back = engine::DurableFile::read(path, kMaxSaveFileBytes);
            Flags flags{};
            outcome = back.isRead() && parseFlags(back.data, flags) == kFlagCount
                          ? Outcome::ReadsBack
                          : Outcome::DoesNotReadBack;
            if (outcome == Outcome::DoesNotReadBack)
                ENGINE_LOG_ERROR(
                    "progress: %s does not read back whole (%s); its backup is left as it was",
                    path.c_str(), back.isRead() ? "damaged" : back.describe().c_str());
        }
    }
    // The backup follows only a file that reads back whole, and stands in for one that could
    // not be written at all.
    if (outcome == Outcome::DoesNotReadBack)
        return;
    int error = 0;
    if (!engine::DurableFile::replace(backupPath(), data, &error)) {
        if (outcome == Outcome::NotWritten)
            ENGINE_LOG_ERROR(
                "progress: cannot write %s either: %s; this session's progress is "
                "only in memory",
                backupPath().c_str(), std::strerror(error));
        else
            ENGINE_LOG_WARN("progress: cannot write the backup %s: %s", backupPath().c_str(),
                            std::strerror(error));
    } else if (outcome == Outcome::NotWritten) {
        ENGINE_LOG_WARN("progress: saved beside it, in %s", backupPath().c_str());
    }
}

bool GameInfo::isSolved(int level, int stage) {
    if (level < 0 || stage < 0)
        return true;
    if (!inRange(level, stage))
        return false;
    return levels[level].solved[stage];
}

void GameInfo::solve(int level, int stage) {
    if (level < 0 || stage < 0 || !inRange(level, stage))
        return;
    levels[level].solved[stage] = true;
    save();
}

int GameInfo::getLastUnlockedLevel() {
    for (int i = kLevelCount - 1; i >= 0; --i) {
        if (levels[i].solved[0])
            return i + 1;
    }
    return 0;
}

bool GameInfo::isMiniGameUnlocked(int slot) {
    if (TEST_MODE)
        return true;
    return getLastUnlockedLevel() >= 10 * slot + 10;
}

bool GameInfo::isMiniGamePlayed(int slot) {
    return settings().getBoolForKey(miniGamePlayedKey(slot), false);
}

void GameInfo::setMiniGamePlayed(int slot, bool played) {
    settings().setBoolForKey(miniGamePlayedKey(slot), played);
}

void GameInfo::resetProgress() {
    for (const std::string& path : {getSavedGamePath(), backupPath()}) {
        int error = 0;
        if (!engine::DurableFile::remove(path, &error))
            ENGINE_LOG_ERROR("progress: cannot delete %s: %s", path.c_str(), std::strerror(error));
    }
    mainFileBlocked = false;
    for (Level& level : levels) {
        for (bool& flag : level.solved)
            flag = false;
    }
    for (int slot = 0; slot < kMiniGameCount; ++slot)
        setMiniGamePlayed(slot, false);
}

bool GameInfo::isRated() {
    return settings().getBoolForKey(kKeyRated, false);
}
void GameInfo::setRated(bool rated) {
    settings().setBoolForKey(kKeyRated, rated);
}
bool GameInfo::isChallenge() {
    return settings().getBoolForKey(kKeyChallenge, false);
}
void GameInfo::setChallenge(bool challenge) {
    settings().setBoolForKey(kKeyChallenge, challenge);
}
bool GameInfo::isFirstStart() {
    return settings().getBoolForKey(kKeyFirstStart, true);
}
void GameInfo::setFirstStart(bool firstStart) {
    settings().setBoolForKey(kKeyFirstStart, firstStart);
}
std::string GameInfo::getNickName() {
    return settings().getStringForKey(kKeyNickName, "");
}

bool GameInfo::setNickName(std::string name) {
    if (name.empty())
        return false;
    std::string upper = name;
    for (char& c : upper) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            c = static_cast<char>(std::toupper(byte));
    }
    if (upper.find("PLAYER") != std::string::npos)
        return false;
    settings().setStringForKey(kKeyNickName, name);
    return true;
}

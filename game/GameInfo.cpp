// The progress store. "save.dat" is rewritten whole after every change; the write goes to a
// temporary file in the same folder which is flushed to disk and then renamed over the old one,
// so a process killed at any moment leaves either the old or the new complete file.
#include "game/GameInfo.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "app/BuildConfig.h"
#include "engine/base/Log.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefaults.h"
#include "game/LevelData.h"
#include "game/SoundPlayer.h"

// Keeps the solved flags in one static table and mirrors them to a small text file, while the
// mini-game marks, the nickname and the other single settings go to the user defaults under their
// own keys. Loading parses the file into the table; solving a stage sets its flag and writes the
// whole table out again. Loading therefore has to come before the first solve, or the file would
// be replaced by whatever the table held at that moment.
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

// Slot 2 gives "KEY_MINIGAME_PLAYED_2"; with another prefix the marks already stored would no
// longer be found.
std::string miniGamePlayedKey(int slot) {
    return "KEY_MINIGAME_PLAYED_" + std::to_string(slot);
}

// A single write may take only part of the data, so the loop goes on behind the bytes already
// taken. A call interrupted by a signal is repeated; a result of 0 counts as a failure, so the
// loop cannot spin without progress.
bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

// Replaces `path` by a file holding `data`, or leaves the old file as it was.
bool replaceFileDurably(const std::string& path, const std::string& data) {
    const std::string temporary = path + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        ENGINE_LOG_ERROR("progress: cannot create %s: %s", temporary.c_str(), std::strerror(errno));
        return false;
    }
    // The data must be on disk before the rename, or a power cut could leave the final name on an
    // incomplete file.
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    // close stands to the left of && so that the descriptor is released even after a failed write.
    ok = (::close(fd) == 0) && ok;
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0)
        ok = false;
    if (!ok) {
        ENGINE_LOG_ERROR("progress: cannot write %s: %s", path.c_str(), std::strerror(errno));
        std::remove(temporary.c_str());
        return false;
    }
    // The rename itself becomes durable once the folder is synced.
    const size_t slash = path.find_last_of('/');
    // The slash is kept, so a file directly under the root gives "/" and not an empty folder name.
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    // The new file is already in place here, so a folder that cannot be opened or synced does not
    // change the result.
    return true;
}

// Callers pass places 0 to 29 and stages 0 to 3; anything past them is a programming error that
// must not read or write beyond the table.
bool inRange(int level, int stage) {
    // Tests the upper bounds only: callers turn negative values away first, as isSolved and solve
    // do.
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

// Writes a digit and a space for each flag, place by place and stage by stage; parseProgress
// depends on this order.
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

// Returns how many flags were stored. Reading ends at the first token that is not a plain 0 or 1,
// and the flags from there on keep the values they had.
int GameInfo::parseProgress(std::string_view data) {
    const char* p = data.data();
    const char* end = p + data.size();
    int taken = 0;
    while (taken < kLevelCount * kStageCount) {
        while (p < end && std::isspace(static_cast<unsigned char>(*p)))
            ++p;
        const char* tokenEnd = p;
        while (tokenEnd < end && !std::isspace(static_cast<unsigned char>(*tokenEnd)))
            ++tokenEnd;
        if (tokenEnd == p)
            break;  // no token left
        int value = -1;
        auto [stop, error] = std::from_chars(p, tokenEnd, value);
        // The number must fill the whole token: "1x" converts to 1 but stops early, so it is
        // refused.
        if (error != std::errc() || stop != tokenEnd || (value != 0 && value != 1))
            break;
        // With 4 stages to a place, the token read when 5 flags are taken lands in place 1, stage
        // 1.
        levels[taken / kStageCount].solved[taken % kStageCount] = value == 1;
        ++taken;
        p = tokenEnd;
    }
    return taken;
}

void GameInfo::load() {
    std::optional<std::string> data =
        engine::FileUtils::getInstance()->getContents(getSavedGamePath(), true);
    if (!data)
        return;  // first start or after a reset: keep the flags in memory
    const int taken = parseProgress(*data);
    // A short or damaged file is still used as far as it could be read.
    if (taken < kLevelCount * kStageCount) {
        ENGINE_LOG_WARN("progress: %s holds %d valid flags of %d", getSavedGamePath().c_str(),
                        taken, kLevelCount * kStageCount);
    }
}

// A failed write is only logged; the flags stay in memory and go out with the next save.
void GameInfo::save() {
    replaceFileDurably(getSavedGamePath(), formatProgress());
}

bool GameInfo::isSolved(int level, int stage) {
    // A negative place or stage counts as solved, while one past the table counts as unsolved.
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

// Looks for the highest place whose stage 0 is solved and returns the one after it, even if places
// below are unsolved. With place 9 solved the result is 10; with none it is 0.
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
    // Slot 0 needs a result of 10, which means stage 0 solved at place 9 or later; slot 1 needs
    // 20.
    return getLastUnlockedLevel() >= 10 * slot + 10;
}

bool GameInfo::isMiniGamePlayed(int slot) {
    return settings().getBoolForKey(miniGamePlayedKey(slot), false);
}

void GameInfo::setMiniGamePlayed(int slot, bool played) {
    settings().setBoolForKey(miniGamePlayedKey(slot), played);
}

void GameInfo::resetProgress() {
    const std::string path = getSavedGamePath();
    // A file that does not exist is no error: there was no progress to delete.
    if (std::remove(path.c_str()) != 0 && errno != ENOENT) {
        ENGINE_LOG_ERROR("progress: cannot delete %s: %s", path.c_str(), std::strerror(errno));
    }
    // The table has to be cleared as well, because load leaves it untouched when there is no file.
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
        // Bytes from 0x80 up are left alone, so the parts of a UTF-8 character are not altered.
        if (byte < 0x80)
            c = static_cast<char>(std::toupper(byte));
    }
    // Refuses the word anywhere in the name and in any ASCII case: "xPlayer7" becomes "XPLAYER7"
    // and fails. An accepted name is stored as typed.
    if (upper.find("PLAYER") != std::string::npos)
        return false;
    settings().setStringForKey(kKeyNickName, name);
    return true;
}

std::vector<std::string> GameInfo::getTexts(int levelNumber) {
    std::optional<std::string> data =
        engine::FileUtils::getInstance()->getContents(levelTextsPath(levelNumber), false);
    if (!data) {
        ENGINE_LOG_WARN("level %d: no descriptions at %s", levelNumber,
                        levelTextsPath(levelNumber).c_str());
        return {};
    }
    return parseTexts(*data);
}

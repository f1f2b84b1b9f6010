// The keeper of the player's progress (30 map places x 4 stages, written to "save.dat" after
// every change) and of the core game's persisted flags in the settings store. Every unlock rule
// of the map, the stage picker and the mini-games is computed here from the stage flags.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/progress/Level.h"

class GameInfo {
public:
    GameInfo() = delete;

    static constexpr int kLevelCount = 30;
    static constexpr int kStageCount = 4;
    static constexpr int kMiniGameCount = 3;
    // 120 one-digit tokens, each followed by one space.
    static constexpr size_t kSaveFileSize = 2 * kLevelCount * kStageCount;

    // Map index i is levels[i].
    static Level levels[kLevelCount];

    // Preloads the sound effects, then reloads the progress file.
    static void init();
    static void load();
    static void save();
    static std::string getSavedGamePath();

    // True for a negative level or stage (there is nothing before the first). A place or stage
    // past the table is a programming error: reported, false, and solve() changes nothing.
    static bool isSolved(int level, int stage);
    static void solve(int level, int stage);
    // One more than the highest place whose first stage is solved; 0 to 30.
    static int getLastUnlockedLevel();

    static bool isMiniGameUnlocked(int slot);
    static bool isMiniGamePlayed(int slot);
    static void setMiniGamePlayed(int slot, bool played);
    // Deletes the progress file, clears every flag and the mini-games' played marks.
    static void resetProgress();

    static bool isRated();
    static void setRated(bool rated);
    static bool isChallenge();
    static void setChallenge(bool challenge);
    static bool isFirstStart();
    static void setFirstStart(bool firstStart);
    static std::string getNickName();
    // Refuses an empty name and any name holding "player" in any case.
    static bool setNickName(std::string name);

    // The progress file's exact bytes for the flags in memory.
    static std::string formatProgress();
    // Takes flags from `data` in file order up to the first missing or bad token; returns how
    // many were taken.
    static int parseProgress(std::string_view data);
};

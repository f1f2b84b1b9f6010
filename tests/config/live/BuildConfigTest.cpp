// The shipped configuration: every switch off and the constants that follow from it, already
// set before any test (or scene) runs.
#include <gtest/gtest.h>

#include "config/BuildConfig.h"
#include "external/TWKit/common/ui/DialogColor.h"
#include "game/progress/GameInfo.h"
#include "tests/game/GameTestFolders.h"

namespace {

TEST(LiveConfig, EverySwitchIsOffAndTheConstantsFollow) {
    EXPECT_FALSE(TEST_MODE);
    EXPECT_FALSE(IS_FTD);
    EXPECT_FALSE(IS_PUZZLES);
    EXPECT_FALSE(UNLIMITED_HINTS);
    EXPECT_EQ(ITEMS_TO_SEARCH, 15);
    EXPECT_EQ(randSeed, 1);
    EXPECT_EQ(firstLevelsVec, (std::vector<int>{11, 30, 23, 5, 10, 28, 8, 13, 17, 14}));
    EXPECT_EQ(color, engine::Color3B(255, 215, 115));
}

TEST(LiveConfig, MiniGamesStayLockedWithoutProgress) {
    // A folder with no progress file, and nothing left in memory by tests run before this one.
    GameTestFolders folders;
    GameInfo::resetProgress();
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_FALSE(GameInfo::isMiniGameUnlocked(slot));
}

}  // namespace

// The level-test configuration, linked into the same game library: only the switch differs,
// and the derived constants and the unlock rule follow it.
#include <gtest/gtest.h>

#include "config/BuildConfig.h"
#include "game/progress/GameInfo.h"

namespace {

TEST(TestModeConfig, DerivedConstantsFollowTheSwitch) {
    EXPECT_TRUE(TEST_MODE);
    EXPECT_FALSE(IS_FTD);
    EXPECT_FALSE(IS_PUZZLES);
    EXPECT_TRUE(UNLIMITED_HINTS);
    EXPECT_EQ(ITEMS_TO_SEARCH, 1);
    EXPECT_EQ(randSeed, 0);
    EXPECT_EQ(firstLevelsVec, (std::vector<int>{11, 30, 23, 5, 10, 28, 8, 13, 17, 14}));
}

TEST(TestModeConfig, EveryMiniGameIsOpenWithoutProgress) {
    ASSERT_EQ(GameInfo::getLastUnlockedLevel(), 0);
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_TRUE(GameInfo::isMiniGameUnlocked(slot));
}

}  // namespace

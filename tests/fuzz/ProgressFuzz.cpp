// Feeds arbitrary bytes to the progress file's reader. Whatever it takes, the flags it leaves must
// write back as a complete file that reads again in full and gives the same flags.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/progress/GameInfo.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

std::string flagsNow() {
    std::string flags;
    for (const Level& level : GameInfo::levels) {
        for (bool solved : level.solved)
            flags += solved ? '1' : '0';
    }
    return flags;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLogs();
    for (Level& level : GameInfo::levels) {
        for (bool& solved : level.solved)
            solved = false;
    }
    const int taken =
        GameInfo::parseProgress(std::string_view(reinterpret_cast<const char*>(data), size));
    FUZZ_CHECK(taken >= 0 && taken <= GameInfo::kLevelCount * GameInfo::kStageCount);

    const std::string flags = flagsNow();
    const std::string file = GameInfo::formatProgress();
    FUZZ_CHECK(file.size() == GameInfo::kSaveFileSize);
    FUZZ_CHECK(GameInfo::parseProgress(file) == GameInfo::kLevelCount * GameInfo::kStageCount);
    FUZZ_CHECK(flagsNow() == flags);
    // Flags past the first bad token are not taken from the file.
    FUZZ_CHECK(flags.find('1', size_t(taken)) == std::string::npos);
    return 0;
}

// The main of every test binary: each process (ctest runs one test case per process) gets a fresh
// writable folder of its own, so parallel tests never share files and nothing lands in the
// user's data folder. The folder is removed when the tests end.
#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

#include "engine/base/RandomSeed.h"
#include "engine/services/FileUtils.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // A run of the tests is the same every time: no seed comes from the clock.
    engine::RandomSeed::fix(engine::RandomSeed::kTestSeed);
    const std::string folder = engine::FileUtils::getInstance()->useTemporaryWritablePath();
    const int result = RUN_ALL_TESTS();
    if (!folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    return result;
}

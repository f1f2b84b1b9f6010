// The main of every test binary: each process (ctest runs one test case per process) gets a fresh
// writable folder of its own, so parallel tests never share files and nothing lands in the
// user's data folder. The folder is removed when the tests end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/base/RandomSeed.h"
#include "engine/services/FileUtils.h"

namespace {
constexpr const char* kInheritedFolder = "IRONMEADOW_TEST_WRITABLE";
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // A run of the tests is the same every time: no seed comes from the clock.
    engine::RandomSeed::fix(engine::RandomSeed::kTestSeed);
    // A death test's child runs this main again and leaves by _Exit: it works in its parent's
    // folder, which the parent removes, instead of leaving a folder of its own behind.
    auto* files = engine::FileUtils::getInstance();
    if (const char* inherited = std::getenv(kInheritedFolder)) {
        files->setWritablePath(inherited);
        return RUN_ALL_TESTS();
    }
    const std::string folder = files->useTemporaryWritablePath();
    if (!folder.empty())
        setenv(kInheritedFolder, folder.c_str(), 1);
    const int result = RUN_ALL_TESTS();
    if (!folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    return result;
}

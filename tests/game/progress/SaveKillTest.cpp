// A process that keeps solving stages is killed with SIGKILL at random moments, many times over;
// "save.dat" must be a complete, valid file afterwards every time. The child is this test binary
// started again with IRONMEADOW_SAVE_KILL_CHILD set: it runs its solving loop before main.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "engine/services/FileUtils.h"
#include "game/progress/GameInfo.h"
#include "tests/game/GameTestFolders.h"

extern char** environ;

namespace {

constexpr const char* kChildFolderVariable = "IRONMEADOW_SAVE_KILL_CHILD";
constexpr int kChildReportFd = 3;

// Solves the first unsolved stage in file order, reports one byte, and starts over from an
// empty table once everything is solved. So every file it writes holds k ones then zeros.
[[noreturn]] void runSolvingChild(const char* folder) {
    engine::FileUtils::getInstance()->setWritablePath(folder);
    GameInfo::load();
    for (;;) {
        int next = 0;
        while (next < 120 && GameInfo::levels[next / 4].solved[next % 4])
            ++next;
        if (next == 120) {
            for (Level& level : GameInfo::levels) {
                for (bool& flag : level.solved)
                    flag = false;
            }
            next = 0;
        }
        GameInfo::solve(next / 4, next % 4);
        const char byte = 1;
        if (::write(kChildReportFd, &byte, 1) != 1)
            std::_Exit(0);
    }
}

const bool childStarted = [] {
    if (const char* folder = std::getenv(kChildFolderVariable))
        runSolvingChild(folder);
    return false;
}();

// Counts the ones of a file of the form "1 1 ... 0 0 ", or -1 when it is not of that form.
int solvedPrefixLength(const std::string& file) {
    if (file.size() != 240)
        return -1;
    int ones = 0;
    bool inZeros = false;
    for (size_t token = 0; token < 120; ++token) {
        const char digit = file[2 * token];
        if (file[2 * token + 1] != ' ' || (digit != '0' && digit != '1'))
            return -1;
        if (digit == '1') {
            if (inZeros)
                return -1;
            ++ones;
        } else {
            inZeros = true;
        }
    }
    return ones;
}

TEST(SaveKill, FileIsAlwaysCompleteAfterAKill) {
    GameTestFolders folders;
    const std::string variable = std::string(kChildFolderVariable) + "=" + folders.writable();
    std::vector<char*> environment;
    for (char** e = environ; *e; ++e)
        environment.push_back(*e);
    environment.push_back(const_cast<char*>(variable.c_str()));
    environment.push_back(nullptr);

    std::mt19937 random(20261231);
    const std::string savePath = folders.writable() + "save.dat";
    int previousOnes = 0;
    int wraps = 0;
    int complete = 0;
    // The reliability script asks for many more kills than a test run.
    const char* roundsVariable = std::getenv("IRONMEADOW_KILL_ROUNDS");
    const int rounds = roundsVariable ? std::max(1, std::atoi(roundsVariable)) : 150;
    for (int round = 0; round < rounds; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The read end may itself sit on the report descriptor: close it before the dup.
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], kChildReportFd);
        char exe[] = "/proc/self/exe";
        char* argv[] = {exe, nullptr};
        pid_t child = 0;
        const int spawned =
            posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv, environment.data());
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeFds[1]);
        ASSERT_EQ(spawned, 0);

        // Let it finish a random number of solves, then strike at a random point of the next.
        const int solves = std::uniform_int_distribution<int>(1, 6)(random);
        int reported = 0;
        char buffer[16];
        while (reported < solves) {
            const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
            ASSERT_GT(n, 0) << "the child stopped on its own";
            reported += int(n);
        }
        volatile unsigned spin = std::uniform_int_distribution<unsigned>(0, 400000)(random);
        while (spin > 0)
            spin = spin - 1;
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::close(pipeFds[0]);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        const std::optional<std::string> file = GameTestFolders::readFile(savePath);
        ASSERT_TRUE(file) << "round " << round << ": save.dat is gone";
        const int ones = solvedPrefixLength(*file);
        ASSERT_GE(ones, 1) << "round " << round << ": damaged save.dat '" << *file << "'";
        // The backup follows the main file; whatever moment the kill struck, it is whole too.
        if (const std::optional<std::string> backup =
                GameTestFolders::readFile(savePath + ".bak")) {
            ASSERT_GE(solvedPrefixLength(*backup), 1) << "round " << round << ": damaged backup";
        }
        ++complete;
        // Progress only moves forward, except when the child ran through all 120 and began again.
        if (ones < previousOnes)
            ++wraps;
        EXPECT_TRUE(ones >= previousOnes + 1 || ones < previousOnes) << round;
        previousOnes = ones;
    }
    // The loop really went through whole tables, so killing hit writes of every length.
    EXPECT_GE(wraps, 1);
    std::printf("[reliability] kill file=save.dat rounds=%d complete=%d\n", rounds, complete);
}

}  // namespace

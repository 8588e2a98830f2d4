#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "base/format.h"
#include "harness/test_files.h"

namespace platform {
namespace {

using testing::HasSubstr;

/// While it lives, what the processes of this one start comes to this one when they end, to be waited for; afterwards
/// no longer, whichever way the test leaves, so that no later test of the process inherits orphans.
class OrphansComeHere {
public:
    OrphansComeHere() { prctl(PR_SET_CHILD_SUBREAPER, 1); }
    OrphansComeHere(const OrphansComeHere&) = delete;
    OrphansComeHere& operator=(const OrphansComeHere&) = delete;
    ~OrphansComeHere() { prctl(PR_SET_CHILD_SUBREAPER, 0); }
};

TEST(ProcessOfItsOwn, OneThatHangsIsKilledWithAllThatItStartedAndFailsTheTest) {
    const TempFolder folder;
    const Path started = folder / "started";
    const OrphansComeHere reaper;
    testing::TestPartResultArray failures;
    bool isDone = true;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        isDone = RunAsOrdinaryUser(
            folder.path(),
            [&] {
                if (const pid_t helper = fork(); helper == 0) {
                    for (;;) {
                        pause();
                    }
                } else {
                    WriteFile(started, std::to_string(helper));
                }
                for (;;) {
                    pause();
                }
            },
            std::chrono::seconds(1));
    }
    EXPECT_FALSE(isDone);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_THAT(failures.GetTestPartResult(0).message(),
                HasSubstr(Concat("The process of its own over ", folder.path().string(),
                                 " still ran after 1 s, and was killed with all that it started")));
    // A machine too slow to have started the helper within the second leaves nothing to look for.
    if (std::filesystem::exists(started)) {
        const pid_t helper = std::stoi(ReadFile(started));
        int status = 0;
        // The signal is sent at once, and lands as soon as the system gets to it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (waitpid(helper, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the helper that the process started";
    }
}

// gtest waits for the process of a death test with no limit: one that hangs is ended after its patience, and fails as
// one that died otherwise than expected, saying why.
TEST(ProcessOfItsOwn, ADeathTestThatHangsIsEndedAfterItsPatience) {
    const auto hang = [] {
        for (;;) {
            pause();
        }
    };
    EXPECT_EXIT(WithinPatience(hang, std::chrono::seconds(1)), testing::KilledBySignal(SIGALRM),
                "The death test still ran after 1 s, and was ended: taken for hung");
}

}  // namespace
}  // namespace platform

/*
 * Checks what the game's log file holds after a run, how long lines are cut, and what is told when
 * the file cannot be written. Lines enter through `Console`, which a living `LogFile` follows; the
 * tests close the log by ending its scope and then read the file back. Trouble with the file comes
 * out as a console warning, which `WarningsHeard` gathers. The cases that need other rights,
 * limits or a full disk hand their warnings over through a file named `seen`.
 */
#include "platform/host/log_file.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "base/format.h"
#include "base/text.h"
#include "harness/test_files.h"

namespace platform {
namespace {

using std::filesystem::perms;

/// The warnings that the console hears meanwhile, which the terminal does not show.
struct WarningsHeard {
    // The members are initialised before this body runs, so `listen` is complete when it is added.
    WarningsHeard() { Console::lineWritten().Add(listen); }
    // The handler holds `this`, so it has to leave the console's event before the object is gone.
    // The echo found at the start is put back last.
    ~WarningsHeard() {
        Console::lineWritten().Remove(listen);
        Console::SetEcho(echo);
    }

    std::string lines;
    // `SetEcho` returns the setting it replaces, which the destructor needs.
    const Echo echo = Console::SetEcho(Echo::Nothing);
    const Event<LogLevel, std::string_view>::Handler listen = [this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) {
            lines += Concat(line, "\n");
        }
    };
};

TEST(LogFile, KeepsEveryLineFromItsStartAndMovesTheLastStartsLogAside) {
    const TempFolder folder;
    // Stands in the way of the new log, so `Open` has to move it to the "previous" name before it
    // writes.
    WriteFile(folder / "calverin.log", "the last start\n");
    const WarningsHeard warnings;
    {
        // The scope ends the log before the file is read, and before the line that must not reach
        // it.
        LogFile log;
        Console::Info("before the folder is held");
        // In the file the line break becomes a backslash and an "n", so the forged part cannot
        // start a line of its own. Listeners still get the real break, as the check of
        // `warnings.lines` shows.
        Console::Log(LogLevel::Warning, "a note\nwith a forged [INFO] line");
        log.Open(folder.path());
        Console::Error("a notice");
        Console::Log(LogLevel::Info, "[INFO] a traced line");
    }
    Console::Info("after the log has closed");
    EXPECT_EQ(ReadFile(folder / "calverin.log"),
              "before the folder is held\n"
              "warning: a note\\nwith a forged [INFO] line\n"
              "error: a notice\n"
              "[INFO] a traced line\n");
    EXPECT_EQ(ReadFile(folder / "calverin.previous.log"), "the last start\n");
    EXPECT_EQ(warnings.lines, "a note\nwith a forged [INFO] line\n");
}

// A line of any length costs the log at most 16 kB as it is written there, with its controls escaped: what is cut is
// told by its length, and the lines around it stay.
TEST(LogFile, ALongLineIsCutWithItsLengthTold) {
    const TempFolder folder;
    const WarningsHeard warnings;
    // The cap is 16 << 10 = 16384 bytes, and a line of just that length must stay whole.
    const std::string huge(14'000'000, 'x'), atTheCap(16 << 10, 'y');
    // Four times as long once escaped, and a quarter of the cap's length as it stands.
    const std::string controls(5'000, '\x1b'), hugeControls(14'000'000, '\x1b');
    {
        LogFile log;
        log.Open(folder.path());
        Console::Info("before");
        Console::Error(huge);
        Console::Log(LogLevel::Warning, huge);
        Console::Info(atTheCap);
        Console::Info(controls);
        Console::Info(hugeControls);
        // Escaped as `\x1b`, 4,000 controls take 16,000 bytes, which is still under 16384; the
        // 5,000 above take 20,000 and are cut.
        Console::Info(std::string(4'000, '\x1b'));
        Console::Info("after");
    }
    const std::string text = ReadFile(folder / "calverin.log");
    // Skipping empty pieces drops the one after the last line break, so the eight calls give eight
    // lines.
    const std::vector<std::string_view> lines = Split(text, '\n', SplitMode::SkipEmpty);
    ASSERT_EQ(lines.size(), 8U);
    EXPECT_EQ(lines[0], "before");
    // `keptCount` is the least number of repeats of `kept` that must survive the cut. The length
    // in `note` counts the bytes before escaping: 5000 for the controls, not 20000.
    const struct {
        std::string_view cut;
        const char* kept;
        std::size_t keptCount;
        const char* note;
    } cuts[] = {
        {lines[1].substr(std::string_view("error: ").size()), "x", 10'000, "\u2026 (14000000 bytes in all)"},
        {lines[2].substr(std::string_view("warning: ").size()), "x", 10'000, "\u2026 (14000000 bytes in all)"},
        {lines[4], "\\x1b", 4'000, "\u2026 (5000 bytes in all)"},
        {lines[5], "\\x1b", 4'000, "\u2026 (14000000 bytes in all)"},
    };
    for (const auto& [cut, kept, keptCount, note] : cuts) {
        EXPECT_LE(cut.size(), 16U << 10);
        std::string beginning;
        for (std::size_t count = 0; count < keptCount; ++count) {
            beginning += kept;
        }
        EXPECT_TRUE(cut.starts_with(beginning)) << note;
        EXPECT_TRUE(cut.ends_with(note)) << cut.substr(cut.size() - 40);
    }
    EXPECT_EQ(lines[3], atTheCap);
    EXPECT_EQ(lines[6], EscapeControls(std::string(4'000, '\x1b'))) << "a line at the cap once escaped stays whole";
    EXPECT_EQ(lines[7], "after");
    // One warning of the capped length, and the line break that `WarningsHeard` adds.
    EXPECT_LE(warnings.lines.size(), (16U << 10) + 1) << "the listeners hear the line as cut";
}

TEST(LogFile, WhatKeepsItFromItsFileIsToldOnceAndTheGameGoesOn) {
    const TempFolder folder;
    // Made by the user who plays, who may then take the right to write into it.
    const Path data = folder / "data";
    const Path file = data / "calverin.log";
    // `refuse` sets up the obstacle just before `Open`, and `told` is the reason expected at the
    // end of the warning.
    const struct {
        const char* what;
        std::function<void()> refuse;
        std::string told;
    } cases[] = {
        {"a pipe", [&] { MakePipe(file); }, Concat("No file in the place of ", file.string())},
        {"a folder", [&] { create_directory(file); }, Concat("No file in the place of ", file.string())},
        {"a folder that may only be read",
         [&] { permissions(data, perms::owner_write, std::filesystem::perm_options::remove); },
         Concat("Can't write to ", data.string())},
        {"a limit on the size of a file",
         [&] {
             // By default SIGXFSZ kills the process; ignored, it lets the write fail with an error
             // that the log can tell.
             signal(SIGXFSZ, SIG_IGN);
             // A line takes 25 bytes with its break, so the third of the ten crosses the 64. The
             // hard limit stays infinite, which allows the soft one to be raised again afterwards.
             const rlimit limit{.rlim_cur = 64, .rlim_max = RLIM_INFINITY};
             setrlimit(RLIMIT_FSIZE, &limit);
         },
         Concat("Past the limit on the size of a file the game may write: ", file.string())},
    };
    const Path seen = folder / "seen";
    for (const auto& [what, refuse, told] : cases) {
        remove_all(data);
        // Root may write into a folder whatever its permission bits say, so the read-only case
        // needs an ordinary user.
        EXPECT_TRUE(RunAsOrdinaryUser(folder.path(), [&, &refuse = refuse] {
            // A log that waits on a pipe fails the case, rather than holding the test up.
            constexpr unsigned kPatienceSeconds = 10;
            alarm(kPatienceSeconds);
            std::string lines;
            {
                const WarningsHeard warnings;
                LogFile log;
                create_directory(data);
                refuse();
                log.Open(data);
                for (int line = 0; line < 10; ++line) {
                    Console::Log(LogLevel::Info, "a line of the game's log");
                }
                lines = warnings.lines;
            }
            // Lifted before `seen` is written, since the warning is longer than 64 bytes and would
            // be cut off by the limit.
            const rlimit unlimited{.rlim_cur = RLIM_INFINITY, .rlim_max = RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &unlimited);
            permissions(data, perms::owner_all, std::filesystem::perm_options::add);
            WriteFile(seen, lines);
        })) << what;
        // Comparing the whole text also proves that the ten lines brought one warning between
        // them.
        EXPECT_EQ(ReadFile(seen), Concat("The game's log is not kept in ", file.string(), ": ", told, "\n")) << what;
    }
}

TEST(LogFile, AFullDiskIsToldOnceAndTheGameGoesOn) {
    const TempFolder folder;
    const Path data = folder / "data";
    const Path seen = folder / "seen";
    create_directory(data);
    // Where the system allows no small file system of a process's own, `RunOnSmallDisk` throws and the test fails.
    const bool isDone = RunOnSmallDisk(folder.path(), data, [&] {
        std::string lines;
        {
            const WarningsHeard warnings;
            LogFile log;
            Console::Log(LogLevel::Info, "a line kept until the folder is held");
            // The disk fills up after a line has been kept but before `Open`, so already the first
            // write finds no room.
            FillDisk(data / "filler");
            log.Open(data);
            for (int line = 0; line < 10; ++line) {
                Console::Log(LogLevel::Info, "a line of the game's log");
            }
            lines = warnings.lines;
        }
        // `seen` lies beside `data`, not in it, so the full disk does not stop this write.
        WriteFile(seen, lines);
    });
    EXPECT_TRUE(isDone);
    EXPECT_EQ(ReadFile(seen), Concat("The game's log is not kept in ", (data / "calverin.log").string(),
                                     ": No room left in ", data.string(), "\n"));
}

}  // namespace
}  // namespace platform

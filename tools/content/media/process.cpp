/*
 * Starts an outside program, waits until it ends or is stopped as idle, and returns its standard
 * output and error as one text. Both are written to a file in a `Workspace`, which is read once
 * the wait is over and removed with its folder on return or throw. The patience is the one piece
 * of state that calls share, and it is atomic because several threads may run programs at once.
 */
#include "content/media/process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "base/files.h"
#include "base/text.h"
#include "child_process/child_process.h"
#include "content/sources/problems.h"
#include "platform/storage/temporary_folder.h"

namespace calverin::content {
namespace {

/// In seconds; read by the threads that build.
std::atomic<std::chrono::seconds::rep> gProgramPatience = kProgramPatience.count();

}  // namespace

std::chrono::seconds SetProgramPatience(std::chrono::seconds patience) {
    return std::chrono::seconds(gProgramPatience.exchange(patience.count()));
}

std::string RunProgram(const std::vector<std::string>& arguments) {
    return RunProgramWith({}, arguments);
}

// `arguments` must hold at least the program's name, which is looked up on the PATH. The argument
// and environment lists only point into the caller's strings, which outlive the spawn.
std::string RunProgramWith(const std::vector<std::string>& settings, const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const auto name = [](std::string_view entry) { return entry.substr(0, entry.find('=')); };
    std::vector<char*> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        // Compares names up to the "=", so a setting "A=1" drops an inherited "A=2" but keeps
        // "AB=2". Otherwise the child could see the same name twice.
        if (std::none_of(settings.begin(), settings.end(),
                         [&](const std::string& setting) { return name(setting) == name(*entry); })) {
            environment.push_back(*entry);
        }
    }
    for (const std::string& setting : settings) {
        environment.push_back(const_cast<char*>(setting.c_str()));
    }
    environment.push_back(nullptr);

    const Workspace workspace;
    const std::string log = workspace.File("output");
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // With a file in place of a pipe, a program that prints a lot cannot block on a full buffer
    // while nobody reads.
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
    // Must follow the opening of the log, as the actions run in order. Sharing one descriptor also
    // shares the write position, so the two streams do not overwrite each other.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int refusal = posix_spawnp(&child, argv[0], &streams, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&streams);
    // The spawn returns its error number and does not set errno.
    if (refusal != 0) {
        throw ContentError(fmt::format("cannot run {}: {}", argv[0], std::strerror(refusal)));
    }

    // The child stays in the tool's process group, so that an interrupt from the terminal reaches it too.
    int status = 0;
    // Read once, so that the message names the same patience that the wait used, even if another
    // thread changes it meanwhile.
    const std::chrono::seconds patience(gProgramPatience.load());
    const ChildEnd end = AwaitChildWhileItWorks(child, patience, status);
    std::string output = ReadFile(log);
    if (end == ChildEnd::Killed) {
        const std::string_view printed = Trim(output);
        throw ContentError(
            fmt::format("{} did nothing for {} s, neither using the processor nor reading or writing, "
                        "and was stopped as hung; run it by hand to see what it waits for, and build "
                        "again{}{}",
                        argv[0], patience.count(), printed.empty() ? "" : ". It printed: ", printed));
    }
    // A program ended by a signal has no exit code, so `WIFEXITED` is asked before `WEXITSTATUS`.
    if (end != ChildEnd::Ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw ContentError(fmt::format("{} failed: {}", argv[0], Trim(output)));
    }
    return output;
}

Workspace::Workspace() : _folder(platform::MakeTemporaryFolder("calverin-content-")) {}

// Takes the error code form because an exception that leaves a destructor would end the tool.
Workspace::~Workspace() {
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

}  // namespace calverin::content

// The outside programs that turn recipes into sound and video, and a place for their files.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace calverin::content {

/// How long a program may go on doing nothing, neither using the processor nor reading or writing, before it is taken
/// for hung. One that works is waited for however slowly it does so, as on a loaded machine; one that waits for its
/// turn at the disk or the processor does some work in far less time than this.
inline constexpr std::chrono::seconds kProgramPatience{900};

/// Runs a program, never through a shell, and returns what it printed. Throws ContentError with that when it fails,
/// and when it has done nothing for the patience, after stopping it.
std::string RunProgram(const std::vector<std::string>& arguments);

/// Sets the patience of `RunProgram`, `kProgramPatience` unless a test shortens it; returns the one before.
std::chrono::seconds SetProgramPatience(std::chrono::seconds patience);

/// As `RunProgram`, with each of `settings`, "NAME=value", in the program's environment in the place of the tool's own.
std::string RunProgramWith(const std::vector<std::string>& settings, const std::vector<std::string>& arguments);

/// A temporary folder that is removed with all that it holds.
class Workspace {
public:
    /// Throws `LocalFaultException`, naming the place, where the folder for temporary files cannot take it.
    Workspace();
    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    std::string File(const std::string& name) const { return _folder / name; }

private:
    std::filesystem::path _folder;
};

}  // namespace calverin::content

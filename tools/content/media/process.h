// The outside programs that turn recipes into sound and video, and a place for their files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace calverin::content {

/// Runs a program, never through a shell, and returns what it printed. Throws ContentError with that when it fails.
std::string RunProgram(const std::vector<std::string>& arguments);

/// A temporary folder that is removed with all that it holds.
class Workspace {
public:
    Workspace();
    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    std::string File(const std::string& name) const { return _folder / name; }

private:
    std::filesystem::path _folder;
};

}  // namespace calverin::content

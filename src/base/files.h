// Whole files, read and written. Failures throw `IoException`, naming the file and the reason.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

using Path = std::filesystem::path;

std::string ReadFile(const Path& path);

enum class Durability {
    /// Survives the end of the process.
    Process,
    /// Also survives a loss of power, at the price of waiting for the disk.
    Disk,
};

/// Creates the folder if needed, writes beside the file and renames: a reader sees the old bytes or the new, never a
/// mix.
void WriteFile(const Path& path, std::string_view bytes, Durability durability = Durability::Process);

/// The folder that holds the running program.
Path ProgramFolder();

}  // namespace platform

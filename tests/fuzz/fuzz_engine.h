// The engine that a fuzz target keeps for its whole run, with a data folder of its own that goes when the run ends.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/host/engine.h"

namespace fuzz {

inline std::unique_ptr<platform::Engine> gEngine;
inline std::filesystem::path gDataFolder;

inline void RemoveDataFolder() {
    gEngine.reset();
    std::error_code ignored;
    std::filesystem::remove_all(gDataFolder, ignored);
}

/// Starts the engine in a folder named after the target and this process, once, from `LLVMFuzzerInitialize`.
inline platform::Engine& StartEngine(std::string_view target) {
    gDataFolder = std::filesystem::temp_directory_path() / (std::string(target) + "." + std::to_string(getpid()));
    gEngine = std::make_unique<platform::Engine>(platform::EngineOptions{.dataFolder = gDataFolder.string()});
    std::atexit(RemoveDataFolder);
    return *gEngine;
}

}  // namespace fuzz

#include "content/pack/cache.h"

#include <unistd.h>

#include <cstdlib>

namespace calverin::content {

Path Cache::DefaultFolder() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return Path(value ? value : "");
    };
    if (Path chosen = variable("CALVERIN_CONTENT_CACHE"); !chosen.empty()) {
        return chosen;
    }
    Path base = variable("XDG_CACHE_HOME");
    if (base.empty()) {
        const Path home = variable("HOME");
        base = access(home.c_str(), W_OK) == 0 ? home / ".cache" : std::filesystem::temp_directory_path();
    }
    return base / "calverin-content";
}

bool Cache::Contains(const std::string& key) const {
    return std::filesystem::exists(FileOf(key));
}

std::string Cache::Read(const std::string& key) const {
    return ReadFile(FileOf(key));
}

void Cache::Write(const std::string& key, std::string_view bytes) const {
    WriteFile(FileOf(key), bytes);
}

}  // namespace calverin::content

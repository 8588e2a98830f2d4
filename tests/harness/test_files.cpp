#include "harness/test_files.h"

#include <cstdlib>

#include "base/exceptions.h"

namespace platform {

Path SourcePath(const Path& relative) {
    return ProgramFolder().parent_path() / "source" / relative;
}

std::vector<std::string> FilesBelow(const Path& folder) {
    std::vector<std::string> files;
    std::error_code missingFolder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missingFolder)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path().lexically_relative(folder));
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "calverin-test-XXXXXX";
    if (!mkdtemp(name.data())) {
        throw IoException("Cannot create " + name);
    }
    _path = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace platform

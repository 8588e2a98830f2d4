#include "harness/test_files.h"

#include <cstdlib>

#include "base/exceptions.h"

namespace platform {

Path SourcePath(const Path& relative) {
    return ProgramFolder().parent_path() / "source" / relative;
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

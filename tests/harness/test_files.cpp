#include "harness/test_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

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

std::vector<NoPlainFile> EndlessFiles() {
    return {
        {"a pipe", [](const Path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"a link to an endless device", [](const Path& file) { create_symlink("/dev/zero", file); }},
    };
}

NoPlainFile ATooLargeFile(std::string fields) {
    return {"a file too large", [fields = std::move(fields)](const Path& file) {
                WriteFile(file, "{" + fields + R"(, "padding": ")" + std::string(4 << 20, ' ') + R"("})");
            }};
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

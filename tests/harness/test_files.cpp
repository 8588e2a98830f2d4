#include "harness/test_files.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

bool RunAsOrdinaryUser(const Path& folder, const std::function<void()>& action) {
    permissions(folder, std::filesystem::perms::all);
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0 ||
                               setresuid(kNobody, kNobody, kNobody) != 0)) {
            _exit(2);
        }
        try {
            action();
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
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

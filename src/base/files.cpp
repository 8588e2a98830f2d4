#include "base/files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "base/exceptions.h"

namespace platform {
namespace {

using OpenFile = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

IoException FileError(std::string_view verb, const Path& path, int code) {
    return IoException(fmt::format("Cannot {} {}: {}", verb, path.string(), std::strerror(code)));
}

bool WriteAllBytes(const Path& path, std::string_view bytes, Durability durability) {
    const OpenFile file(std::fopen(path.c_str(), "wbe"), &std::fclose);
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && (durability == Durability::Process || fsync(fileno(file.get())) == 0);
}

}  // namespace

std::string ReadFile(const Path& path) {
    const OpenFile file(std::fopen(path.c_str(), "rbe"), &std::fclose);
    if (!file) {
        throw FileError("read", path, errno);
    }
    std::string bytes;
    char block[1 << 16];
    while (const std::size_t size = std::fread(block, 1, sizeof block, file.get())) {
        bytes.append(block, size);
    }
    if (std::ferror(file.get())) {
        throw FileError("read", path, errno);
    }
    return bytes;
}

void WriteFile(const Path& path, std::string_view bytes, Durability durability) {
    // A folder that cannot be made shows as a failed write, with the better message.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);

    const Path side = fmt::format("{}.{}.part", path.string(), gettid());
    if (!WriteAllBytes(side, bytes, durability) || std::rename(side.c_str(), path.c_str()) != 0) {
        const int code = errno;
        std::filesystem::remove(side, ignored);
        throw FileError("write", path, code);
    }
}

Path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace platform

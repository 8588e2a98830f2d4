// A zip file, checked when it is opened and read an entry at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/files.h"

struct zip;

namespace platform {

class ZipArchive {
public:
    /// Throws when the file is unreadable or damaged (entries are stored or deflated, each able to unpack to the size
    /// that it claims), holds a name that would leave its folder, or is larger than `maxBytes`, packed or unpacked.
    /// Everything is read from the file that was opened, which its path may name no longer.
    ZipArchive(const ReadableFile& file, std::uint64_t maxBytes);
    ZipArchive(const std::filesystem::path& file, std::uint64_t maxBytes) : ZipArchive(ReadableFile(file), maxBytes) {}

    /// Replaces `file` in one step. Entries that are compressed already are stored as they are.
    static void Write(const std::filesystem::path& file, const std::map<std::string_view, std::string_view>& entries);

    bool Contains(std::string_view name) const { return _entries.contains(name); }
    /// Throws when the entry is missing or damaged.
    std::string Read(std::string_view name) const;
    /// Throws unless every entry matches its checksum.
    void Verify() const;

private:
    struct Entry {
        std::uint64_t index;
        std::uint64_t size;
    };
    struct Discard {
        void operator()(zip* archive) const;
    };
    using Handle = std::unique_ptr<zip, Discard>;

    /// Reads `file` when it is given, else writes at `path`.
    static Handle Open(const std::filesystem::path& path, const ReadableFile* file, int flags);

    Handle _archive;
    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace platform

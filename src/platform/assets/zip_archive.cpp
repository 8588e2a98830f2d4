#include "platform/assets/zip_archive.h"

#include <fmt/format.h>
#include <zip.h>

#include <mutex>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "base/exceptions.h"
#include "base/files.h"
#include "platform/assets/bundle_format.h"

namespace platform {
namespace {

bool IsCompressedAlready(std::string_view name) {
    constexpr std::string_view kExtensions[] = {".png", ".jpg", ".mp3", ".mp4"};
    return std::any_of(std::begin(kExtensions), std::end(kExtensions),
                       [name](std::string_view extension) { return name.ends_with(extension); });
}

/// Zip times are local, so this is stored as the same bytes in every time zone.
std::time_t FixedEntryTime() {
    std::tm time{};
    time.tm_year = 100;
    time.tm_mday = 1;
    time.tm_isdst = -1;
    return std::mktime(&time);
}

bool AddZipEntry(zip* archive, std::string_view name, std::string_view bytes) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t added = zip_file_add(archive, std::string(name).c_str(), source, ZIP_FL_ENC_UTF_8);
    if (added < 0) {
        zip_source_free(source);
        return false;
    }
    constexpr zip_uint32_t kDeflateLevel = 6;
    const auto index = static_cast<zip_uint64_t>(added);
    const zip_int32_t method = IsCompressedAlready(name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    return zip_set_file_compression(archive, index, method, kDeflateLevel) == 0 &&
           zip_file_set_mtime(archive, index, FixedEntryTime(), 0) == 0;
}

/// Whether the entry's packed bytes, which lie in the file, could hold as many as it claims. Reading makes room for
/// the claim at once, so a few damaged bytes must not ask for the whole limit.
bool CanUnpackTo(const zip_stat_t& entry, std::uint64_t fileBytes) {
    // No deflated stream unpacks to more than this many times its own size.
    constexpr std::uint64_t kMaxDeflateRatio = 1032;
    if (entry.comp_size > fileBytes) {
        return false;
    }
    if (entry.comp_method == ZIP_CM_STORE) {
        return entry.size == entry.comp_size;
    }
    return entry.comp_method == ZIP_CM_DEFLATE && entry.size / kMaxDeflateRatio <= entry.comp_size;
}

}  // namespace

ZipArchive::ZipArchive(const ReadableFile& file, std::uint64_t maxBytes)
    : _archive(Open(file.path(), &file, ZIP_RDONLY)) {
    const std::uint64_t fileBytes = file.size();
    if (fileBytes > maxBytes) {
        throw FormatException("The archive is too large");
    }
    std::uint64_t bytesLeft = maxBytes;
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(_archive.get(), 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        if (zip_stat_index(_archive.get(), index, 0, &entry) != 0) {
            throw FormatException(zip_strerror(_archive.get()));
        }
        const std::string_view name = entry.name;
        const bool isFolder = name.ends_with('/');
        if (!IsContainedPath(isFolder ? name.substr(0, name.size() - 1) : name)) {
            throw FormatException(fmt::format("The entry \"{}\" leaves its folder", name));
        }
        if (!CanUnpackTo(entry, fileBytes)) {
            throw FormatException(fmt::format("The entry \"{}\" is damaged", name));
        }
        if (entry.size > bytesLeft) {
            throw FormatException("The archive is too large when unpacked");
        }
        bytesLeft -= entry.size;
        // Which of two entries of one name is read would be left to the order of the directory.
        if (!isFolder && !_entries.emplace(name, Entry{index, entry.size}).second) {
            throw FormatException(fmt::format("The entry \"{}\" stands twice", name));
        }
    }
}

void ZipArchive::Write(const std::filesystem::path& file, const std::map<std::string_view, std::string_view>& entries) {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    Handle archive = Open(file, nullptr, ZIP_CREATE | ZIP_TRUNCATE);
    const bool isAdded = std::all_of(entries.begin(), entries.end(), [&archive](const auto& entry) {
        return AddZipEntry(archive.get(), entry.first, entry.second);
    });
    if (!isAdded || zip_close(archive.get()) != 0) {
        throw IoException(fmt::format("Can't write {}: {}", file.string(), zip_strerror(archive.get())));
    }
    static_cast<void>(archive.release());  // Closing has freed it.
}

std::string ZipArchive::Read(std::string_view name) const {
    const auto entry = _entries.find(name);
    if (entry == _entries.end()) {
        throw FormatException(fmt::format("The entry \"{}\" is missing", name));
    }
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
        zip_fopen_index(_archive.get(), entry->second.index, 0), &zip_fclose);
    std::string bytes(entry->second.size, '\0');
    // The checksum is compared by the read that finds the end.
    char beyondEnd = 0;
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(bytes.size()) ||
        zip_fread(file.get(), &beyondEnd, 1) != 0) {
        throw FormatException(fmt::format("The entry \"{}\" is damaged", name));
    }
    return bytes;
}

void ZipArchive::Verify() const {
    for (const auto& [name, entry] : _entries) {
        Read(name);
    }
}

ZipArchive::Handle ZipArchive::Open(const std::filesystem::path& path, const ReadableFile* file, int flags) {
    // Two threads that open their first archives at once can be told that a new one is read-only.
    static std::mutex opening;
    const std::lock_guard lock(opening);
    // As `zip_open` does, but keeping the reason that the system gave, which tells the file's fault from the system's.
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = nullptr;
    if (file) {
        std::FILE* stream = file->OpenStream();
        source = zip_source_filep_create(stream, 0, -1, &error);
        if (!source) {
            std::fclose(stream);
        }
    } else {
        source = zip_source_file_create(path.c_str(), 0, -1, &error);
    }
    Handle archive(source ? zip_open_from_source(source, flags, &error) : nullptr);
    if (!archive) {
        zip_source_free(source);
        const std::string message = fmt::format("Can't open {}: {}", path.string(), zip_error_strerror(&error));
        const int reason = zip_error_system_type(&error) == ZIP_ET_SYS ? zip_error_code_system(&error) : 0;
        zip_error_fini(&error);
        if (reason != 0) {
            throw FileException(message, reason, path);
        }
        throw IoException(message);
    }
    zip_error_fini(&error);
    return archive;
}

void ZipArchive::Discard::operator()(zip* archive) const {
    zip_discard(archive);
}

}  // namespace platform

/*
 * Turns bundle indexes and manifests into JSON and back, writes bundles, and writes the list of a
 * pack's digests and sizes. What is read is checked before it is returned: names must be single
 * path steps, and scenes, aliases and listed bundles must not repeat. The path rules at the end
 * carry the rest, since reading a bundle's place, recognising a remote file and choosing what the
 * list holds all go through them.
 */
#include "platform/assets/bundle_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "base/exceptions.h"
#include "base/files.h"
#include "base/json_texts.h"
#include "base/sha256.h"
#include "base/text.h"
#include "platform/assets/zip_archive.h"

namespace platform {
namespace {

void CheckBundleName(const std::string& name) {
    if (!IsBundleName(name)) {
        throw FormatException("Not a bundle name: \"" + name + "\"");
    }
}

}  // namespace

std::filesystem::path DefaultPackFolder() {
    return ProgramFolder().parent_path() / "pack";
}

std::string BundleIndex::ToJson() const {
    const Json aliasRecord = Json::Record({aliases.begin(), aliases.end()});
    return Json::Record({{"name", name}, {"scenes", TextsToJson(scenes)}, {"aliases", aliasRecord}}).ToString();
}

BundleIndex BundleIndex::FromJson(std::string_view json) {
    const Json record = Json::Parse(json);
    RequireDistinctMembers(record, "is a field of the index");
    BundleIndex index{record["name"].AsString(), TextsFromJson(record["scenes"])};
    CheckBundleName(index.name);
    RequireDistinct({index.scenes.begin(), index.scenes.end()}, "is a scene");
    // Repeats are looked for before the loop, because emplace would silently keep the first of two
    // equal aliases.
    RequireDistinctMembers(record["aliases"], "is an alias");
    for (const auto& [alias, target] : record["aliases"].members()) {
        index.aliases.emplace(alias, target.AsString());
    }
    return index;
}

void WriteBundle(const std::filesystem::path& file, const BundleIndex& index,
                 const std::map<std::string, std::string>& entries) {
    const std::string indexText = index.ToJson();
    std::map<std::string_view, std::string_view> files(entries.begin(), entries.end());
    // The index is assigned last, so it replaces any entry that the caller passed under the same
    // name. The map holds views, so indexText and entries must live until the archive is written.
    files[kBundleIndexEntry] = indexText;
    ZipArchive::Write(file, files);
}

std::string ManifestToJson(const std::vector<std::string>& bundleNames) {
    return Json::Record({{"bundles", TextsToJson(bundleNames)}}).ToString();
}

std::vector<std::string> ManifestFromJson(std::string_view json) {
    const Json record = Json::Parse(json);
    RequireDistinctMembers(record, "is a field of the manifest");
    if (!record["bundles"].isArray()) {
        throw FormatException("The manifest lists no bundles");
    }
    std::vector<std::string> names = TextsFromJson(record["bundles"]);
    // A single bad name refuses the whole manifest.
    std::for_each(names.begin(), names.end(), CheckBundleName);
    RequireDistinct({names.begin(), names.end()}, "is a bundle of the manifest");
    return names;
}

std::optional<PackBundle> BundleOfPackPath(std::string_view path) {
    const std::vector<std::string_view> steps = Split(path, '/');
    // "Bundles/62/Android/assets" has four steps and gives version 62, platform "Android" and name
    // "assets"; a path with a step more or less is no bundle.
    if (steps.size() != 4 || steps[0] != "Bundles" || !IsContainedPath(path)) {
        return std::nullopt;
    }
    // In the one form that the pack writes, so that no two paths name one bundle.
    const std::string_view digits = steps[1];
    int version = 0;
    const char* end = digits.data() + digits.size();
    // "0" passes but "062" does not, as it would name the same bundle as "62". The digit test also
    // refuses "62a", which from_chars would read as 62, and a number beyond the range of int fails
    // in from_chars.
    if (digits.find_first_not_of("0123456789") != std::string_view::npos || (digits.size() > 1 && digits[0] == '0') ||
        std::from_chars(digits.data(), end, version).ec != std::errc()) {
        return std::nullopt;
    }
    return PackBundle{std::string(steps[2]), std::string(steps[3]), version};
}

bool IsRemoteFilePath(std::string_view path) {
    // The slash is required right after the folder's name, so "Remote2/a" does not pass for a
    // remote file.
    return path.starts_with(kRemoteFolderName) && path.substr(kRemoteFolderName.size()).starts_with('/') &&
           IsContainedPath(path);
}

void WriteBundleDigests(const std::filesystem::path& pack) {
    std::vector<std::string> paths;
    for (const std::string_view folder : {std::string_view("Bundles"), kRemoteFolderName}) {
        Path looked = pack / folder;
        std::error_code error;
        // Only a folder known to be absent is skipped. If the look itself fails, the listing is
        // still tried, so that the trouble is not taken for an absent folder.
        if (!std::filesystem::exists(looked, error) && !error) {
            continue;
        }
        std::filesystem::recursive_directory_iterator entries(looked, error);
        while (!error && entries != std::filesystem::recursive_directory_iterator()) {
            looked = entries->path();
            std::string path = looked.lexically_relative(pack).generic_string();
            // A line of the list ends at the end of its path.
            const bool isListable = path.find_first_of("\n\r") == std::string::npos;
            if (isListable && (BundleOfPackPath(path) || IsRemoteFilePath(path)) && entries->is_regular_file(error)) {
                paths.push_back(std::move(path));
            }
            // The iterator moves on only without an error, because increment would overwrite the
            // one that is_regular_file has just set, and the failure would be lost.
            if (!error) {
                entries.increment(error);
            }
        }
        if (error) {
            throw FileException(fmt::format("Cannot list {}: {}", looked.string(), error.message()), error.value(),
                                looked);
        }
    }
    // Directory order is unspecified. Sorting gives an unchanged pack the same text each time,
    // which the comparison with the old list depends on.
    std::sort(paths.begin(), paths.end());
    std::string text;
    for (const std::string& path : paths) {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(pack / path, error);
        if (error) {
            throw FileException(fmt::format("Cannot look at {}: {}", (pack / path).string(), error.message()),
                                error.value(), pack / path);
        }
        text += Sha256::HexOfFile(pack / path) + "  " + path + "\n";
        text += fmt::format("{}{} bytes  {}\n", kBundleSizeMark, size, path);
    }
    const std::filesystem::path list = pack / kBundleDigestsName;
    std::error_code ignored;
    // The list is touched only after every file has been hashed and measured, so an exception
    // above leaves the old one whole. An equal list is not rewritten.
    if (!std::filesystem::is_regular_file(list, ignored) || ReadFile(list) != text) {
        WriteFile(list, text);
    }
}

bool IsContainedPath(std::string_view path) {
    const std::vector<std::string_view> steps = Split(path, '/');
    // The test for an empty path stands apart from the steps. An absolute path fails by its empty
    // first step.
    return !path.empty() && std::all_of(steps.begin(), steps.end(), IsBundleName);
}

bool IsBundleName(std::string_view name) {
    // The length is given because the set ends in a null character, at which a view made from the
    // plain literal would stop.
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(kForbidden) == std::string_view::npos;
}

}  // namespace platform

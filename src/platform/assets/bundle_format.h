// The files of a content pack, as the content compiler writes them and the game reads them.
//
//   <pack>/Builtin                     a bundle that is always held: the start scene and all that it shows
//   <pack>/Streaming/...               plain files, the streaming assets folder
//   <pack>/Bundles/62/Android/<name>   the bundles; <pack>/ is the default assets address
//   <pack>/Remote/...                  plain files, fetched one at a time
//   <pack>/Bundles.sha256              the digests of the bundles and of the remote files, which the game reads from
//                                      its own pack only: one line a file, its SHA-256 in lower-case hexadecimal, two
//                                      spaces and its path ("Bundles/62/Android/assets", "Remote/Comics/s01c02/
//                                      Origin_1.jpg"), as `sha256sum --check` reads it in <pack>/. Each is followed
//                                      by a line of its size, which that program and the game's older readers take
//                                      for a comment: "# 14888681 bytes  Bundles/62/Android/assets". The lists of
//                                      older packs have bundles alone, and no sizes.
//
// A bundle is a zip file without an extension. Each asset is one entry, named by its full path
// ("Assets/BundlesContent/SFX/Click.mp3"); paths are case-sensitive. One more entry, "bundle.json", is the index:
//
//   {"name": "assets@x2",
//    "scenes": ["Assets/Scenes/Harbour.scene"],
//    "aliases": {"Assets/BundlesContent/Prefabs/UI/UI@x2.prefab": "Assets/BundlesContent/Prefabs/UI/UI.prefab",
//                "Assets/BundlesContent/Icons/Prizes/Coins.png": "Assets/BundlesContent/Icons/Icons.atlas#Coins"}}
//
// `scenes` lists the entries that are scenes; a scene is known by its file name without the extension.
// An alias is a name that the bundle answers to without storing anything. Its target is a path or "path#part" in any
// bundle that is held at the time, and may be an alias itself. So a variant bundle is an index alone, pointing into its
// plain bundle, which the manifest lists (and the game loads) first. Assets name each other in the same way.
//
// The manifest is the entry "AssetBundleManifest" of the bundle "Android": {"bundles": ["assets", "assets@x1", ...]}.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr std::string_view kBuiltinBundleName = "Builtin";
inline constexpr std::string_view kStreamingFolderName = "Streaming";
inline constexpr std::string_view kBundleIndexEntry = "bundle.json";
inline constexpr std::string_view kManifestEntry = "AssetBundleManifest";
inline constexpr std::string_view kBundleDigestsName = "Bundles.sha256";
/// What a line of a size in that list begins with.
inline constexpr std::string_view kBundleSizeMark = "# ";
inline constexpr std::string_view kRemoteFolderName = "Remote";

/// A bundle that is larger, packed or unpacked, is refused.
inline constexpr std::uint64_t kMaxBundleBytes = 512ULL << 20;

/// Where the build puts the pack: "pack", beside the folder of the running program.
std::filesystem::path DefaultPackFolder();

struct BundleIndex {
    std::string name;
    std::vector<std::string> scenes;
    std::map<std::string, std::string, std::less<>> aliases;

    std::string ToJson() const;
    /// Throws when `json` is not an index.
    static BundleIndex FromJson(std::string_view json);
};

/// Writes a bundle from its index and its entries (path to bytes), replacing `file` in one step. The same input gives
/// the same bytes. Throws when the file cannot be written.
void WriteBundle(const std::filesystem::path& file, const BundleIndex& index,
                 const std::map<std::string, std::string>& entries);

/// The text of the manifest entry, and its reading, which throws on anything else.
std::string ManifestToJson(const std::vector<std::string>& bundleNames);
std::vector<std::string> ManifestFromJson(std::string_view json);

/// A bundle's place in a pack: "Bundles/<version>/<platform>/<name>".
struct PackBundle {
    std::string platform;
    std::string name;
    int version = 0;

    auto operator<=>(const PackBundle&) const = default;
};

/// The bundle at that path in a pack; none for another path.
std::optional<PackBundle> BundleOfPackPath(std::string_view path);

/// Whether `path` names a file below `<pack>/Remote/`, and is contained.
bool IsRemoteFilePath(std::string_view path);

/// Writes the digests and sizes of every bundle below `<pack>/Bundles/` and every file below `<pack>/Remote/`,
/// replacing the old list in one step where it differs. A pack may lack either folder. Throws `FileException`, also for
/// anything of the folders that cannot be listed or looked at, and then leaves the old list as it was.
void WriteBundleDigests(const std::filesystem::path& pack);

/// Whether `path`, joined to a folder, stays inside it: relative, with no empty, "." or ".." step and no backslash.
bool IsContainedPath(std::string_view path);

/// Whether `name` is a contained path of a single step.
bool IsBundleName(std::string_view name);

}  // namespace platform

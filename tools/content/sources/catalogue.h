// Everything that the sources declare, before anything is drawn, mixed or packed.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "content/sources/problems.h"

namespace calverin::content {

inline constexpr std::string_view kBundleRoot = "Assets/BundlesContent/";
inline constexpr std::string_view kCommonBundleName = "assets";
inline constexpr const char* kMainTexts = "Streaming/Localizations/calverin";
inline constexpr std::string_view kLanguageCodes[] = {"en", "ru"};

/// A member by which any record of a document may say where it was written, as "file:line". The pack leaves it out.
inline constexpr std::string_view kOriginMember = "@";

enum class Store {
    /// The bundle that ships with the program.
    Builtin,
    /// The common bundle, or that of a chapter or a character.
    Bundle,
    /// A location's bundle, which may hold scenes.
    LocationBundle,
    /// Plain files of the pack.
    Loose,
};

/// Where the assets of one source land.
struct Destination {
    Store store = Store::Loose;
    /// Empty for loose files.
    std::string bundle;
    /// What a name that starts with "/" is relative to, and the source's own folder. Both end in "/".
    std::string root;
    std::string folder;
};

enum class AssetKind {
    /// `bytes`, as they are.
    File,
    /// SVG in `bytes`: a sprite in a bundle, else a PNG or JPEG file.
    Image,
    /// `data`, written as JSON.
    Document,
    /// A recipe of media/sound.h in `data`.
    Sound,
    /// A storyboard of media/video.h in `data`.
    Video,
};

struct SourceAsset {
    AssetKind kind = AssetKind::File;
    Store store = Store::Loose;
    std::string bundle;
    /// An asset path in a bundle, or a loose file's path below the pack's folder. A sprite of a sheet is "sheet#name".
    std::string path;
    Location origin;
    std::string bytes;
    Json data;

    bool isSprite() const { return kind == AssetKind::Image && store != Store::Loose; }
};

struct SourceText {
    std::string value;
    Location origin;
};

/// One text file of the pack, by key.
using TextTable = std::map<std::string, SourceText, std::less<>>;

struct Catalogue {
    /// By path.
    std::map<std::string, SourceAsset, std::less<>> assets;
    /// By the path of the file without its "_<language>.txt", then by language.
    std::map<std::string, std::map<std::string, TextTable, std::less<>>> texts;

    /// Null when there is none.
    const SourceAsset* Find(std::string_view path) const;
    /// Empty when there is no such file.
    const TextTable& TextsOf(const std::string& file, std::string_view language) const;
    /// A second asset of one path is a problem.
    void Add(SourceAsset asset, Problems& problems);
};

/// Where `record` says it was written, or else `fallback`.
Location OriginOf(const Json& record, const Location& fallback);
Json WithoutOrigins(const Json& document);

}  // namespace calverin::content

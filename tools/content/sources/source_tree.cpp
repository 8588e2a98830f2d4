/*
 * Lists the source files, reads each into assets and merges these into one Catalogue. The first
 * folder of a path picks an Area, which gives the store, bundle and root; area and extension
 * together pick the reader. Files are loaded one after another, read in parallel and merged again
 * on one thread, so the result does not depend on timing. Texts take a path of their own through
 * JoinTexts. References are linked last, when all assets are known.
 */
#include "content/sources/source_tree.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"
#include "content/sources/lua_source.h"
#include "content/sources/parallel.h"
#include "content/sources/references.h"
#include "content/sources/texts.h"
#include "match3/level/file/level_file.h"
#include "match3/level/file/level_text.h"
#include "platform/assets/bundle_format.h"

namespace calverin::content {
namespace {

/// A folder at the top of the sources.
struct Area {
    std::string_view folder;
    Store store;
    std::string_view root;
    /// Where this is empty in a store of bundles, each subfolder is the bundle of its own name in lower case.
    std::string_view bundle;
};

constexpr Area kAreas[] = {
    {"builtin", Store::Builtin, kBundleRoot, kBuiltinBundleName},
    {"assets", Store::Bundle, kBundleRoot, kCommonBundleName},
    {"chapters", Store::Bundle, kBundleRoot},
    {"characters", Store::Bundle, kBundleRoot},
    {"locations", Store::LocationBundle, kBundleRoot},
    {"levels", Store::Loose, "Streaming/LevelData/"},
    {"scripts", Store::Loose, "Streaming/Scripts/"},
    {"texts", Store::Loose, "Streaming/Localizations/"},
    {"streaming", Store::Loose, "Streaming/"},
    {"remote", Store::Loose, "Remote/"},
};

void ReadStoryScript(SourceFile& source, Problems& problems) {
    // A syntax error is only reported. The script is not run here, and is still declared as text:
    // intro.lua becomes intro.txt.
    CheckLuaSyntax(source, problems);
    source.Declare(AssetKind::File, source.stem() + ".txt").bytes = source.text;
}

// A fault in the text is reported at its line. The ContentErrors thrown here leave the function
// and are placed at the whole file by the guard in ReadSources.
void ReadLevel(SourceFile& source, Problems& problems) {
    try {
        const LevelData level = ParseLevelText(source.text);
        // The game finds a level by its number alone, and an author finds it by its file's name.
        if (level.level < 1) {
            throw ContentError("a level needs the line \"level N\", with N from 1");
        }
        const std::string name = source.stem();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) {
            throw ContentError("a level's file is named after its number, as 016.level");
        }
        // Compared as numbers, so leading zeros do not matter: 016.level must hold level 16.
        if (ParseNumber<int>(name) != level.level) {
            throw ContentError(fmt::format("the file is named for level {}, but holds level {}", name, level.level));
        }
        if (level.fieldWidth < 1 || level.fieldHeight < 1) {
            throw ContentError("the level has no board");
        }
        // The leading "/" puts the level straight below the area's root, whatever subfolder it
        // lies in. So a/016.level and b/16.level both become Level_0_16.data, and Catalogue::Add
        // reports the second.
        source.Declare(AssetKind::File, fmt::format("/Level_0_{}.data", level.level)).bytes =
            SimpleBinaryFormatter::Serialize(level);
    } catch (const LevelTextException& error) {
        problems.Add({source.path, error.line()}, error.message());
    }
}

void ReadSvg(SourceFile& source, Problems&) {
    // The stem loses just the last extension: icon.svg becomes icon.png, while sky.jpg.svg keeps
    // the name sky.jpg.
    const std::string name = source.stem();
    source.Declare(AssetKind::Image, name.ends_with(".jpg") ? name : name + ".png").bytes = source.text;
}

void ReadTune(SourceFile& source, Problems&) {
    // The tune becomes a sound recipe with a single layer, which loops.
    const Json layers = Json::Array({Json::Record({{"abc", source.text}})});
    source.Declare(AssetKind::Sound, source.stem() + ".mp3").data = Json::Record({{"layers", layers}, {"loop", true}});
}

void ReadVerbatim(SourceFile& source, Problems&) {
    source.Declare(AssetKind::File, source.path.filename().string()).bytes = source.text;
}

/// Copied as it is, once it is known to be JSON that the game can read.
void ReadJson(SourceFile& source, Problems& problems) {
    Json::Parse(source.text);
    ReadVerbatim(source, problems);
}

// One row of the table that ReadSource searches from the top. The row for .lua in "scripts" must
// stand before the general one, or story scripts would be run as sources instead of being copied.
struct SourceKind {
    /// Empty for every area.
    std::string_view area;
    std::string_view extension;
    void (*read)(SourceFile&, Problems&);
};

/// The first that fits a file reads it.
constexpr SourceKind kSourceKinds[] = {
    {"scripts", ".lua", ReadStoryScript},
    {"levels", ".level", ReadLevel},
    {"", ".lua", RunLuaSource},
    {"", ".svg", ReadSvg},
    {"", ".abc", ReadTune},
    {"", ".txt", ReadVerbatim},
    {"", ".json", ReadJson},
};

std::string AreaNameOf(const Path& file) {
    // The paths are relative to the sources' folder, so the first part is the area. For a file
    // that lies directly in that folder it is the file's own name, which matches no area.
    return *file.begin();
}

/// The kit and files that start with "_" are libraries; notes and hidden files are for people.
bool IsSource(const Path& file) {
    const std::string name = file.filename();
    // Only the file's own name is tested for "_" and ".", so a folder with such a name is still
    // searched.
    return AreaNameOf(file) != "kit" && !name.starts_with('_') && !name.starts_with('.') && file.extension() != ".md";
}

/// A folder that cannot be read is a problem of its own, and the rest are still listed.
void ListSourcesBelow(const Path& root, const Path& folder, std::vector<Path>& files, Problems& problems) {
    std::error_code error;
    std::filesystem::directory_iterator entries(root / folder, error);
    // With an error code, neither opening nor stepping throws. Either failure ends the loop, and
    // what was found before it is kept.
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::filesystem::directory_entry& entry = *entries;
        // An entry whose type cannot be read counts as neither folder nor file, and is skipped.
        std::error_code ignored;
        Path file = folder / entry.path().filename();
        // A link to a folder is not followed, so that no folder is read twice or without end.
        if (entry.is_directory(ignored) && !entry.is_symlink(ignored)) {
            ListSourcesBelow(root, file, files, problems);
        } else if (entry.is_regular_file(ignored) && IsSource(file)) {
            files.push_back(std::move(file));
        }
    }
    if (error) {
        problems.Add({folder.empty() ? root.string() : folder.string()},
                     fmt::format("Cannot read this folder: {}", error.message()));
    }
}

std::vector<Path> ListSources(const Path& folder, Problems& problems) {
    std::vector<Path> files;
    ListSourcesBelow(folder, {}, files, problems);
    // A directory is listed in no set order. Sorting makes the merge order the same on each
    // machine, and with it the choice of which of two equal paths counts as the first.
    std::sort(files.begin(), files.end());
    return files;
}

// Traced for chapters/One/ui/a.svg: the area gives the bundle store and no bundle name, "One"
// becomes the bundle "one", and "ui" makes the folder Assets/BundlesContent/ui/. The bundle's name
// is no part of the asset path.
Destination DestinationOf(const Path& file) {
    const auto* area =
        std::find_if(std::begin(kAreas), std::end(kAreas), [&](const Area& a) { return a.folder == AreaNameOf(file); });
    if (area == std::end(kAreas)) {
        throw ContentError("nothing in this folder lands in the pack; docs/content.md lists the folders");
    }
    const Path folder = file.parent_path();
    for (const Path& name : folder) {
        if (!IsCleanText(name.string()) || !IsBundleName(name.string())) {
            throw ContentError(
                fmt::format("the folder \"{}\" cannot land in the pack: its name is UTF-8 without a NUL "
                            "or \"\\\"",
                            EscapeControls(name.string())));
        }
    }
    // Starts behind the area's folder, which is already accounted for by the table.
    auto step = std::next(folder.begin());
    Destination destination{area->store, std::string(area->bundle), std::string(area->root), std::string(area->root)};
    if (area->store != Store::Loose && area->bundle.empty()) {
        if (step == folder.end()) {
            throw ContentError("a source must lie in the folder of its chapter, character or location");
        }
        // Steps past the bundle's folder as well, so the loop below does not add it to the path.
        destination.bundle = ToLower(step++->string());
    }
    for (; step != folder.end(); ++step) {
        destination.folder += step->string() + "/";
    }
    return destination;
}

void ReadSource(SourceFile& source, Problems& problems) {
    for (const auto& [area, extension, read] : kSourceKinds) {
        if ((area.empty() || area == AreaNameOf(source.path)) && source.path.extension() == extension) {
            return read(source, problems);
        }
    }
    throw ContentError("this is no kind of source; docs/content.md lists the kinds");
}

}  // namespace

Catalogue ReadSources(const SourceTree& tree, Problems& problems) {
    // The sources' own folder comes first, so at the same level its library wins over one from the
    // other folders.
    std::vector<Path> libraryFolders{tree.folder};
    libraryFolders.insert(libraryFolders.end(), tree.libraryFolders.begin(), tree.libraryFolders.end());

    std::vector<SourceFile> sources;
    std::vector<SourceFile> texts;
    for (const Path& file : ListSources(tree.folder, problems)) {
        // A file that cannot be read or placed is reported and left out, and the others go on.
        problems.Guard({file}, [&] {
            (AreaNameOf(file) == "texts" ? texts : sources)
                .push_back({file, ReadFile(tree.folder / file), DestinationOf(file), libraryFolders, {}, tree.limits});
        });
    }
    // Each call touches only its own element, and the vector does not grow meanwhile; Problems
    // does its own locking. The guard inside keeps a failed source from ending its worker thread.
    ParallelFor(sources.size(), [&](size_t index) {
        problems.Guard({sources[index].path}, [&] { ReadSource(sources[index], problems); });
    });

    Catalogue catalogue;
    // Merged after all threads have finished and in sorted order, because Catalogue::Add takes no
    // lock and favours the asset that comes first.
    for (SourceFile& source : sources) {
        for (SourceAsset& asset : source.assets) {
            catalogue.Add(std::move(asset), problems);
        }
    }
    JoinTexts(texts, catalogue, problems);

    // A source that broke off leaves assets undeclared, and every use of them would be reported too.
    if (problems.empty()) {
        LinkReferences(catalogue, problems);
    }
    return catalogue;
}

}  // namespace calverin::content

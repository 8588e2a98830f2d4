// Assets, and the library through which every runtime loads them by path and type.
//
// A kind of asset is a class derived from `Asset` with a decoder; nothing else needs registering:
//
//   class Font final : public Asset {
//   public:
//       static Ref<Font> Decode(const AssetFile& file);  // throws on bad data
//   };
//   Ref<Font> font = Assets().Load<Font>("Fonts/Title.ttf");
//
// A path may name a part of a file, as in "Icons.atlas#Coins". The decoder then sees `file.part()`, and typically
// returns `file.library().Require<SpriteAtlas>(file.path())->Find(file.part())`.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "base/object.h"

namespace platform {

class AssetLibrary;
class AssetSource;

/// Something decoded from a content file, shared by all who load the same path as the same type.
class Asset : public virtual Object {
public:
    /// Unless the decoder chose another: the part, or else the file's name without folder and extension.
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    /// Where it was loaded from, aliases resolved; empty for an asset made at run time.
    const std::string& path() const { return _path; }

private:
    friend class AssetLibrary;

    std::string _name;
    std::string _path;
    /// Keeps an unloaded bundle readable, so that what this asset names can still be found.
    Ref<Object> _source;
};

/// What a decoder is given.
class AssetFile {
public:
    AssetFile(AssetLibrary& library, Ref<const AssetSource> source, std::string path, std::string part)
        : _library(library), _source(std::move(source)), _path(std::move(path)), _part(std::move(part)) {}

    /// For the assets that this one names.
    AssetLibrary& library() const { return _library; }
    /// The stored file's path, without the part.
    const std::string& path() const { return _path; }
    /// What follows "#"; empty when the whole file is asked for.
    const std::string& part() const { return _part; }
    /// The file's bytes. Throws when they are damaged.
    std::string Read() const;
    /// Reads the bytes again each time that it is called, as `Read` does. An asset that needs them long after
    /// decoding keeps this rather than the bytes; it keeps the source readable.
    std::function<std::string()> Reader() const;

private:
    AssetLibrary& _library;
    Ref<const AssetSource> _source;
    std::string _path;
    std::string _part;
};

/// A file's contents as they are.
class TextAsset final : public Asset {
public:
    explicit TextAsset(std::string text) : _text(std::move(text)) {}
    static Ref<TextAsset> Decode(const AssetFile& file);

    const std::string& text() const { return _text; }

private:
    std::string _text;
};

/// Finds files in the built-in resources and the held bundles, and decodes each once while it is in use.
class AssetLibrary {
public:
    AssetLibrary();
    ~AssetLibrary();

    /// The asset at "path" or "path#part". Empty when there is none, or when it is damaged: then with an error line,
    /// which a damaged file gives once, until the library's files change.
    template <class T>
    Ref<T> Load(std::string_view path) {
        return As<T>(Load(path, KindOf<T>()));
    }

    /// As `Load`, but throws, saying what is missing or wrong, each time.
    template <class T>
    Ref<T> Require(std::string_view path) {
        return As<T>(Require(path, KindOf<T>()));
    }

    bool Contains(std::string_view path) const;
    /// The path of the scene with this name (or path).
    std::optional<std::string> FindScene(std::string_view name) const;

    /// Adds a built-in file from memory, in front of all others. A path that ends in ".scene" is a scene.
    void AddFile(std::string path, std::string bytes);

    /// Searches `source` from now on, after those held before it. Holding it again changes nothing.
    void Hold(Ref<AssetSource> source);
    /// Stops holding `source`. Assets taken from it stay valid, and it stays searchable for as long as they live.
    void Release(const AssetSource& source);
    Ref<AssetSource> FindHeld(std::string_view name) const;

    /// Frees the assets that only the library refers to; until then they are kept for the next load.
    void UnloadUnusedAssets();
    /// The paths of the decoded assets that are still in memory, whether in use or only kept, in path order.
    std::vector<std::string> ResidentPaths() const;

private:
    struct Kind {
        std::type_index type;
        Ref<Asset> (*decode)(const AssetFile&);
    };
    struct State;

    template <class T>
    static Kind KindOf() {
        return {typeid(T), [](const AssetFile& file) -> Ref<Asset> { return T::Decode(file); }};
    }

    Ref<Asset> Load(std::string_view path, const Kind& kind);
    Ref<Asset> Require(std::string_view path, const Kind& kind);

    std::unique_ptr<State> _state;
};

/// The running engine's library.
AssetLibrary& Assets();

}  // namespace platform

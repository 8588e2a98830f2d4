// A bundle of assets in a file, and the manifest that lists a pack's bundles. See bundle_format.h for the files and
// bundle_request.h for fetching them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/assets/asset_source.h"
#include "platform/assets/zip_archive.h"

namespace platform {

class AssetBundle final : public AssetSource {
public:
    /// Reads the file in place. Throws when it is missing, damaged, oversized or no bundle.
    explicit AssetBundle(const std::filesystem::path& file);
    /// Reads only the file that was opened, whatever its path names meanwhile.
    explicit AssetBundle(const ReadableFile& file);

    const std::string& name() const { return _index.name; }
    bool holdsScenes() const { return !_index.scenes.empty(); }

    /// Whether it stores the file of "path" or "path#part", or has an alias for it.
    bool Contains(std::string_view path) const;

    /// Empty when the bundle has no such asset or is not held by the engine's library.
    template <class T>
    Ref<T> LoadAsset(std::string_view path) const {
        return IsHeld() && Contains(path) ? Assets().Load<T>(path) : Ref<T>();
    }

    /// Reads it through, and throws if any of it is damaged.
    void Verify() const { _archive.Verify(); }

    /// What was taken out of the bundle stays valid.
    void Unload() { Assets().Release(*this); }

    const BundleIndex& index() const override { return _index; }
    bool Stores(std::string_view path) const override { return _archive.Contains(path); }
    std::string Read(std::string_view path) const override { return _archive.Read(path); }

private:
    bool IsHeld() const;

    ZipArchive _archive;
    BundleIndex _index;
};

class AssetBundleManifest final : public Asset {
public:
    explicit AssetBundleManifest(std::vector<std::string> bundleNames) : _bundleNames(std::move(bundleNames)) {}
    static Ref<AssetBundleManifest> Decode(const AssetFile& file);

    const std::vector<std::string>& bundleNames() const { return _bundleNames; }

private:
    std::vector<std::string> _bundleNames;
};

}  // namespace platform

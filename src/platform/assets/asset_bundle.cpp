#include "platform/assets/asset_bundle.h"

namespace platform {

AssetBundle::AssetBundle(const std::filesystem::path& file) : AssetBundle(ReadableFile(file)) {}

AssetBundle::AssetBundle(const ReadableFile& file)
    : _archive(file, kMaxBundleBytes), _index(BundleIndex::FromJson(_archive.Read(kBundleIndexEntry))) {}

bool AssetBundle::Contains(std::string_view path) const {
    const std::string_view file = path.substr(0, path.find('#'));
    return Stores(file) || _index.aliases.contains(file) || _index.aliases.contains(path);
}

bool AssetBundle::IsHeld() const {
    return Assets().FindHeld(name()).get() == this;
}

Ref<AssetBundleManifest> AssetBundleManifest::Decode(const AssetFile& file) {
    return Make<AssetBundleManifest>(ManifestFromJson(file.Read()));
}

}  // namespace platform

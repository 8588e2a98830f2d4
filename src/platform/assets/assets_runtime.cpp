/*
 * Sets up the engine's bundle cache, published digests and asset library, and lets other code
 * fetch the library and the cache from the current engine.
 */
#include "platform/assets/assets_runtime.h"

#include "platform/assets/asset_bundle.h"
#include "platform/assets/bundle_cache.h"
#include "platform/assets/bundle_digests.h"
#include "platform/device/device.h"
#include "platform/host/engine.h"

namespace platform {

AssetLibrary& Assets() {
    return Engine::Current().Get<AssetLibrary>();
}

BundleCache& CachedBundles() {
    return Engine::Current().Get<BundleCache>();
}

void InstallAssets(Engine& engine) {
    const auto& device = engine.Get<Device>();
    engine.Install<BundleCache>(device.persistentDataPath() / "Cache");
    engine.Install<BundleDigests>(device.contentPath());
    auto& library = engine.Install<AssetLibrary>();
    // A pack without this file is no error, and nothing is held yet; a damaged one makes the
    // AssetBundle constructor throw.
    if (const Path builtin = device.contentPath() / kBuiltinBundleName; std::filesystem::exists(builtin)) {
        library.Hold(Make<AssetBundle>(builtin));
    }
}

}  // namespace platform

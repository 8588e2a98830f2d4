#include "resources/bundles/bundle_address.h"

#include "base/exceptions.h"
#include "base/format.h"
#include "platform/assets/bundle_request.h"
#include "resources/asset_versions.h"
#include "resources/bundles/bundle_registry.h"

namespace calverin {
namespace {

constexpr std::string_view kBundlesUrlPart = "Bundles/";

}  // namespace

std::string BundleUrl(std::string_view assetsBaseUrl, std::string_view fileName) {
    return Concat(assetsBaseUrl, kBundlesUrlPart, AssetBundlesVersion::NUM, "/", GetBundlePlatformName(), "/",
                  fileName);
}

void ExpectBundleDownloads(std::string_view assetsBaseUrl, const std::vector<std::string>& fileNames) {
    try {
        for (const std::string& name : fileNames) {
            platform::BundleRequest::ExpectDownload(BundleUrl(assetsBaseUrl, name), AssetBundlesVersion::NUM);
        }
    } catch (const InvalidOperationException&) {
        // No bundle is fetched there, as each load tells.
    }
}

}  // namespace calverin

/*
 * Builds the address of a bundle and tells the download group which files are coming, so that
 * progress can be judged over all of them. The address and the cache version both come from
 * `AssetBundlesVersion::NUM`. Without a running engine, or without a group in its web client, the
 * calls for single files and for dropping do nothing.
 */
#include "resources/bundles/bundle_address.h"

#include "base/exceptions.h"
#include "base/format.h"
#include "platform/assets/bundle_request.h"
#include "platform/host/engine.h"
#include "platform/net/download_group.h"
#include "platform/net/web_client.h"
#include "resources/asset_versions.h"
#include "resources/bundles/bundle_registry.h"

namespace calverin {
namespace {

constexpr std::string_view kBundlesUrlPart = "Bundles/";

// The caller picks by `count` whether the files are expected or merely foreseen. On a platform
// without bundles the first address throws, so the list is left uncounted and the caller goes on.
void CountBundleDownloads(std::string_view assetsBaseUrl, const std::vector<std::string>& fileNames,
                          void (*count)(const std::string& url, int version)) {
    try {
        for (const std::string& name : fileNames) {
            count(BundleUrl(assetsBaseUrl, name), AssetBundlesVersion::NUM);
        }
    } catch (const InvalidOperationException&) {
        // No bundle is fetched there, as each load tells.
    }
}

}  // namespace

// Nothing is put between the base and `Bundles/`, so the base must bring its own slash: `base/`
// and `anna` on Android give `base/Bundles/62/Android/anna`.
std::string BundleUrl(std::string_view assetsBaseUrl, std::string_view fileName) {
    return Concat(assetsBaseUrl, kBundlesUrlPart, AssetBundlesVersion::NUM, "/", GetBundlePlatformName(), "/",
                  fileName);
}

void ExpectBundleDownloads(std::string_view assetsBaseUrl, const std::vector<std::string>& fileNames) {
    CountBundleDownloads(assetsBaseUrl, fileNames, &platform::BundleRequest::ExpectDownload);
}

void ForeseeBundleDownloads(std::string_view assetsBaseUrl, const std::vector<std::string>& fileNames) {
    CountBundleDownloads(assetsBaseUrl, fileNames, &platform::BundleRequest::ForeseeDownload);
}

void ForeseeDownload(const std::string& url, std::uint64_t bytes) {
    if (platform::Engine* engine = platform::Engine::CurrentOrNull()) {
        if (const Ref<platform::DownloadGroup>& group = engine->Get<platform::WebClient>().group()) {
            group->Foresee(url, bytes);
        }
    }
}

void DropForeseenBundleDownloads() {
    if (platform::Engine* engine = platform::Engine::CurrentOrNull()) {
        if (const Ref<platform::DownloadGroup>& group = engine->Get<platform::WebClient>().group()) {
            group->DropForeseen();
        }
    }
}

}  // namespace calverin

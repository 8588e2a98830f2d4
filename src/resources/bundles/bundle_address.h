// Where a bundle comes from, and what the start waits for.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace calverin {

/// The address of the bundle `fileName` below the assets address. Throws `InvalidOperationException` on a platform
/// that has no bundles.
std::string BundleUrl(std::string_view assetsBaseUrl, std::string_view fileName);

/// Counts the bundles that are not cached among the downloads that the player waits through together
/// (`platform::DownloadGroup`), so that their pace is judged by all that is still to come.
void ExpectBundleDownloads(std::string_view assetsBaseUrl, const std::vector<std::string>& fileNames);
/// Counts them so too, as ones that a later step will likely fetch, until `DropForeseenBundleDownloads`.
void ForeseeBundleDownloads(std::string_view assetsBaseUrl, const std::vector<std::string>& fileNames);
/// Counts the download of `url`, of `bytes`, as one that a later step will likely fetch, as that does.
void ForeseeDownload(const std::string& url, std::uint64_t bytes);
/// The step that fetches them tells what it will fetch: what was only foreseen is no longer counted.
void DropForeseenBundleDownloads();

}  // namespace calverin

/*
 * Loads the main bundle, reads the manifest from it, then loads the common bundles that the
 * manifest lists and hands them all to the resource controller. `_bundleNames` is a queue whose
 * front is being loaded, and `LoadNextBundle` and `OnBundleLoaded` take turns until it is empty.
 * Whether `_manifest` is set tells the two phases apart, both for the progress and for what to do
 * with a loaded bundle. A web request error leaves the queue as it is, so the same bundle can be
 * asked for again.
 */
#include "app/startup/steps/startup_load_assets_task.h"

#include <algorithm>

#include "app/options/options.h"
#include "app/options/options_controller.h"
#include "core/error_handler.h"
#include "localization/lang.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/bundle_cache.h"
#include "resources/asset_versions.h"
#include "resources/bundles/bundle_address.h"
#include "resources/resource_controller.h"
#include "resources/resource_variant.h"

namespace calverin {

namespace {

// The main bundle takes the first tenth of the progress, and the common bundles share the rest.
constexpr float kMainBundleProgress = 0.1f;
constexpr std::chrono::days kBundleExpirationDelay(30);

}  // namespace

StartupLoadAssetsTask::StartupLoadAssetsTask(IResourceController& resourceController,
                                             IConnectionErrorHandler& connectionErrorHandler,
                                             IOptionsController& optionsController)
    : _resourceController(resourceController),
      _connectionErrorHandler(connectionErrorHandler),
      _optionsController(optionsController) {}

// Defined here, where the bundle types that the members refer to are complete; the header only
// declares them.
StartupLoadAssetsTask::~StartupLoadAssetsTask() = default;

void StartupLoadAssetsTask::DoExecute() {
    setIncreaseOnly(true);
    try {
        _bundleNames = {_resourceController.GetMainBundleName()};
    } catch (...) {
        FailWithException(ApplicationErrorCode::UNKNOWN, "Can't get main bundle name", Lang::applicationErrorStart);
        return;
    }
    LoadNextBundle();
}

void StartupLoadAssetsTask::LoadNextBundle() {
    if (!_bundleNames.empty()) {
        const Ref<IProgressTask> load = _resourceController.CreateLoadAssetBundle(_bundleNames.front(), true);
        load->AddOnProgressChangedCallback(Bind<&StartupLoadAssetsTask::OnBundleProgress>(this));
        ExecuteChildTask(load, Bind<&StartupLoadAssetsTask::OnBundleLoaded>(this));
    } else if (_assets) {
        _resourceController.SetBundles(_manifest, _assets, _assetsVariant);
        Succeed();
    } else {
        FailWith(ApplicationErrorCode::STARTUP_LOAD_ASSETS_FAILED, "The manifest lists no common bundle",
                 Lang::applicationErrorStart);
    }
}

void StartupLoadAssetsTask::OnBundleProgress(IProgressTask& /*load*/, float progress) {
    if (isWorkingPhase()) {
        // The `max` avoids a division by zero when no bundle was listed. With one common bundle
        // its share is 0.9, so half of it loaded gives 0.1 + 0.9 * 0.5 = 0.55; half of the main
        // bundle gives 0.05.
        const float share = (1 - kMainBundleProgress) / static_cast<float>(std::max<std::size_t>(_bundlesCount, 1));
        SetProgress(_manifest ? std::min(1.0f, kMainBundleProgress + share * progress)
                              : kMainBundleProgress * progress);
    }
}

void StartupLoadAssetsTask::OnBundleLoaded(const TaskResult& result) {
    if (!isWorkingPhase()) {
        return;
    }
    if (const Ref<Error>& error = result.error()) {
        // Only a web request error leads to the alert and a retry. Other errors complete the step
        // with the child's own result, unchanged.
        if (ErrorExtension::IsWebRequestError(error, false)) {
            _connectionErrorHandler.HandleError(error, Bind<&StartupLoadAssetsTask::OnConnectionErrorHandled>(this),
                                                Lang::applicationErrorStartupLoadResourcesRequestFailedMsg.ToString(),
                                                true);
        } else {
            CompleteExactlyAs(result);
        }
        return;
    }

    // Needs the name at the front, so it must come before the pop. Popping only after a success is
    // what lets a retry find the failed bundle still first.
    CachedBundles().ClearOtherCachedVersions(_bundleNames.front(), AssetBundlesVersion::NUM);
    _bundleNames.pop_front();
    const auto bundle = result.data().As<Ref<AssetBundle>>();
    // Without a manifest the loaded bundle can only be the main one. `TakeManifest` sets
    // `_manifest`, so the bundles after it go to `HoldBundle`. On false the step has already
    // failed and the loop stops.
    if (_manifest ? HoldBundle(bundle) : TakeManifest(*bundle)) {
        LoadNextBundle();
    }
}

void StartupLoadAssetsTask::OnConnectionErrorHandled(const Result& result) {
    if (CheckResultOrFail(result, ApplicationErrorCode::STARTUP_LOAD_ASSETS_FAILED, "Can't load asset bundle",
                          Lang::applicationErrorStart)) {
        LoadNextBundle();
    }
}

bool StartupLoadAssetsTask::TakeManifest(const AssetBundle& mainBundle) {
    _manifest = mainBundle.LoadAsset<AssetBundleManifest>(kManifestEntry);
    if (!_manifest) {
        FailWith(ApplicationErrorCode::STARTUP_LOAD_ASSETS_FAILED, "The main bundle has no manifest",
                 Lang::applicationErrorStart);
        return false;
    }
    // The queue is empty at this point, as the main bundle has been popped, so its size afterwards
    // is the number of common bundles to load. Other names in the manifest are passed over.
    for (const std::string& name : _manifest->bundleNames()) {
        if (name == _resourceController.GetCommonBundleName() ||
            name == _resourceController.GetCommonVariantBundleName()) {
            _bundleNames.push_back(name);
        }
    }
    _bundlesCount = _bundleNames.size();
    if (_bundlesCount > 2) {
        FailWith(ApplicationErrorCode::UNKNOWN, "More then main bundle and variant bundle found in load list.",
                 Lang::applicationErrorStart);
        return false;
    }
    // Announced before `LoadNextBundle` starts the first of these downloads.
    ExpectBundleDownloads(_optionsController.options()->assetsBaseUrl(),
                          std::vector<std::string>(_bundleNames.begin(), _bundleNames.end()));
    // What follows the common bundles is foreseen where no start has got past them: the cache holds no common bundle,
    // or none of the manifest's other bundles (a chapter's, a location's, a character's), whatever the size of the
    // common copy that it holds. A common copy of another size alone says nothing: a returning player whose chapter's
    // bundles are cached fetches only it.
    if (_foresee && (!CachedBundles().Find(_resourceController.GetCommonBundleName(), AssetBundlesVersion::NUM) ||
                     !HoldsBundlePastCommon())) {
        if (const Ref<ITask> lookAhead = _foresee(_manifest->bundleNames())) {
            ExecuteChildTask(lookAhead);
        }
    }
    CachedBundles().setExpirationDelay(kBundleExpirationDelay);
    return true;
}

bool StartupLoadAssetsTask::HoldsBundlePastCommon() const {
    const std::string common = _resourceController.GetCommonBundleName();
    const std::string main = _resourceController.GetMainBundleName();
    // Stops at the first cached bundle that counts; a manifest with nothing but main and common
    // bundles gives false.
    return std::ranges::any_of(_manifest->bundleNames(), [&](const std::string& name) {
        // The common bundle of any density, not only the one that this start loads.
        const bool isCommon = name == main || ResourceVariantHelper::RemoveVariant(name) == common;
        return !isCommon && CachedBundles().Find(name, AssetBundlesVersion::NUM);
    });
}

bool StartupLoadAssetsTask::HoldBundle(Ref<AssetBundle> bundle) {
    // A name containing "@x" goes to the variant's slot and any other to the plain one. `held` is
    // a reference, so the assignment below fills the member itself.
    Ref<AssetBundle>& held = bundle->name().find("@x") != std::string::npos ? _assetsVariant : _assets;
    // Each slot is filled once: a second bundle of the same kind fails the step and does not
    // replace the first.
    if (held) {
        FailWith(ApplicationErrorCode::UNKNOWN,
                 Concat("Assets bundle already defined (", held->name(), "), but got another: ", bundle->name()),
                 Lang::applicationErrorStart);
        return false;
    }
    held = std::move(bundle);
    return true;
}

}  // namespace calverin

// The longest step of start-up: the manifest, and the bundles that every part of the game needs.
#pragma once

#include <deque>
#include <functional>

#include "app/model/application_error_code.h"
#include "core/injection/container.h"

namespace platform {
class AssetBundle;
class AssetBundleManifest;
}  // namespace platform

namespace calverin {

class IConnectionErrorHandler;
class IOptionsController;
class IResourceController;

/// A bundle that the network fails to bring is asked for again once the player has confirmed the alert.
class StartupLoadAssetsTask final : public ApplicationProgressTask {
public:
    using Inject = Deps<IResourceController, IConnectionErrorHandler, IOptionsController>;
    StartupLoadAssetsTask(IResourceController& resourceController, IConnectionErrorHandler& connectionErrorHandler,
                          IOptionsController& optionsController);
    ~StartupLoadAssetsTask() override;

    /// Where the common bundle is not cached, or none of the manifest's other bundles is, `foresee` is called once the
    /// manifest is read, with its bundle names, to count among the start's downloads what the start will fetch after
    /// the common bundles (`ForeseeBundleDownloads`). A task that it gives runs beside the common bundles' downloads,
    /// and neither its failure nor its end is waited for.
    void setForesight(std::function<Ref<ITask>(const std::vector<std::string>& bundleNames)> foresee) {
        _foresee = std::move(foresee);
    }

private:
    void DoExecute() override;
    void LoadNextBundle();
    void OnBundleProgress(IProgressTask& load, float progress);
    void OnBundleLoaded(const TaskResult& result);
    void OnConnectionErrorHandled(const Result& result);
    /// These two fail the task where they return false.
    bool TakeManifest(const AssetBundle& mainBundle);
    bool HoldBundle(Ref<AssetBundle> bundle);
    /// Whether the cache holds one of the manifest's bundles of this version other than the main and common ones.
    bool HoldsBundlePastCommon() const;

    IResourceController& _resourceController;
    IConnectionErrorHandler& _connectionErrorHandler;
    IOptionsController& _optionsController;
    std::function<Ref<ITask>(const std::vector<std::string>& bundleNames)> _foresee;

    /// The first is the one being loaded: the main bundle, until there is a manifest.
    std::deque<std::string> _bundleNames;
    std::size_t _bundlesCount = 0;
    Ref<AssetBundleManifest> _manifest;
    Ref<AssetBundle> _assets;
    Ref<AssetBundle> _assetsVariant;
};

}  // namespace calverin

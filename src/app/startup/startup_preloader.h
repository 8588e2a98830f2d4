// Drives the main preloader during start-up. Its bar moves from the first step on; its words wait for the texts, and
// for the remote settings, which choose the hints and the kind of bar, or for the time allowed for those to run out.
#pragma once

#include "core/feature/log_source.h"
#include "core/injection/container.h"
#include "core/tasks/progress_task.h"

namespace platform {
struct RemoteSettingsFetch;
}

namespace calverin {

class IAnimationFactory;
class IApplicationController;
class ILocalizationManager;
class IRemoteSettingsManager;
class IUIController;

class StartupPreloader final : public LogSource {
public:
    using Inject =
        Deps<IApplicationController, IUIController, IRemoteSettingsManager, IAnimationFactory, ILocalizationManager>;
    StartupPreloader(IApplicationController& applicationController, IUIController& uiController,
                     IRemoteSettingsManager& remoteSettings, IAnimationFactory& animationFactory,
                     ILocalizationManager& localizationManager);

    /// The wait for the remote settings.
    void StartWait();
    void EndWait();

    void OnTextsLoaded();
    void OnProgress(IProgressTask& startup, float progress);

private:
    void StartDelay(float seconds);
    void TmpOnRemoteSettingsDelay(const TaskResult& result);
    void OnRemoteSettings(const RemoteSettingsFetch& fetch);
    void SetupOnLocalizationComplete();

    IApplicationController& _applicationController;
    IUIController& _uiController;
    IRemoteSettingsManager& _remoteSettings;
    IAnimationFactory& _animationFactory;
    ILocalizationManager& _localizationManager;

    TaskHandle _delay;
    bool _areTextsLoaded = false;
    bool _hasWaitEnded = false;
    bool _splitProgressBar = false;
};

}  // namespace calverin

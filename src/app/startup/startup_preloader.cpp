/*
 * Holds back the preloader's texts until two things have happened in either order: the texts have
 * loaded, and the wait for remote settings has ended. Each side sets its own flag and checks the
 * other's, so the later one runs the setup. The wait ends by a fetch or by a delay, both through
 * EndWait. Progress takes a separate path and is drawn from the first call, as a plain bar until
 * the setup has read the settings.
 */
#include "app/startup/startup_preloader.h"

#include "app/model/application.h"
#include "app/settings/remote_settings_manager.h"
#include "app/startup/ab_test_texts.h"
#include "app/startup/application_controller.h"
#include "localization/lang_util.h"
#include "platform/services/remote_settings.h"
#include "platform/services/services.h"
#include "presentation/animation/animation_factory.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/views/preloader_views.h"

namespace calverin {

namespace {

constexpr int SPLIT_LOADING_PROGRESS_PARTS = 5;
constexpr float kRemoteSettingsWaitSeconds = 5;
/// Matters only if the first delay fails.
constexpr float kRemoteSettingsFallbackSeconds = 50;

}  // namespace

StartupPreloader::StartupPreloader(IApplicationController& applicationController, IUIController& uiController,
                                   IRemoteSettingsManager& remoteSettings, IAnimationFactory& animationFactory,
                                   ILocalizationManager& localizationManager)
    : _applicationController(applicationController),
      _uiController(uiController),
      _remoteSettings(remoteSettings),
      _animationFactory(animationFactory),
      _localizationManager(localizationManager) {}

void StartupPreloader::StartWait() {
    StartDelay(kRemoteSettingsWaitSeconds);
    Services().remoteSettings().completed.Add(Bind<&StartupPreloader::OnRemoteSettings>(this));
}

void StartupPreloader::EndWait() {
    // A fetch and a delay can both arrive here. The flag is never reset, so only the first call
    // goes on and an object serves one wait.
    if (std::exchange(_hasWaitEnded, true)) {
        return;
    }
    _delay.Interrupt();
    Services().remoteSettings().completed.Remove(Bind<&StartupPreloader::OnRemoteSettings>(this));
    if (_areTextsLoaded) {
        SetupOnLocalizationComplete();
    }
}

// Call it once: after the wait has ended, each call runs the setup again.
void StartupPreloader::OnTextsLoaded() {
    _areTextsLoaded = true;
    if (_hasWaitEnded) {
        SetupOnLocalizationComplete();
    } else {
        StartDelay(kRemoteSettingsFallbackSeconds);
    }
}

void StartupPreloader::StartDelay(float seconds) {
    // The first delay is a pooled tween taken before start-up fills the pool, which warns of it, as it should.
    const Ref<ITask> delay = _animationFactory.CreateDelay(seconds);
    // Stored before Execute so that the handler can recognise this task, even if it finishes at
    // once. The local reference keeps the task alive should the handler clear the handle.
    _delay = delay;
    delay->Execute(Bind<&StartupPreloader::TmpOnRemoteSettingsDelay>(this));
}

void StartupPreloader::TmpOnRemoteSettingsDelay(const TaskResult& result) {
    if (!result.error()) {
        // The handle may already hold the second delay. With texts loaded at 2 seconds, the first
        // delay ends at 5 while the handle holds the one due at 52, which EndWait then has to
        // interrupt. A finished delay that is still held is dropped first, so it is not
        // interrupted.
        if (_delay.get() == result.task()) {
            _delay = nullptr;
        }
        EndWait();
    } else if (!result.isInterrupted()) {
        LogError(Concat("Call OnApplicationStartup delay failed due to error: ", result.error()));
    }
}

void StartupPreloader::OnRemoteSettings(const RemoteSettingsFetch& fetch) {
    // A negative code leaves the wait running for a later fetch or the delay. Zero and above ends
    // it, whatever the code says: 404 as much as 200.
    if (fetch.responseCode >= 0) {
        EndWait();
    }
}

void StartupPreloader::SetupOnLocalizationComplete() {
    _splitProgressBar = _remoteSettings.GetBool(RemoteSettingKey::kSplitProgressBar, false);
    const bool isFirstSession = _applicationController.application()->sessionNum() == 1;
    // Outside the first session this is 0, which shows no hints. 1 picks the first intro text, and
    // any other value the second.
    const int intro = isFirstSession ? _remoteSettings.GetInt(RemoteSettingKey::kIntroOnPreloader, 0) : 0;

    const Ref<IMainPreloaderView> view = _uiController.mainPreloaderView();
    if (view && intro != 0) {
        view->SetHints(intro == 1 ? LangUtil::preloaderIntro() : LangUtil::preloaderIntro2(), false);
    }
    _uiController.OnApplicationStartup();
    if (view) {
        view->ToggleProgressLabel(_splitProgressBar);
    }
    ABTest::ABTestSettingDidSet(_localizationManager);
}

void StartupPreloader::OnProgress(IProgressTask& /*startup*/, float progress) {
    const Ref<IMainPreloaderView> view = _uiController.mainPreloaderView();
    if (!view) {
        return;
    }
    if (_splitProgressBar) {
        const float parts = progress * SPLIT_LOADING_PROGRESS_PARTS;
        // At progress 0.5, parts is 2.5 and passed is 2, so the label shows part 3 of 5 and the
        // bar stands at 0.5 of that part. At 1, passed is 5: the label is hidden and the bar stays
        // full instead of starting a sixth part.
        if (const int passed = static_cast<int>(parts); passed < SPLIT_LOADING_PROGRESS_PARTS) {
            view->SetDividedLoadingProgressLabel(passed + 1, SPLIT_LOADING_PROGRESS_PARTS);
            progress = parts - static_cast<float>(passed);
        } else {
            view->ToggleProgressLabel(false);
        }
    }
    view->setProgress(progress);
}

}  // namespace calverin

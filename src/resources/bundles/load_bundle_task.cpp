/*
 * Loads one bundle in a coroutine that sends a request, waits for it and lets a handler judge the
 * outcome. A handler that returns seconds asks for another round after that wait; one that returns
 * nothing has already completed the task. Requests that never start and attempts whose content is
 * unusable are counted apart, so neither uses up the other's tries. `OnComplete` undoes what the
 * run set up: the routine, the state handler and the sleep setting.
 */
#include "resources/bundles/load_bundle_task.h"

#include "app/engine/coroutine_runner.h"
#include "app/engine/device_error.h"
#include "app/engine/device_managers.h"
#include "app/options/options_controller.h"
#include "app/time/time_manager.h"
#include "base/timed_wait.h"
#include "localization/lang.h"
#include "outward/analytics/analytics.h"
#include "platform/assets/bundle_request.h"
#include "platform/net/url.h"
#include "resources/asset_versions.h"
#include "resources/bundles/bundle_address.h"
#include "resources/bundles/bundle_registry.h"

namespace calverin {
namespace {

// Tries for usable content, the first included. The wait grows by the step each time: 5 seconds
// after the first failure, 10 after the second, and the third ends the task.
constexpr int kLoadAttemptsCount = 3;
constexpr int kAttemptDelayStepSeconds = 5;
constexpr int kStartLoadTimeoutSeconds = 30;
// Restarts after the first request, so four requests go out in all. An address that never answers
// fails after about 4 * 30 + 3 * 5 = 135 seconds.
constexpr int kSendRequestAttemptsCount = 3;
constexpr int kSendRequestAttemptsDelaySeconds = 5;
/// A request that has come this far is never timed out here.
constexpr float kStartedProgress = 0.001f;

}  // namespace

LoadBundleByNameTask::LoadBundleByNameTask(ICoroutineRunner& coroutineRunner, IOptionsController& optionsController,
                                           IApplicationStateManager& applicationStateManager,
                                           IScreenManager& screenManager, ITimeManager& timeManager)
    : _coroutineRunner(coroutineRunner),
      _optionsController(optionsController),
      _applicationStateManager(applicationStateManager),
      _screenManager(screenManager),
      _timeManager(timeManager) {}

void LoadBundleByNameTask::Setup(std::string fileName, bool takeContent) {
    _fileName = RequireNotEmpty(std::move(fileName), "fileName");
    _takeContent = takeContent;
    SetupComplete();
}

void LoadBundleByNameTask::DoExecuteIfSetup() {
    _attempt = 1;
    // Listening starts before the first request, so that a trip to the background during the
    // download is noticed.
    _applicationStateManager.AddStateHandler(Self(this));
    try {
        _url = BundleUrl(_optionsController.options()->assetsBaseUrl(), _fileName);
    } catch (const InvalidOperationException& unsupported) {
        // Completing here, before a routine exists, still goes through the cleanup in
        // `OnComplete`.
        FailWith(ResourceErrorCode::UNKNOWN, unsupported.message(), Lang::applicationErrorStart);
        return;
    }
    _routine = _coroutineRunner.InvokeCoroutine(Load());
}

void LoadBundleByNameTask::OnComplete() {
    ProgressTaskBase::OnComplete();
    // The task may end from outside while the routine is waiting; stopping it keeps it from
    // sending further requests.
    _routine.Stop();
    // The handler is added only by a run that was set up, so without setup there is none to
    // remove.
    if (isSetupCompleted()) {
        _applicationStateManager.RemoveStateHandler(Self(this));
    }
    _screenManager.ResetSleepTimeoutToSystemSettings();
    if (!result()->error()) {
        // Reports the number of the attempt that succeeded, 1 for the first. Restarts after a
        // timeout are not part of it.
        SAnalytics::app().BundlesLoaded(_fileName, _attempt);
    }
}

Routine LoadBundleByNameTask::Load() {
    // The routine holds its own reference, so the task outlives each wait even if its owner lets
    // go.
    const Ref<LoadBundleByNameTask> self = Self(this);
    while (true) {
        Trace("Load bundle from path: ", platform::ShownUrl(_url), ", version: ", AssetBundlesVersion::NUM);
        _screenManager.setSleepTimeoutSeconds(Device::kNeverSleep);
        const Ref<BundleRequest> request = Make<BundleRequest>(_url, AssetBundlesVersion::NUM);
        request->Send();
        co_await AwaitRequest(request);

        std::optional<int> delaySeconds;
        if (request->isDone()) {
            delaySeconds = OnRequestDone(*request);
        } else {
            // The stalled request is given up before the wait, so that it does not run beside its
            // successor.
            request->Abort();
            delaySeconds = OnStartTimedOut();
        }
        if (!delaySeconds) {
            co_return;
        }
        co_await WaitForSeconds(static_cast<float>(*delaySeconds));
    }
}

/// Ends when the request is done, or has not got going in time by the game's clock.
Routine LoadBundleByNameTask::AwaitRequest(Ref<BundleRequest> request) {
    const TimedWait start =
        TimedWait::From(_timeManager.currentTime(), TimeSpan::FromSeconds(kStartLoadTimeoutSeconds));
    // The time limit counts only while progress is below `kStartedProgress`. With progress still 0
    // after 31 seconds the wait ends; at 0.01 it goes on until the request is done, however slow
    // the download.
    while (!request->isDone() && (progress() >= kStartedProgress || !start.IsOverBy(_timeManager.currentTime()))) {
        co_await NextFrame();
        SetProgress(request->progress());
    }
}

std::optional<int> LoadBundleByNameTask::OnStartTimedOut() {
    Trace("[LOAD ASSETS] Bundles load failed with start load timeout after attempt: ", _restarts);
    // The count is compared before it is raised: 0, 1 and 2 give another request, and 3 fails the
    // task.
    if (_restarts++ < kSendRequestAttemptsCount) {
        Trace("[LOAD ASSETS] Try send request again");
        return kSendRequestAttemptsDelaySeconds;
    }
    Trace("[LOAD ASSETS] All send request attempts failed");
    FailWith(ResourceErrorCode::LOAD_FAILED, "Send request failed", Lang::applicationErrorStart);
    return std::nullopt;
}

std::optional<int> LoadBundleByNameTask::OnRequestDone(BundleRequest& request) {
    // A request error ends the task at once with no further attempt, and the device's own fault
    // goes along as the cause.
    if (!request.error().empty()) {
        LogWarn("Get content failed: " + request.error());
        FailWith(ResourceErrorCode::ENGINE_WEB_REQUEST_ERROR,
                 "Can't get content because of request error: " + request.error(),
                 Lang::resourceErrorWebRequestErrorMsg, DeviceError(request.localFault()));
        return std::nullopt;
    }
    // A download that arrived whole but holds no bundle is no fault of the request: it counts as a failed attempt,
    // and without the content too, since nothing was brought into the cache.
    if (!_takeContent && !request.contentFailure()) {
        Trace("AssetBundle with file name <", _fileName, "> loaded");
        Succeed();
        return std::nullopt;
    }

    Ref<AssetBundle> bundle;
    try {
        bundle = request.GetContent();
    } catch (const Exception& exception) {
        LogWarn(Concat("[DEBUG] Get content failed with exception: ", exception));
        // The exception is handed on so that the final error can carry it, if this was the last
        // attempt.
        return OnAttemptFailed(std::current_exception());
    }
    if (!bundle) {
        return OnBundleAbsent();
    }
    Trace("AssetBundle <", bundle->name(), "> successfully loaded");
    Succeed(bundle);
    return std::nullopt;
}

std::optional<int> LoadBundleByNameTask::OnBundleAbsent() {
    LogWarn("[DEBUG] Bundle is null");
    // Reading the flag also clears it, so one trip to the background excuses one absent bundle.
    // Without such a trip the task fails here with no further attempt.
    if (std::exchange(_hasBeenInBackground, false)) {
        // The system may take a download away from an application in the background; that is not counted.
        --_attempt;
        // `OnAttemptFailed` raises the count again, so the net change is none: attempt 3 drops to
        // 2, passes the limit check and is 3 once more. The wait still grows by a step.
        return OnAttemptFailed(nullptr);
    }
    LogError(Concat("Failed to load AssetBundle from ", platform::ShownUrl(_url),
                    ", version: ", AssetBundlesVersion::NUM, ", attempts: ", _attempt));
    FailWith(ResourceErrorCode::LOAD_FAILED, "Failed to load AssetBundle: " + platform::ShownUrl(_url),
             Lang::applicationErrorStart);
    return std::nullopt;
}

std::optional<int> LoadBundleByNameTask::OnAttemptFailed(std::exception_ptr exception) {
    Trace("[LOAD ASSETS] Bundles load failed after attempt: ", _attempt);
    if (_attempt < kLoadAttemptsCount) {
        Trace("[LOAD ASSETS] Try load again");
        ++_attempt;
        return _attemptDelaySeconds += kAttemptDelayStepSeconds;
    }
    Trace("[LOAD ASSETS] All attempts failed");
    Fail(Make<Error>(errorDomain(), ResourceErrorCode::LOAD_FAILED, "Get bundle content failed",
                     Lang::applicationErrorStart.ToString(), nullptr, std::move(exception)));
    return std::nullopt;
}

}  // namespace calverin

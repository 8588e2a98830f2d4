// Fetches one bundle, from the cache or the assets address, and keeps the screen awake meanwhile. A request that does
// not get going is restarted, and an attempt that gives no usable bundle is repeated; a request that fails is not.
#pragma once

#include "app/engine/application_state_manager.h"
#include "core/feature/progress_task_base.h"
#include "core/injection/container.h"
#include "platform/scene/routine.h"
#include "resources/resource_task.h"

namespace platform {
class BundleRequest;
}

namespace calverin {

class ICoroutineRunner;
class IOptionsController;
class IScreenManager;
class ITimeManager;

class LoadBundleByNameTask final : public ResourceTaskOver<ProgressTaskBase>, public IApplicationStateHandler {
public:
    using Inject = Deps<ICoroutineRunner, IOptionsController, IApplicationStateManager, IScreenManager, ITimeManager>;
    LoadBundleByNameTask(ICoroutineRunner& coroutineRunner, IOptionsController& optionsController,
                         IApplicationStateManager& applicationStateManager, IScreenManager& screenManager,
                         ITimeManager& timeManager);

    /// With `takeContent` the task's data is the held `AssetBundle`.
    void Setup(std::string fileName, bool takeContent);

private:
    void DoExecuteIfSetup() override;
    void OnComplete() override;

    void OnApplicationBackground() override { _hasBeenInBackground = true; }
    void OnApplicationForeground() override {}

    Routine Load();
    Routine AwaitRequest(Ref<BundleRequest> request);

    // Each of these either completes the task, or returns the seconds to wait before the next request.
    std::optional<int> OnStartTimedOut();
    std::optional<int> OnRequestDone(BundleRequest& request);
    std::optional<int> OnBundleAbsent();
    std::optional<int> OnAttemptFailed(std::exception_ptr exception);

    ICoroutineRunner& _coroutineRunner;
    IOptionsController& _optionsController;
    IApplicationStateManager& _applicationStateManager;
    IScreenManager& _screenManager;
    ITimeManager& _timeManager;

    std::string _fileName;
    bool _takeContent = false;
    std::string _url;
    RoutineHandle _routine;
    int _attempt = 1;
    int _attemptDelaySeconds = 0;
    int _restarts = 0;
    bool _hasBeenInBackground = false;
};

}  // namespace calverin

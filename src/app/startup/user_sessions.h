// Counts the player's sessions on this device and reports them. Each start is one, and so is each return from a long
// stay in the background.
#pragma once

#include "app/engine/application_state_manager.h"
#include "core/injection/container.h"

namespace calverin {

class IApplicationController;
class IPerformanceController;
class IPlayerPrefs;
class ISystemInfoManager;
class IGameClock;

class UserSessions final : public IApplicationStateHandler {
public:
    using Inject = Deps<IApplicationController, IPlayerPrefs, IGameClock, ISystemInfoManager, IPerformanceController>;
    UserSessions(IApplicationController& applicationController, IPlayerPrefs& playerPrefs, IGameClock& clock,
                 ISystemInfoManager& systemInfoManager, IPerformanceController& performanceController);

    void StartNewSession();

    void OnApplicationBackground() override;
    void OnApplicationForeground() override;

private:
    void FirstSession();

    IApplicationController& _applicationController;
    IPlayerPrefs& _playerPrefs;
    /// The device's own clock counts the sessions, as the analytics that report them expect.
    IGameClock& _clock;
    ISystemInfoManager& _systemInfoManager;
    IPerformanceController& _performanceController;
    /// Unix milliseconds; 0 in the foreground.
    std::int64_t _timeMoveInBackground = 0;
};

}  // namespace calverin

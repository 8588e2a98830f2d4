// The tasks that change the device's notification service.
#pragma once

#include "app/engine/application_state_manager.h"
#include "core/feature/task_base.h"
#include "outward/notifications/push_notification_controller.h"

namespace platform {
class INotifications;
}

namespace calverin {

class ISettingsController;

using PushNotificationTask = DomainTask<PushNotificationErrorCode, LogSection::Push>;

// The callback runs at each successful run of the task, even if the service was ready before, so
// it has to bear being called more than once.
class PushNotificationInitializeTask final : public PushNotificationTask {
public:
    PushNotificationInitializeTask(INotifications& service, Action onInitialized)
        : _service(service), _onInitialized(std::move(onInitialized)) {}

private:
    void DoExecute() override;

    INotifications& _service;
    Action _onInitialized;
};

/// Schedules, cancels or hides: one call of the service, once that is in a state to take it.
class PushNotificationCallTask final : public PushNotificationTask {
public:
    // `Initialization` is enough for calls that take something away or open the settings;
    // `AllSwitches` also asks for the service's own switch and the system's permission, as
    // scheduling does.
    enum class Needs { Initialization, AllSwitches };

    PushNotificationCallTask(INotifications& service, Needs needs, Action call)
        : _service(service), _needs(needs), _call(std::move(call)) {}

private:
    void DoExecute() override;

    INotifications& _service;
    Needs _needs;
    Action _call;
};

// Listens to the application's state only while it waits for the player to return from the system
// settings. The result is the state reached, which may be `false` although `true` was asked for.
class PushNotificationSetEnabledTask final : public PushNotificationTask, public IApplicationStateHandler {
public:
    PushNotificationSetEnabledTask(INotifications& service, IApplicationStateManager& stateManager, bool enabled,
                                   Delegate<void(bool)> toggleEnabledCallback)
        : _service(service),
          _stateManager(stateManager),
          _enabled(enabled),
          _toggleEnabledCallback(std::move(toggleEnabledCallback)) {}

private:
    void DoExecute() override;
    void OnApplicationBackground() override {}
    void OnApplicationForeground() override;
    void SwitchAndSucceed();
    void OnComplete() override;

    INotifications& _service;
    IApplicationStateManager& _stateManager;
    bool _enabled;
    // Called with the new state after a switch, and not at all when permission was refused.
    Delegate<void(bool)> _toggleEnabledCallback;
    // True from the adding of the state handler until `OnComplete` removes it.
    bool _isWaitingForForeground = false;
};

// Works through the controller's own tasks and never touches the service directly, so each switch
// also reaches the controller's callback.
class PushNotificationSetupTask final : public PushNotificationTask {
public:
    PushNotificationSetupTask(IPushNotificationController& notifications, ISettingsController& settings,
                              Ref<IPlayerSettings> playerSettings, bool silentMode);

private:
    void DoExecute() override;
    void SwitchServiceTo(bool enabled);
    void OnDisabled(const TaskResult& result);
    void ResetAndOffer();

    IPushNotificationController& _notifications;
    ISettingsController& _settings;
    Ref<IPlayerSettings> _playerSettings;
    // Matters only where the player's switch is on and the permission is missing: then the task
    // fails instead of resetting the switch and opening a window.
    bool _silentMode;
};

// Ends together with the window's task, whose failure becomes its own.
class PushNotificationOfferEnableTask final : public PushNotificationTask {
public:
    PushNotificationOfferEnableTask(ISettingsController& settings, Ref<IPlayerSettings> playerSettings);

private:
    void DoExecute() override;

    ISettingsController& _settings;
    Ref<IPlayerSettings> _playerSettings;
};

}  // namespace calverin

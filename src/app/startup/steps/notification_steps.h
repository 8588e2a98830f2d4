// The two steps of start-up that bring up local notifications: one before there is a player, and one after.
#pragma once

#include "app/model/application_error_code.h"
#include "core/injection/container.h"

namespace calverin {

class IPlayerController;
class IPushNotificationController;

/// Leaves the service switched off, until the player's own switch is known.
class StartupPushNotificationsInitializeTask final : public ApplicationTask {
public:
    using Inject = Deps<IPushNotificationController>;
    explicit StartupPushNotificationsInitializeTask(IPushNotificationController& pushNotificationController)
        : _pushNotificationController(pushNotificationController) {}

private:
    void DoExecute() override;
    void OnSwitchedOff(const TaskResult& result);
    void InitializeNotifications();

    IPushNotificationController& _pushNotificationController;
};

/// Asks the player nothing: a missing permission is left to the main queue.
class StartupPushNotificationSetupTask final : public ApplicationTask {
public:
    using Inject = Deps<IPushNotificationController, IPlayerController>;
    StartupPushNotificationSetupTask(IPushNotificationController& pushNotificationController,
                                     IPlayerController& playerController)
        : _pushNotificationController(pushNotificationController), _playerController(playerController) {}

private:
    void DoExecute() override;
    void OnSetUp(const TaskResult& result);

    IPushNotificationController& _pushNotificationController;
    IPlayerController& _playerController;
};

}  // namespace calverin

/*
 * Switches push notifications off if they are on and then initializes them; a second task sets
 * them up from the current player's settings. In both tasks `DoExecute` starts a child task made
 * by the notification controller, and the child's result decides how the step ends. The set-up
 * dereferences the current player, so it has to run once there is one.
 */
#include "app/startup/steps/notification_steps.h"

#include "economy/player/player.h"
#include "economy/player/player_controller.h"
#include "localization/lang.h"
#include "outward/notifications/push_notification_controller.h"

namespace calverin {

void StartupPushNotificationsInitializeTask::DoExecute() {
    if (_pushNotificationController.IsNotificationsOn()) {
        // Initialization waits for the switch-off to report to `OnSwitchedOff`; if the switch-off
        // failed, it is not started.
        ExecuteChildTask(_pushNotificationController.CreatePushNotificationSetEnabled(false),
                         Bind<&StartupPushNotificationsInitializeTask::OnSwitchedOff>(this));
    } else {
        InitializeNotifications();
    }
}

void StartupPushNotificationsInitializeTask::OnSwitchedOff(const TaskResult& result) {
    if (CheckResultOrFail(result, ApplicationErrorCode::STARTUP_NOTIFICATION_SET_STATUS_FAILED,
                          "Change notifications status failed",
                          Lang::applicationErrorStartupNotificationSetStatusFailedMsg)) {
        InitializeNotifications();
    }
}

void StartupPushNotificationsInitializeTask::InitializeNotifications() {
    Trace("Initialize Push notifications");
    ExecuteChildTaskAndComplete(_pushNotificationController.CreatePushNotificationInitialize(),
                                ApplicationErrorCode::INITIALIZE_PUSH_NOTIFICATIONS_FAILED,
                                "Initialize notifications failed",
                                Lang::applicationErrorStartupInitializeNotificationsFailedMsg);
}

void StartupPushNotificationSetupTask::DoExecute() {
    ExecuteChildTask(
        _pushNotificationController.CreatePushNotificationSetup(_playerController.current()->settings(), true),
        Bind<&StartupPushNotificationSetupTask::OnSetUp>(this));
}

void StartupPushNotificationSetupTask::OnSetUp(const TaskResult& result) {
    if (!isWorkingPhase()) {
        return;
    }
    // A silent set-up failure counts as success, so start-up goes on without notifications set up;
    // any other error fails the step.
    if (!result.error() || result.error()->code() == PushNotificationErrorCode::SETUP_SILENT_FAILED) {
        Succeed();
    } else {
        FailWith(ApplicationErrorCode::STARTUP_LOAD_CHAPTER_FAILED, "Failed to setup notification in startup",
                 Lang::pushNotificationErrorSetupFailedMsg);
    }
}

}  // namespace calverin

/*
 * One task opens the SQLite save; the other signs in and copies the answer into the player, the
 * inventory and the controllers that need it. Both follow the same path: a call to a service, a
 * handler for its result and, for a device error, a confirmation followed by the same call again.
 * Errors of other kinds fail the step. The player to fill must be given through `Setup` before the
 * sign-in runs.
 */
#include "app/startup/steps/save_steps.h"

#include "app/settings/settings_controller.h"
#include "core/error_handler.h"
#include "economy/inventory/player_inventory.h"
#include "economy/player/player.h"
#include "game/level/game_stat_controller.h"
#include "localization/lang.h"
#include "outward/analytics/analytics.h"
#include "outward/analytics/analytics_controller.h"
#include "outward/notifications/push_notification_controller.h"
#include "service/auth_service.h"
#include "service/save/sqlite_controller.h"
#include "story/location/customizable/customizable_object_controller.h"

namespace calverin {

void StartupSQLiteConnectTask::DoExecute() {
    _sqLiteController.Connect(Bind<&StartupSQLiteConnectTask::OnConnected>(this));
}

void StartupSQLiteConnectTask::OnConnected(const Result& result) {
    // Device errors are picked out first, because `CheckResultOrFail` would end the step and leave
    // nothing to retry. A result without an error takes the second branch and succeeds.
    if (isWorkingPhase() && result.error() && ErrorExtension::FindDeviceError(result.error())) {
        _connectionErrorHandler.HandleError(result.error(), Bind<&StartupSQLiteConnectTask::OnDeviceErrorHandled>(this),
                                            true);
    } else if (CheckResultOrFail(result, ApplicationErrorCode::STARTUP_CONNECT_FAILED, "Startup connect failed.",
                                 Lang::applicationErrorStart)) {
        Succeed();
    }
}

void StartupSQLiteConnectTask::OnDeviceErrorHandled(const Result& result) {
    if (CheckResultOrFail(result, ApplicationErrorCode::STARTUP_CONNECT_FAILED, "Startup connect failed.",
                          Lang::applicationErrorStart)) {
        // Starts over from the connection, so a device error that is still there brings the alert
        // again; the number of rounds has no limit.
        DoExecute();
    }
}

StartupAuthTask::StartupAuthTask(IAuthService& authService, IPushNotificationController& notificationController,
                                 ISettingsController& settingsController, IAnalyticsController& analyticsController,
                                 IGameStatController& gameStatController,
                                 ICustomizableObjectController& customizableObjectController,
                                 IConnectionErrorHandler& connectionErrorHandler)
    : _authService(authService),
      _notificationController(notificationController),
      _settingsController(settingsController),
      _analyticsController(analyticsController),
      _gameStatController(gameStatController),
      _customizableObjectController(customizableObjectController),
      _connectionErrorHandler(connectionErrorHandler) {}

void StartupAuthTask::Setup(Ref<IPlayer> player) {
    _player = Require(std::move(player), "player");
    SetupComplete();
}

void StartupAuthTask::DoExecuteIfSetup() {
    _authService.Auth(Bind<&StartupAuthTask::OnAuth>(this));
}

void StartupAuthTask::OnAuth(const ResultOf<AuthResponseData>& result) {
    if (isWorkingPhase() && result.error() && ErrorExtension::FindDeviceError(result.error())) {
        _connectionErrorHandler.HandleError(result.error(), Bind<&StartupAuthTask::OnDeviceErrorHandled>(this), true);
        return;
    }
    if (!CheckResultOrFail(result, ApplicationErrorCode::STARTUP_AUTH_FAILED, "Startup auth failed",
                           Lang::applicationErrorStart)) {
        return;
    }
    // A result without an error may still hold no answer of this type, and `value()` below needs
    // one.
    if (!result.data().Is<AuthResponseData>()) {
        FailWith(ApplicationErrorCode::STARTUP_AUTH_FAILED, "Startup auth failed", Lang::applicationErrorStart);
        return;
    }
    const AuthResponseData response = result.value();
    try {
        // Both updates share one try block: a throw from either fails the step before the
        // settings, the analytics and the other controllers are touched.
        _player->Update(response.player, response.tutorial);
        _player->inventory()->Update(response.inventory);
    } catch (...) {
        FailWithException(ApplicationErrorCode::STARTUP_AUTH_FAILED, "Startup auth failed",
                          Lang::applicationErrorStart);
        return;
    }
    // Turns the switch on just for a new user whose notifications are allowed; a returning user's
    // setting is left as it is.
    if (response.isNewUser && _notificationController.IsNotificationsAllowed()) {
        _settingsController.SetNotifyEnabled(true);
    }
    if (response.isAutoFinishLevel) {
        ReportAutoFinishedLevel(response);
    }
    // Handed over before `Succeed`, so that whatever runs after this step finds them in place.
    _gameStatController.SetLastStats(response.lastGameStats);
    _customizableObjectController.SetRestoreData(response.customizableItems);
    Succeed();
}

void StartupAuthTask::OnDeviceErrorHandled(const Result& result) {
    if (CheckResultOrFail(result, ApplicationErrorCode::STARTUP_AUTH_FAILED, "Startup auth failed",
                          Lang::applicationErrorStart)) {
        DoExecuteIfSetup();
    }
}

void StartupAuthTask::ReportAutoFinishedLevel(const AuthResponseData& response) {
    // The level comes from the answer, plus one: a player at level 12 is reported as having failed
    // level 13.
    SAnalytics::progression().LevelFail(response.player.level + 1, FinishGameReason::CloseApp, 0);
    _analyticsController.SpentLives(1, ItemSpendContext::LevelFailed);
    // Each entry is reported as one booster spent, so a type listed twice gives two reports and an
    // empty list gives none.
    for (const BoosterType booster : response.spentPassiveBoosters) {
        _analyticsController.SpentBooster(booster, 1, ItemSpendContext::Apply);
    }
}

}  // namespace calverin

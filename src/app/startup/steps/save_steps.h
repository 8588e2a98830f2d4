// The steps of start-up that open the save and fill the player from it.
#pragma once

#include "app/model/application_error_code.h"
#include "core/injection/container.h"

namespace calverin {

class IAnalyticsController;
class IAuthService;
class IConnectionErrorHandler;
class ICustomizableObjectController;
class IGameStatController;
class IPlayer;
class IPushNotificationController;
class ISQLiteController;
class ISettingsController;
struct AuthResponseData;

/// A save that cannot be opened for a cause on this device, which the player can mend, is told as it is, with the
/// place, and opened again once the player has confirmed.
class StartupSQLiteConnectTask final : public DomainTask<ApplicationErrorCode, LogSection::SQLite> {
public:
    using Inject = Deps<ISQLiteController, IConnectionErrorHandler>;
    StartupSQLiteConnectTask(ISQLiteController& sqLiteController, IConnectionErrorHandler& connectionErrorHandler)
        : _sqLiteController(sqLiteController), _connectionErrorHandler(connectionErrorHandler) {}

private:
    void DoExecute() override;
    void OnConnected(const Result& result);
    void OnDeviceErrorHandled(const Result& result);

    ISQLiteController& _sqLiteController;
    IConnectionErrorHandler& _connectionErrorHandler;
};

/// A sign-in that the save refuses for a cause on this device, such as a full disk, is told as the connection's is, and
/// tried again once the player has confirmed.
class StartupAuthTask final : public ApplicationTask {
public:
    using Inject = Deps<IAuthService, IPushNotificationController, ISettingsController, IAnalyticsController,
                        IGameStatController, ICustomizableObjectController, IConnectionErrorHandler>;
    StartupAuthTask(IAuthService& authService, IPushNotificationController& notificationController,
                    ISettingsController& settingsController, IAnalyticsController& analyticsController,
                    IGameStatController& gameStatController,
                    ICustomizableObjectController& customizableObjectController,
                    IConnectionErrorHandler& connectionErrorHandler);

    /// The player is filled in place.
    void Setup(Ref<IPlayer> player);

private:
    void DoExecuteIfSetup() override;
    void OnAuth(const ResultOf<AuthResponseData>& result);
    void OnDeviceErrorHandled(const Result& result);
    /// For a level that the last run left open, and the service has now settled as lost.
    void ReportAutoFinishedLevel(const AuthResponseData& response);

    IAuthService& _authService;
    IPushNotificationController& _notificationController;
    ISettingsController& _settingsController;
    IAnalyticsController& _analyticsController;
    IGameStatController& _gameStatController;
    ICustomizableObjectController& _customizableObjectController;
    IConnectionErrorHandler& _connectionErrorHandler;
    Ref<IPlayer> _player;
};

}  // namespace calverin

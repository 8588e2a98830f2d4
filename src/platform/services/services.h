// The services that only a phone or the cloud can give, as the running engine has them.
#pragma once

#include <string_view>

namespace platform {

class Engine;
class IAnalytics;
class IAttribution;
class INotifications;
class IRemoteSettings;
class ISocialLogin;
class IStore;
class IUserReports;

class IServices {
public:
    virtual ~IServices() = default;

    virtual IAnalytics& analytics() = 0;
    virtual IAttribution& attribution() = 0;
    virtual INotifications& notifications() = 0;
    virtual IRemoteSettings& remoteSettings() = 0;
    virtual ISocialLogin& socialLogin() = 0;
    virtual IStore& store() = 0;
    virtual IUserReports& userReports() = 0;

    /// Opens an http, https or mailto address outside the game; any other is refused with a warning.
    virtual void OpenUrl(std::string_view url) = 0;
};

IServices& Services();

/// Installs the desktop's services; see local/local_services.h.
void InstallServices(Engine& engine);

}  // namespace platform

// The desktop's services. The game sees them through `Services()`; tests and tools reach them, to read their journals
// or make them refuse or stall, as `engine.Get<LocalServices>()`.
#pragma once

#include "platform/services/local/local_notifications.h"
#include "platform/services/local/local_remote_settings.h"
#include "platform/services/local/local_social_login.h"
#include "platform/services/local/local_store.h"
#include "platform/services/local/local_tracking.h"
#include "platform/services/local/local_user_reports.h"
#include "platform/services/services.h"

namespace platform {

/// Hands outside addresses to the desktop, unless headless. Journals "opened" and "refused".
class LocalLinks final : public LocalService {
public:
    explicit LocalLinks(Engine& engine) : LocalService(engine, "links") {}

    void Open(std::string_view url);
};

class LocalServices final : public IServices {
public:
    explicit LocalServices(Engine& engine);

    /// "analytics", "attribution", "links", "notifications", "remote_settings", "social_login", "store" or
    /// "user_reports". Throws for any other name.
    LocalService& ByName(std::string_view name);

    LocalAnalytics& analytics() override { return _analytics; }
    LocalAttribution& attribution() override { return _attribution; }
    LocalNotifications& notifications() override { return _notifications; }
    /// The first call starts the first fetch, so whoever subscribes then hears it end.
    LocalRemoteSettings& remoteSettings() override;
    LocalSocialLogin& socialLogin() override { return _socialLogin; }
    LocalStore& store() override { return _store; }
    LocalUserReports& userReports() override { return _userReports; }
    void OpenUrl(std::string_view url) override { _links.Open(url); }

private:
    LocalAnalytics _analytics;
    LocalAttribution _attribution;
    LocalLinks _links;
    LocalNotifications _notifications;
    LocalRemoteSettings _remoteSettings;
    LocalSocialLogin _socialLogin;
    LocalStore _store;
    LocalUserReports _userReports;
    bool _hasFetchedSettings = false;
};

}  // namespace platform

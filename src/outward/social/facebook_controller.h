// The player's connection to the social network. No progress depends on it: it yields a user id and two events.
#pragma once

#include "core/feature/controller.h"
#include "ui/windows/settings/settings_switches.h"

namespace calverin {

struct FacebookErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.Facebook";
    enum {
        UNKNOWN,
        INITIALIZE_FAILED,
        LOGIN_FAILED,
        REFRESH_TOKEN_FAILED,
        INITIALIZATION_IS_REQUIRED,
        MISSING_REQUIRED_PERMISSIONS,
        MISSING_ACCESS_TOKEN,
    };
};

class FacebookInfo final : public Model {
public:
    /// Empty while no account is connected.
    const std::string& userUid() const { return _userUid; }
    void setUserUid(std::string value) { SetProperty(_userUid, std::move(value), "userUid"); }

    std::string ToString() const override;

private:
    std::string _userUid;
};

class IFacebookController : public virtual IController, public virtual ISocialLoginSwitch {
public:
    virtual const Ref<FacebookInfo>& info() const = 0;

    virtual Ref<ITask> CreateInit() = 0;
    // `isLoggedIn` and `CreateLogIn` come with the launch screen, which offers the login; `account` and `CreateLogOut`
    // with the settings window, which switches it.
    /// Throws before the initialisation has succeeded.
    virtual Ref<ITask> CreateRefreshAccessToken() = 0;
};

class FacebookController final : public Controller, public IFacebookController {
public:
    void Setup() { SetupComplete(); }

    const Ref<FacebookInfo>& info() const override { return _info; }
    bool isLoggedIn() const override { return !_info->userUid().empty(); }
    Ref<IBindableModel> account() const override { return _info; }

    Ref<ITask> CreateInit() override;
    Ref<ITask> CreateLogIn() override;
    Ref<ITask> CreateRefreshAccessToken() override;
    Ref<ITask> CreateLogOut() override;

private:
    LogSection defaultLogSection() const override { return LogSection::Facebook; }
    void CheckIsInitialized() const;
    void DoManagedDispose() override { _info->Dispose(); }

    Ref<FacebookInfo> _info = Make<FacebookInfo>();
};

}  // namespace calverin

// Social login on the desktop: one local account without friends, which stays logged in across restarts.
// It always initialises, whatever its mode, since the game cannot start otherwise.
#pragma once

#include "platform/services/local/local_service.h"
#include "platform/services/social_login.h"

namespace platform {

/// Journals "activated", "loggedIn", "loginFailed" and "loggedOut".
class LocalSocialLogin final : public ISocialLogin, public LocalService {
public:
    explicit LocalSocialLogin(Engine& engine);

    /// Whether a refusal is the player's cancelling, and not an error.
    void setRefusesByCancelling(bool cancels) { _refusesByCancelling = cancels; }

    bool isInitialized() const override { return _isInitialized; }
    const std::optional<AccessToken>& currentAccessToken() const override { return _token; }
    void Init(Action onComplete, Delegate<void(bool)> onHideGame) override;
    void ActivateApp() override { Record("activated"); }
    void LogInWithReadPermissions(std::vector<std::string> permissions, Callback onComplete) override;
    void LogOut() override;
    void RefreshCurrentAccessToken(Callback onComplete) override;
    void Query(std::string query, Callback onComplete) override;

private:
    SocialResult LogIn(const std::vector<std::string>& permissions);
    /// What a call that needs the player to be logged in answers.
    SocialResult AccountResult() const;

    bool _isInitialized = false;
    bool _refusesByCancelling = false;
    std::optional<AccessToken> _token;
    Delegate<void(bool)> _onHideGame;
};

}  // namespace platform

// Logging in to the social network. Every answer arrives on a later frame.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/delegate.h"

namespace platform {

struct AccessToken {
    std::string userId;
    std::vector<std::string> permissions;
};

struct SocialResult {
    bool cancelled = false;
    /// Empty unless the call failed.
    std::string error;
    std::string rawResult;
    std::optional<AccessToken> accessToken;
};

class ISocialLogin {
public:
    using Callback = Delegate<void(const SocialResult&)>;

    virtual ~ISocialLogin() = default;

    virtual bool isInitialized() const = 0;
    /// Empty while logged out.
    virtual const std::optional<AccessToken>& currentAccessToken() const = 0;
    bool isLoggedIn() const { return currentAccessToken().has_value(); }

    /// `onHideGame` is told whether the game is shown, around a log-in dialog.
    virtual void Init(Action onComplete, Delegate<void(bool)> onHideGame) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogInWithReadPermissions(std::vector<std::string> permissions, Callback onComplete) = 0;
    virtual void LogOut() = 0;
    virtual void RefreshCurrentAccessToken(Callback onComplete) = 0;
    /// Reads from the network's graph; the answer is in `rawResult`.
    virtual void Query(std::string query, Callback onComplete) = 0;
};

}  // namespace platform

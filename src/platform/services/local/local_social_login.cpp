/*
 * Plays a login provider with a single account, whose token is held in memory and saved as the
 * service's state. Init restores the token, LogIn sets it and LogOut clears it; AccountResult
 * turns the token and the mode into the answer that login, refresh and query share. Except for
 * Init, the calls with a callback go through AnswerLater, so a stall holds them back.
 */
#include "platform/services/local/local_social_login.h"

#include "base/exceptions.h"
#include "base/json_texts.h"
#include "platform/host/completion_queue.h"
#include "platform/host/engine.h"

namespace platform {
namespace {

constexpr const char* kLocalUserId = "local-player";

SocialResult SocialFailure(const std::string& error) {
    return {.error = error, .rawResult = Json::Record({{"error", error}}).ToString()};
}

}  // namespace

LocalSocialLogin::LocalSocialLogin(Engine& engine) : LocalService(engine, "social_login") {}

void LocalSocialLogin::Init(Action onComplete, Delegate<void(bool)> onHideGame) {
    _onHideGame = std::move(onHideGame);
    // Posted straight to the queue and not through AnswerLater, so a stall does not hold
    // initialising back.
    engine().completions().Post([this, onComplete = onComplete.Pinned()] {
        LoadState([this](const Json& state) {
            if (state.Has("user")) {
                AccessToken token{state["user"].AsString(), TextsFromJson(state["permissions"])};
                // Checked before `_token` is assigned: a state without a user name leaves the
                // player logged out, and initialising still goes on, since LoadState catches the
                // exception.
                if (token.userId.empty()) {
                    throw FormatException("The player kept has no name");
                }
                _token = std::move(token);
            }
        });
        // Set before the callback, so that a login started from it finds the service initialised.
        _isInitialized = true;
        onComplete();
    });
}

void LocalSocialLogin::LogInWithReadPermissions(std::vector<std::string> permissions, Callback onComplete) {
    // The delegate gets false at once and true only when the answer runs, so during a stall the
    // true waits as well.
    _onHideGame(false);
    AnswerLater([this, permissions = std::move(permissions), onComplete = onComplete.Pinned()] {
        const SocialResult result = LogIn(permissions);
        // Judged by the token alone, so a cancelled login is journalled as "loginFailed" too.
        Record(result.accessToken ? "loggedIn" : "loginFailed");
        _onHideGame(true);
        onComplete(result);
    });
}

void LocalSocialLogin::LogOut() {
    // Does nothing when nobody is logged in. The empty record saved has no "user", so the next
    // Init restores no token.
    if (std::exchange(_token, std::nullopt)) {
        SaveState(Json::Record());
        Record("loggedOut");
    }
}

void LocalSocialLogin::RefreshCurrentAccessToken(Callback onComplete) {
    AnswerLater([this, onComplete = onComplete.Pinned()] {
        // A refused refresh ends the login as well: the token and the saved state go before the
        // failure is reported.
        if (isRefusing()) {
            LogOut();
        }
        onComplete(AccountResult());
    });
}

void LocalSocialLogin::Query(std::string /*query*/, Callback onComplete) {
    AnswerLater([this, onComplete = onComplete.Pinned()] { onComplete(AccountResult()); });
}

SocialResult LocalSocialLogin::LogIn(const std::vector<std::string>& permissions) {
    // Tested first, so a cancelling refusal answers `cancelled` even before Init has completed.
    if (isRefusing() && _refusesByCancelling) {
        return {.cancelled = true};
    }
    if (!_isInitialized) {
        return SocialFailure("Not initialized");
    }
    // A refusal skips this and keeps any earlier token; AccountResult then reports the network
    // error.
    if (!isRefusing()) {
        _token = AccessToken{kLocalUserId, permissions};
        SaveState(Json::Record({{"user", kLocalUserId}, {"permissions", TextsToJson(permissions)}}));
    }
    return AccountResult();
}

SocialResult LocalSocialLogin::AccountResult() const {
    if (isRefusing()) {
        return SocialFailure("The network refused the request");
    }
    if (!_token) {
        return SocialFailure("Not logged in");
    }
    const Json account = Json::Record({{"id", _token->userId}, {"friends", Json::Array()}});
    return {.rawResult = account.ToString(), .accessToken = _token};
}

}  // namespace platform

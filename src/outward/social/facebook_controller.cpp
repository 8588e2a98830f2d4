/*
 * Runs the social login as tasks, each built around one call to the platform's ISocialLogin. The
 * controller checks that its state allows the step, then makes a task that shares its
 * FacebookInfo; the tasks write the user id there, and isLoggedIn reads it. The platform must be
 * initialised before a login or a refresh can be created. An answer comes back through OnAnswer to
 * the task's DoOnAnswer, which ends the task.
 */
#include "outward/social/facebook_controller.h"

#include <algorithm>

#include "app/engine/attribution.h"
#include "core/feature/task_base.h"
#include "localization/lang.h"
#include "outward/analytics/analytics.h"
#include "platform/services/services.h"
#include "platform/services/social_login.h"

namespace calverin {
namespace {

constexpr const char* PUBLIC_PROFILE = "public_profile";

class FacebookTask : public DomainTask<FacebookErrorCode, LogSection::Facebook> {
public:
    explicit FacebookTask(Ref<FacebookInfo> info) : _info(std::move(info)) {}

protected:
    bool CheckPermissions(const AccessToken& token) const {
        if (std::find(token.permissions.begin(), token.permissions.end(), PUBLIC_PROFILE) != token.permissions.end()) {
            return true;
        }
        LogWarn(Concat("Check required permissions on init failed. Required: ", PUBLIC_PROFILE,
                       ". Current: ", Join(token.permissions, ","), "."));
        return false;
    }

    void FailWithFacebookResponse(int code, const ILocalizedString& message, const SocialResult& result) {
        // A cancelled result wins over an error text, and the raw response is used only when there
        // is neither.
        const std::string response = result.cancelled        ? "Cancelled"
                                     : !result.error.empty() ? "Error - " + result.error
                                                             : "Raw response - " + result.rawResult;
        LogWarn(response);
        FailWith(code, "Can't login to Facebook: " + response, message);
    }

    /// Drops an answer that comes after an interruption.
    ISocialLogin::Callback OnAnswer() {
        return Bind(this, [this](const SocialResult& result) {
            if (isWorkingPhase()) {
                DoOnAnswer(result);
            }
        });
    }

    virtual void DoOnAnswer(const SocialResult&) {}

    ISocialLogin& _fbApi = Services().socialLogin();
    Ref<FacebookInfo> _info;
};

class FacebookInitializeTask final : public FacebookTask {
    using FacebookTask::FacebookTask;

    void DoExecute() override {
        // When the platform is initialised already, the stored user id stays as it is and no token
        // is checked; the app is only activated again.
        if (_fbApi.isInitialized()) {
            return ActivateAndSucceed();
        }
        // This callback brings no result, so an empty one goes through OnAnswer to keep its check
        // for an interruption. DoOnAnswer therefore asks the API for its state and ignores the
        // argument.
        _fbApi.Init([answer = OnAnswer()] { answer({}); }, [] {});
    }

    void DoOnAnswer(const SocialResult&) override {
        if (!_fbApi.isInitialized()) {
            return FailWith(FacebookErrorCode::INITIALIZE_FAILED, "Can't inialize Facebook",
                            Lang::facebookErrorInitializeFailedMsg);
        }
        // A token that the platform already holds is kept only with the required permission.
        // Otherwise the id is cleared and the platform logged out together, so that neither claims
        // an account that the other lacks. The task succeeds either way: having no account is not
        // a failure.
        if (const auto& token = _fbApi.currentAccessToken(); token && CheckPermissions(*token)) {
            _info->setUserUid(token->userId);
        } else {
            _info->setUserUid({});
            _fbApi.LogOut();
        }
        ActivateAndSucceed();
    }

    void ActivateAndSucceed() {
        _fbApi.ActivateApp();
        Succeed();
    }
};

class FacebookLoginTask final : public FacebookTask {
    using FacebookTask::FacebookTask;

    void DoExecute() override { _fbApi.LogInWithReadPermissions({PUBLIC_PROFILE}, OnAnswer()); }

    void DoOnAnswer(const SocialResult& result) override {
        // A cancel counts only while nobody is logged in. If the platform reports a login all the
        // same, the answer is judged by its token.
        if (!_fbApi.isLoggedIn() && result.cancelled) {
            FailByUserCancel("Login canceled");
        } else if (!_fbApi.isLoggedIn()) {
            FailWithFacebookResponse(FacebookErrorCode::LOGIN_FAILED, Lang::facebookErrorLoginFailedMsg, result);
        } else if (!result.accessToken) {
            FailWith(FacebookErrorCode::MISSING_ACCESS_TOKEN, "Access token is missing while IsLoggedIn = True",
                     Lang::facebookErrorMissignAccessTokenMsg);
        } else {
            CheckPermissions(*result.accessToken);
            SAnalytics::engagement().SocialLogin(SocialNetwork::Facebook);
            EngineAttribution::TrackFacebookLogin();
            _info->setUserUid(result.accessToken->userId);
            Succeed();
        }
    }
};

class FacebookRefreshAccessTokenTask final : public FacebookTask {
    using FacebookTask::FacebookTask;

    void DoExecute() override { _fbApi.RefreshCurrentAccessToken(OnAnswer()); }

    void DoOnAnswer(const SocialResult& result) override {
        // Success is judged by the login state; the result only words the failure. The stored user
        // id is left alone in both cases.
        if (_fbApi.isLoggedIn()) {
            Succeed();
        } else {
            FailWithFacebookResponse(FacebookErrorCode::REFRESH_TOKEN_FAILED,
                                     Lang::facebookErrorRefreshAccessTokenFailedMsg, result);
        }
    }
};

class FacebookLogoutTask final : public FacebookTask {
    using FacebookTask::FacebookTask;

    void DoExecute() override {
        // There is no answer to wait for, so the id is cleared and the task ends in the same call.
        _fbApi.LogOut();
        _info->setUserUid({});
        Succeed();
    }
};

}  // namespace

std::string FacebookInfo::ToString() const {
    return Concat("FacebookInfo{userUid=", _userUid.empty() ? "null" : _userUid, "}");
}

Ref<ITask> FacebookController::CreateInit() {
    CheckIsSetupCompleted();
    return Make<FacebookInitializeTask>(_info);
}

Ref<ITask> FacebookController::CreateLogIn() {
    CheckIsInitialized();
    return Make<FacebookLoginTask>(_info);
}

Ref<ITask> FacebookController::CreateRefreshAccessToken() {
    CheckIsInitialized();
    return Make<FacebookRefreshAccessTokenTask>(_info);
}

Ref<ITask> FacebookController::CreateLogOut() {
    // Asks only for the setup, so unlike a login, a logout can be created before the platform is
    // initialised.
    CheckIsSetupCompleted();
    return Make<FacebookLogoutTask>(_info);
}

void FacebookController::CheckIsInitialized() const {
    CheckIsSetupCompleted();
    if (!Services().socialLogin().isInitialized()) {
        throw InvalidOperationException("Facebook is not initialized!");
    }
}

}  // namespace calverin

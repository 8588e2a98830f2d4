/*
 * Runs StartupAuthTask against an authorization service and an error handler that only store the
 * callbacks they get, so each test decides when and with what they answer. Wrapping the task in an
 * Outcome starts it, which leaves the request waiting in auth.answer; calling that moves the task
 * on, and the outcome then shows how it ended.
 */
#include "app/model/application_error_code.h"
#include "app/settings/settings_controller_impl.h"
#include "app/startup/steps/save_steps.h"
#include "core/error_handler.h"
#include "economy/player/player_controller.h"
#include "game/level/game_stat_controller.h"
#include "game_harness/player_fixture.h"
#include "outward/analytics/analytics_controller.h"
#include "outward/notifications/push_notification_controller_impl.h"
#include "story/location/customizable/customizable_object_controller_impl.h"

namespace calverin {
namespace {

/// Keeps the request, for the test to answer.
class HeldAuth final : public Disposable, public IAuthService {
public:
    void Auth(DidCompleteWith<AuthResponseData> onComplete) override {
        // A plain delegate does not hold its target; the pinned one keeps it alive until the test
        // answers.
        answer = onComplete.Pinned();
        ++asked;
    }

    DidCompleteWith<AuthResponseData> answer;
    // A repeated request overwrites answer, so this count is what tells the second from the first.
    int asked = 0;
};

/// Keeps the error, for the test to confirm.
class HeldErrorHandler final : public Disposable, public IConnectionErrorHandler {
public:
    void HandleError(Ref<Error> error, DidComplete onComplete, bool) override {
        shown = std::move(error);
        confirm = onComplete.Pinned();
    }
    void HandleError(Ref<Error> error, DidComplete onComplete, std::string, bool isLogError) override {
        // The text is dropped, so both overloads leave the same record for a test to read.
        HandleError(std::move(error), std::move(onComplete), isLogError);
    }

    Ref<Error> shown;
    DidComplete confirm;
};

class StartupAuth : public PlayerFixture {
protected:
    // NewTask() hands the current player to Setup(), so one has to be started first.
    StartupAuth() { StartPlayer(); }

    Ref<StartupAuthTask> NewTask() {
        const auto task = Make<StartupAuthTask>(auth, *notifications, *settings, Shared<IAnalyticsController>(), *stats,
                                                *customizables, errors);
        task->Setup(Shared<IPlayerController>().current());
        return task;
    }

    HeldAuth auth;
    HeldErrorHandler errors;
    // None of these is asked for anything unless the answer is good.
    Ref<PushNotificationController> notifications = Make<PushNotificationController>();
    Ref<SettingsController> settings = Make<SettingsController>();
    Ref<GameStatController> stats = Make<GameStatController>();
    Ref<CustomizableObjectController> customizables = Make<CustomizableObjectController>();
};

TEST_F(StartupAuth, FailsOnAnErrorAndOnAnAnswerWithoutData) {
    const auto refused = Make<Error>("Tolvo.Calverin.Service", 3, "No profile");
    // Result() carries neither an error nor data, and must fail just as the refusal does.
    for (const Result& answer : {Result(refused), Result()}) {
        const Outcome outcome(NewTask());
        auth.answer(ResultOf<AuthResponseData>(answer));
        ASSERT_EQ(outcome.code(), ApplicationErrorCode::STARTUP_AUTH_FAILED);
        EXPECT_EQ(outcome.error()->description(), "Startup auth failed");
        EXPECT_EQ(outcome.error()->parentError(), answer.error());
    }
}

// A full disk, say, is for the player to mend, and a restart would not help.
TEST_F(StartupAuth, ShowsAFaultOfTheDeviceAndAsksAgainOnceTheMendIsConfirmed) {
    const auto full = Make<Error>(DeviceErrorCode::kDomain, DeviceErrorCode::NO_ROOM, "No room left in /data");
    // The device's fault is only the parent of the service's error, yet the handler is shown the
    // outer one.
    const auto refused = Make<Error>("Tolvo.Calverin.Service", 2, "Can't save", "", full);
    const Outcome outcome(NewTask());
    auth.answer(ResultOf<AuthResponseData>(Result(refused)));
    EXPECT_FALSE(outcome.isDone());
    ASSERT_EQ(errors.shown, refused);
    errors.confirm(Result());
    ASSERT_EQ(auth.asked, 2);
    // An answer without data to the second request ends the task, just as it would have ended the
    // first.
    auth.answer(ResultOf<AuthResponseData>(Result()));
    EXPECT_EQ(outcome.code(), ApplicationErrorCode::STARTUP_AUTH_FAILED);
}

TEST_F(StartupAuth, IgnoresAnAnswerAfterAnInterruption) {
    const int level = player().level();
    const auto task = NewTask();
    const Outcome outcome(task);
    task->Interrupt();
    AuthResponseData answer;
    // Five levels up, so that an answer applied after the interruption would show in the player's
    // level.
    answer.player.level = level + 5;
    auth.answer(ResultOf<AuthResponseData>::Success(answer));
    EXPECT_TRUE(ErrorExtension::IsTaskInterrupted(outcome.error()));
    EXPECT_EQ(player().level(), level);
}

}  // namespace
}  // namespace calverin

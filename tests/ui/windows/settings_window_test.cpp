// The settings window when the notification service fails to switch: the window says so and stays usable.
#include "app/options/options.h"
#include "app/options/options_controller.h"
#include "app/settings/settings_controller.h"
#include "economy/player/player_controller.h"
#include "game_harness/log_capture.h"
#include "game_harness/player_fixture.h"
#include "game_harness/settings_stand_in.h"
#include "game_harness/task_fixtures.h"
#include "game_harness/window_fixture.h"
#include "outward/social/facebook_controller.h"
#include "service/service_bindings.h"
#include "ui/framework/controls/ui_toggle.h"
#include "ui/windows/settings/settings_switches.h"
#include "ui/windows/settings/settings_task_factory.h"
#include "ui/windows/settings/show_settings_window_task.h"

namespace calverin {
namespace {

/// The service is off and the system allows it; each switch is a task that the test ends.
class NotificationsStandIn final : public INotificationSwitch {
public:
    bool IsNotificationsOn() const override { return false; }
    bool IsNotificationsAllowed() const override { return true; }
    // Ignores the wanted state and keeps every new task, so the list's size is the number of
    // requests made and its order is theirs. The caller and the list hold the same task, which
    // lets a test end it by hand.
    Ref<ITask> CreatePushNotificationSetEnabled(bool) override { return switches.emplace_back(Make<ScriptedTask>()); }

    std::vector<Ref<ScriptedTask>> switches;
};

class SettingsWindowTest : public WindowFixture {
protected:
    SettingsWindowTest() {
        BindService(container());
        SetupSQLiteController(container());
        AssembleEconomy(container(), calls);
        facebook->Setup();
        container()
            .BindTo<ISettingsController>(settings)
            .BindTo<INotificationSwitch>(notifications)
            .BindTo<ISocialLoginSwitch>(facebook);
        SignIn();
        window = MakeWindow<UISettingsWindow>("Prefabs/UI/Windows/Settings/SettingsWindow");
    }

    // The player's settings are fetched at the call, so a test can change them first and have the
    // window open on the new values.
    Outcome OpenSettings() {
        const Ref<IPlayerSettings> playerSettings = Shared<IPlayerController>().current()->settings();
        return Open(NewTask<ShowSettingsWindowTask>(window, settings, playerSettings));
    }
    // What the window shows, which may differ from what the player's settings or the service say.
    bool isRemindersSwitchOn() const { return window->settingsTabDisplay().notifyButtonDisplay()->isOn(); }

    LogCapture log;
    EconomyCalls calls;
    Ref<SettingsStandIn> settings = Make<SettingsStandIn>();
    Ref<NotificationsStandIn> notifications = Make<NotificationsStandIn>();
    Ref<FacebookController> facebook = Make<FacebookController>();
    Ref<UISettingsWindow> window;
};

// Makes two attempts in one opened window: the first fails and raises an alert over the settings,
// the second succeeds and is stored. The window's task has to stay unfinished until Close is
// tapped.
TEST_F(SettingsWindowTest, AFailedSwitchOfTheServiceIsShownAndTheWindowStaysUsable) {
    // Starts the reminders from off, so that the first tap asks to switch them on.
    Shared<IPlayerController>().current()->settings()->setNotifyEnabled(false);
    const Outcome shown = OpenSettings();
    Tap("Reminders");
    Step();
    ASSERT_EQ(notifications->switches.size(), 1u);
    // The request stays pending until this call, so the failure arrives at a moment the test
    // picks.
    notifications->switches[0]->Fail(Make<Error>("Tolvo.Calverin.PushNotification", 5, "Change failed", "Try again"));
    StepSeconds(1);
    SavePicture("settings-switch-failed");
    EXPECT_FALSE(shown.isDone());
    // The switch must go back to off, not stay where the tap put it.
    EXPECT_FALSE(isRemindersSwitchOn());
    // The settings window and the alert above it; the last in the list is the one opened last.
    ASSERT_EQ(windows().openedWindows().size(), 2u);
    EXPECT_EQ(windows().openedWindows().back()->window(), CalverinWindow::Alert);
    // A failed switch must leave nothing stored.
    EXPECT_EQ(settings->stored, std::vector<bool>{});
    Tap("Ok");
    Settle();
    ASSERT_EQ(windows().openedWindows().size(), 1u);

    Tap("Reminders");
    Step();
    // A second task shows that the failed one no longer blocks the switch.
    ASSERT_EQ(notifications->switches.size(), 2u);
    notifications->switches[1]->Succeed(true);
    Step();
    // Exactly one value in all, so the failed attempt has not been stored late either.
    EXPECT_EQ(settings->stored, std::vector<bool>{false});

    Tap("Close");
    Settle();
    EXPECT_TRUE(shown.succeeded());
    EXPECT_FALSE(windows().HasOpenedWindows());
}

/// A social login that has no account to observe.
class AccountlessLogin final : public ISocialLoginSwitch {
public:
    bool isLoggedIn() const override { return false; }
    Ref<ITask> CreateLogIn() override { return nullptr; }
    // The null that the settings tab has to refuse.
    Ref<IBindableModel> account() const override { return nullptr; }
    Ref<ITask> CreateLogOut() override { return nullptr; }
};

TEST_F(SettingsWindowTest, TheSettingsTabRefusesALoginWithoutItsFacebookInfo) {
    const auto login = Make<AccountlessLogin>();
    try {
        window->settingsTabDisplay().Setup(*settings->localSettings(),
                                           Shared<IPlayerController>().current()->settings(), *login, "1.0");
        // Reached only if Setup returns. An exception of another type is not caught here and fails
        // the test as well.
        ADD_FAILURE() << "a login without an account was taken";
    } catch (const ArgumentNullException& error) {
        // Setup takes several arguments, so the name proves that the missing account was the one
        // refused.
        EXPECT_EQ(error.paramName(), "facebookInfo");
    }
}

using CommunityIcons = WindowFixture;

TEST_F(CommunityIcons, AreLoadedForEachCommunityAndForNoneAtOnce) {
    // This fixture is the plain window one, so the factory has to be bound here.
    container().BindSingleton<ISettingsTaskFactory, SettingsTaskFactory>();
    auto& factory = Shared<ISettingsTaskFactory>();
    // The list must be present and empty; an absent list would be a different case.
    ASSERT_TRUE(options.communities && options.communities->empty());
    // No frame is stepped in between: with nothing to load, the task has to be finished as soon as
    // it starts.
    EXPECT_TRUE(Outcome(factory.CreateLoadCommunityIcons()).succeeded());

    options.communities = {{1, "community_facebook_title", "community_facebook", "https://example.org/club"}};
    // The new list reaches the options controller only through this call, so it comes before the
    // icons are requested and the community is read.
    ApplyOptions();
    EXPECT_TRUE(Await(factory.CreateLoadCommunityIcons()).succeeded());
    const Ref<ICommunity> community = Shared<IOptionsController>().options()->communities().at(0);
    // Stops the test here if there is no icon, since the next check reads through it.
    ASSERT_TRUE(community->iconRes());
    EXPECT_TRUE(community->iconRes()->IsLoaded());
}

}  // namespace
}  // namespace calverin

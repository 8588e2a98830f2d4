// The star design of the request for a rating, which the game binds but never opens.
#include "ui/windows/feedback/rate_app_window.h"
#include "economy/player/player_controller.h"
#include "game_harness/log_capture.h"
#include "game_harness/player_fixture.h"
#include "game_harness/settings_stand_in.h"
#include "game_harness/window_fixture.h"
#include "localization/lang.h"
#include "service/service_bindings.h"
#include "ui/framework/controls/ui_button.h"
#include "ui/framework/labels/ui_text.h"

namespace calverin {
namespace {

class RateAppWindowTest : public WindowFixture {
protected:
    explicit RateAppWindowTest(std::string language = "en") : WindowFixture({.language = std::move(language)}) {
        BindService(container());
        SetupSQLiteController(container());
        AssembleEconomy(container(), _economyCalls);
        container().BindTo<ISettingsController>(settings);
        SignIn();
        window = MakeWindow<UIRateAppWindow>("Prefabs/UI/Windows/RateApp/RateAppWindow");
    }

    // Runs after every test of this fixture and of those derived from it, so a logged error fails
    // a test whose own checks all pass.
    void TearDown() override { EXPECT_EQ(log.errors, std::vector<std::string>{}); }

    Outcome OpenStars() { return Open(NewTask<ShowRateAppWindowTask>(window)); }
    IPlayer& player() { return *Shared<IPlayerController>().current(); }

    // Index 0 is Star1. The lit image is looked up among inactive objects too, because an unlit
    // star is one whose image is switched off.
    std::vector<bool> lit() const {
        std::vector<bool> stars;
        for (int number = 1; number <= UIRateAppWindow::MAX_RATE; ++number) {
            stars.push_back(window->object()
                                .FindDescendant(Concat("Star", number))
                                ->FindDescendant("Lit", Inactive::Include)
                                ->isActiveSelf());
        }
        return stars;
    }
    std::string text() const { return window->object().FindDescendant("Text")->GetComponent<UIRichText>()->text(); }
    bool canConfirm() const { return window->okButton()->IsInteractable(); }

    LogCapture log;
    Ref<SettingsStandIn> settings = Make<SettingsStandIn>();
    Ref<UIRateAppWindow> window;

private:
    EconomyCalls _economyCalls;
};

TEST_F(RateAppWindowTest, TheFirstStarTappedIsTheRatingAndOnlyFiveLeadToTheStore) {
    const struct {
        int star;
        std::vector<bool> lit;
        const LocalizedString& text;
        int reviews;
    } cases[] = {
        {3, {true, true, true, false, false}, Lang::windowRateAppFeedback, 0},
        {5, {true, true, true, true, true}, Lang::windowRateAppExcellentFeedback, 1},
        {1, {true, false, false, false, false}, Lang::windowRateAppFeedback, 1},
    };
    for (const auto& [star, expectedLit, feedback, reviews] : cases) {
        const Outcome shown = OpenStars();
        SavePicture(Concat("rate-stars-", star, "-before"));
        // From the second round on the player already has a rating, yet the window must open with
        // all stars dark and nothing to confirm.
        EXPECT_EQ(lit(), std::vector<bool>(5, false));
        EXPECT_EQ(text(), Lang::windowRateAppText.ToString());
        EXPECT_FALSE(canConfirm());
        // Being shown is recorded on opening, before any star is tapped.
        EXPECT_TRUE(player().appRateShowed().isSet());

        Tap(Concat("Star", star));
        Step();
        // A second tap on a different star must change nothing: after 1 comes Star5, after 5 comes
        // Star1, and the rating stays 1 or 5.
        Tap(star == 5 ? "Star1" : "Star5");
        StepSeconds(0.6);
        SavePicture(Concat("rate-stars-", star));
        EXPECT_EQ(lit(), expectedLit) << star;
        EXPECT_EQ(text(), feedback.ToString());
        EXPECT_TRUE(canConfirm());
        // The rating is with the player before Ok is tapped; Ok only decides about the store.
        EXPECT_EQ(player().appRate(), star);

        Tap("Ok");
        Settle();
        EXPECT_TRUE(shown.succeeded());
        EXPECT_EQ(settings->reviews, reviews) << star;
    }
    // One event a round, so the ignored second tap must not report a rating of its own.
    EXPECT_EQ(analytics.events.size(), 3u);
    for (const std::string& event : analytics.events) {
        EXPECT_THAT(event, testing::StartsWith("RateApp stars="));
    }
}

TEST_F(RateAppWindowTest, TheCloseButtonRatesNothing) {
    const Outcome shown = OpenStars();
    Tap("Close");
    Settle();
    // Closing counts as a normal end of the task, so only the rating and the review count tell it
    // from a confirmed one.
    EXPECT_TRUE(shown.succeeded());
    EXPECT_EQ(player().appRate(), 0);
    EXPECT_EQ(settings->reviews, 0);
}

class RateAppWindowInRussian : public RateAppWindowTest {
protected:
    // The test framework creates fixtures without arguments, so another language needs a class of
    // its own.
    RateAppWindowInRussian() : RateAppWindowTest("ru") {}
};

TEST_F(RateAppWindowInRussian, ThanksInRussian) {
    const Outcome shown = OpenStars();
    SavePicture("rate-stars-ru-before");
    Tap("Star5");
    StepSeconds(0.6);
    SavePicture("rate-stars-ru");
    EXPECT_EQ(text(), Lang::windowRateAppExcellentFeedback.ToString());
    // The comparison with the language table would hold in any language; the literal proves that
    // the Russian text is the one shown.
    EXPECT_EQ(text(), "Превосходно! Расскажете об этом в магазине?");
    Tap("Ok");
    Settle();
    EXPECT_EQ(settings->reviews, 1);
}

}  // namespace
}  // namespace calverin

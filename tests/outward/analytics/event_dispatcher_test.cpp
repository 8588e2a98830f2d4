/*
 * Calls the analytics dispatcher's reports and compares, text for text, what reaches a recording
 * service. The fixture's `service` lists the events it receives in order and replies with
 * `answer`, while `log` keeps the warnings and errors written along the way. Arguments stand in
 * the expected texts sorted by name, not in the order of a call's parameters.
 */
#include "outward/analytics/event_dispatcher.h"

#include <gmock/gmock.h>

#include "game_harness/log_capture.h"
#include "game_harness/test_analytics.h"

namespace calverin {
namespace {

using testing::ElementsAre;

class AnalyticsEvents : public testing::Test {
protected:
    LogCapture log;
    TestAnalytics service;
    // Members are built in the order of their declaration, so `service` exists before the
    // dispatcher is looked up.
    IAnalyticsEventDispatcher& report = SAnalytics::dispatcher();
};

// 0.756 goes out as 75, cut rather than rounded to 76, and 5.25 as 5.2. A goal count of -1 leaves
// its goal out, while 0 is a real count and is sent. The purchase's empty last argument adds no
// field, and a login to no network adds no event.
TEST_F(AnalyticsEvents, ValuesAreSentInTheirAgreedForms) {
    report.MissionComplete(1, 2, 3);
    report.AndroidDevice("os", "9", HandheldDeviceType::Tablet, 5.25f);
    report.AndroidDevice("os", "9", HandheldDeviceType::Phone, 6);
    report.Performance(0.756f, DeviceByPerformanceType::LowEnd);
    report.GoalsLeft(3, 5, -1);
    report.GoalsLeft(3, 5, 0);
    report.ProductPurchase("p", PurchaseItemType::Booster, 90, CurrencyType::Coins, "c", 3, "");
    report.PlayerItemSpend(PlayerItemType::Star, ItemSpendContext::Apply, 2, 7, 1, 0, "star", "t");
    report.SocialLogin(SocialNetwork::None);

    EXPECT_THAT(
        service.events,
        ElementsAre("MissionComplete chapter=2 missionNum=3 season=1",
                    "AndroidDevice androidVersion='9' deviceType='Tablet' os='os' screenSize='5.2'",
                    "AndroidDevice androidVersion='9' deviceType='Phone' os='os' screenSize='6'",
                    "Performance deviceType='LowEnd' value=75", "GoalsLeft level000003_goal1=5",
                    "GoalsLeft level000003_goal1=5 level000003_goal2=0",
                    "ProductPurchase count=3 currencyType='Coins' currencyUid='c' price=90 type='Booster' uid='p'",
                    "item_spent amount=2 chapter=0 context='Apply' currency='soft' item_id='star' "
                    "item_type='Star' level='7' season=1 transaction_id='t'"));
    EXPECT_THROW(report.PlayerItemAcquire(PlayerItemType::Coin, ItemAcquireContext::Prize, 1, 1, 1, 1, "", "t"),
                 ArgumentException);
}

// Completing a level adds a passability of 1, failing it adds 0, even when the app was closed. A
// cancelled level goes out as `level_fail` with 0 moves and adds no passability.
TEST_F(AnalyticsEvents, ALevelThatWasPlayedAlsoReportsItsPassability) {
    report.LevelStart(7, {BoosterType::Rainbow});
    report.LevelComplete(7, 4);
    report.LevelFail(7, FinishGameReason::CloseApp, 2);
    report.LevelCancel(7);

    EXPECT_THAT(service.events,
                ElementsAre("level_start Rainbow=True level_index=7", "level_complete level_index=7 moves=4",
                            "LevelPassability level000007=1", "level_quit level_index=7 moves=2 reason='CloseApp'",
                            "LevelPassability level000007=0", "level_fail level_index=7 moves=0 reason='NotPlayed'"));
}

// Twenty-five rounds run past both caps, 10 and 20, so 125 calls leave 30 events.
TEST_F(AnalyticsEvents, ChattyEventsAreCappedOrOptional) {
    for (int i = 0; i < 25; ++i) {
        report.DialogLine(1, false);
        report.InteractiveObjectAction(1, 1, "hall", "lamp", false);
        report.WindowOpen(CalverinWindow::Bank);
        report.WarningOccur();
        report.BundlesLoaded("assets", 1);
    }
    EXPECT_EQ(service.events.size(), 10u + 20u);

    // This second dispatcher writes to the same `service`, so its event is the last entry there.
    Make<EngineAnalyticsEventDispatcher>(service, OptionalAnalyticsEvents{.windowOpen = true})
        ->WindowOpen(CalverinWindow::Bank);
    EXPECT_EQ(service.events.back(), "screen_visit screen='Bank'");
}

TEST_F(AnalyticsEvents, TooManyRequestsSilenceAllButTheFirstTutorials) {
    report.VideoPlay("intro");
    report.VideoPlay("intro");
    service.answer = AnalyticsResult::TooManyRequests;
    // The refused call is counted too: two of VideoPlay and this one make the sum of 3. The tally
    // names it LevelFail, after the event that a cancel sends.
    report.LevelCancel(1);
    EXPECT_THAT(log.errors, ElementsAre("Disable analytics because of TooManyRequests. Most sent events: "
                                        "VideoPlay - 2, LevelFail - 1. Sum: 3."));
    EXPECT_THAT(log.warnings, ElementsAre("Too many requests for save analytics (call LevelFail)"));

    // The service accepts again, yet the dispatcher stays silent, so one refusal outlasts the next
    // good answers.
    service.answer = AnalyticsResult::Ok;
    service.events.clear();
    report.Session(2);
    report.LevelComplete(1, 1);
    report.TutorialStart("Glass");
    report.TutorialStep("Match3", 1);
    EXPECT_THAT(service.events, ElementsAre("tutorial_step step_index=1 tutorial_id='Match3'"));
}

// The third offer repeats the first pair of goods and currency and sends nothing, though its
// direct neighbour differs. The fourth shares only its goods with the first, so it is sent.
TEST_F(AnalyticsEvents, AStoreOpeningReportsEachChangeOfGoodsOrCurrency) {
    const StoreOffer products[] = {{PurchaseItemType::CoinPack, CurrencyType::Real},
                                   {PurchaseItemType::Booster, CurrencyType::Coins},
                                   {PurchaseItemType::CoinPack, CurrencyType::Real},
                                   {PurchaseItemType::CoinPack, CurrencyType::Coins}};
    ReportStoreOpen(SAnalytics::economy(), products);
    EXPECT_THAT(service.events, ElementsAre("store_opened itemType='CoinPack' store='premium'",
                                            "store_opened itemType='Booster' store='soft'",
                                            "store_opened itemType='CoinPack' store='soft'"));
}

// A second dispatcher is refused with a logged error, not an exception; after a reset, access
// throws.
TEST_F(AnalyticsEvents, TheAccessPointHoldsOneDispatcher) {
    SAnalytics::SetEventDispatcher(Make<EngineAnalyticsEventDispatcher>(service));
    EXPECT_THAT(log.errors, ElementsAre("SAnalytics._dispatcher already set"));
    SAnalytics::ResetEventDispatcher();
    EXPECT_THROW(SAnalytics::app(), InvalidOperationException);
}

}  // namespace
}  // namespace calverin

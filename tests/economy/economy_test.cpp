#include "game_harness/player_fixture.h"

#include "app/model/application.h"
#include "economy/lives/lives_controller.h"
#include "economy/prizes/prize_controller.h"
#include "economy/products/product_storage_controller.h"
#include "economy/products/purchase_item.h"
#include "economy/purchase/purchase_controller.h"
#include "economy/store/purchase_service.h"
#include "ui/framework/controller/ui_controller_impl.h"

namespace calverin {
namespace {

using testing::ElementsAre;

class Economy : public PlayerFixture {
protected:
    void SetUp() override { StartPlayer(); }

    void RestartAfter(TimeSpan pause = {}) {
        Kill();
        JumpClock(pause);
        StartPlayer();
    }

    void Pass(int seconds) {
        JumpClock(TimeSpan::FromSeconds(seconds));
        Step();
    }

    void Buy(const std::string& uid, int frames = 20) {
        const Result loaded = Await(Outcome(Shared<IProductStorageController>().CreateLoadProduct(uid)));
        Shared<IPurchaseController>().Purchase(loaded.data().As<Ref<IProduct>>());
        Step(frames);
    }

    void ExpectCoins(int coins) {
        EXPECT_EQ(player().cash(), coins);
        EXPECT_EQ(save().player().cash, coins);
    }
};

TEST(Prices, ADiscountIsRoundedToWholeSteps) {
    const struct {
        std::uint32_t initial;
        double multiplier;
        std::uint32_t step, expected;
    } cases[] = {{5, 0.5, 1, 2},          {5, 0.5, 2, 3},       {7, 0.5, 1, 4},       {1000, 0.37, 100, 400},
                 {1000, 1.23, 100, 1200}, {1000, 0.5, 0, 1000}, {1000, -1, 100, 1000}};
    for (const auto& [initial, multiplier, step, expected] : cases) {
        const auto price = Make<Price>(PriceData{initial, step, CurrencyData::coins(), ""});
        price->setMultiplier(multiplier);
        EXPECT_EQ(price->value(), expected) << initial << " x " << multiplier;
    }
}

TEST_F(Economy, LivesFollowTheClock) {
    Shared<ILivesController>().SpendLives(5, ItemSpendContext::LevelFailed);
    Pass(700);
    EXPECT_EQ(lives().count(), 2);
    EXPECT_NEAR(lives().restoreTimer()->valueSeconds(), 200, 1);
    Pass(100'000);
    EXPECT_EQ(lives().count(), 5);
    EXPECT_FALSE(lives().isRestoring());

    lives().Update({0, now() - TimeSpan::FromMilliseconds(5), {}});
    EXPECT_EQ(lives().count(), 1) << "a life that has just come due";
    EXPECT_TRUE(lives().isRestoring());
}

TEST_F(Economy, UnlimitedLivesAddUpAndSurviveARestart) {
    Buy("calverin.lives.unlimited");
    Buy("calverin.lives.unlimited");
    EXPECT_NEAR(lives().unlimitedTimer()->valueSeconds(), 48 * 3600, 2);
    RestartAfter(TimeSpan::FromHours(47));
    Shared<ILivesController>().SpendLives(1, ItemSpendContext::LevelFailed);
    EXPECT_EQ(lives().count(), 5);
    Pass(3605);
    EXPECT_FALSE(lives().isUnlimited());
}

TEST_F(Economy, CoinsBuyBoostersAndTheBankIsOfferedWhenTheyAreShort) {
    Buy("calverin.booster.bombs");
    Buy("calverin.booster.bombs");
    ExpectCoins(100);
    EXPECT_EQ(player().inventory()->GetBooster(BoosterType::Bombs)->count(), 3);
    EXPECT_TRUE(player().inventory()->IsBoosterSelected(BoosterType::Bombs));
    EXPECT_THAT(calls.windows, ElementsAre("Bank"));
    EXPECT_TRUE(calls.errors.empty());
}

TEST_F(Economy, AStorePurchaseIsGrantedOnceWhereverTheKillFalls) {
    for (int frames = 1; frames <= 6; ++frames) {
        Buy("calverin.coins.pack_1", frames);
        RestartAfter();
        Step(20);
        ExpectCoins(1000 + 1000 * frames);
    }
}

TEST_F(Economy, ARefusedCheckoutIsShownFailsThoseWaitingAndIsGrantedAtTheNextStart) {
    connection().database().setWriteHook([] { throw IoException("The disk is full"); });
    Outcome requests[5];
    for (const Outcome& request : requests) {
        Shared<IPurchaseService>().PurchaseProduct("calverin.coins.pack_1", request.callback());
    }
    EXPECT_EQ(requests[4].code(), InAppErrorCode::PURCHASE_FAILED) << "the queue is full";
    Step(20);
    EXPECT_EQ(calls.errors.size(), 1U);
    EXPECT_EQ(requests[3].code(), InAppErrorCode::PURCHASE_FAILED);
    ExpectCoins(1000);

    RestartAfter();
    Step(20);
    ExpectCoins(2000);
}

class ReturningApplication final : public Model, public IApplication {
    const Managers& managers() const override { throw NotImplementedException(); }
    const ServiceEndPoints& services() const override { throw NotImplementedException(); }
    ApplicationRunType runType() const override { return ApplicationRunType::Return; }
    void setRunType(ApplicationRunType) override {}
    int sessionNum() const override { return 2; }
    void setSessionNum(int) override {}
};

TEST_F(Economy, TheDailyBonusKeepsInStepWithTheSave) {
    const struct {
        int daysLater, day;
        bool isShown;
    } visits[] = {{0, 1, true}, {0, 1, false}, {1, 2, true}, {-5, 2, false}, {6, 3, true},
                  {1, 4, true}, {1, 5, true},  {1, 1, true}, {1, 2, true},   {3, 1, true}};
    for (const auto& [daysLater, day, isShown] : visits) {
        RestartAfter(TimeSpan::FromDays(daysLater));
        container().BindSingleton<IUIController, UIController>();
        calls.windows.clear();
        EXPECT_FALSE(
            Await(Outcome(Shared<IPrizeController>().CreateTryShowDailyBonus(Make<ReturningApplication>()))).error());
        EXPECT_EQ(calls.windows.size(), isShown ? 1U : 0U);
        EXPECT_EQ(player().dailyBonusReceivedDay(), day);
        EXPECT_EQ(save().player().dailyBonusReceivedDay, day);
        EXPECT_EQ(player().cash(), save().player().cash);
    }
}

}  // namespace

}  // namespace calverin

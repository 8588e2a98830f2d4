/*
 * Drives a running game through its economy and checks that what the player sees agrees with what
 * the save holds. The fixture starts a player, and tests then buy, move the clock, make writes
 * fail or kill the game, stepping frames so that pending work can go on. Many checks are made
 * twice, on the model and on the save, and often again after a restart, since a restart has just
 * the save to go by. A derived fixture adds speed-up products with a checkout that counts
 * deliveries.
 */
#include "game_harness/player_fixture.h"

#include <numeric>
#include <set>

#include "app/model/application.h"
#include "app/settings/notify_enabled_record.h"
#include "core/feature/common_task_factory.h"
#include "economy/lives/lives_controller.h"
#include "economy/player/player_controller.h"
#include "economy/player/player_controller_impl.h"
#include "economy/prizes/prize_controller.h"
#include "economy/products/product_base.h"
#include "economy/products/product_storage_controller.h"
#include "economy/products/purchase_item.h"
#include "economy/purchase/purchase_controller.h"
#include "economy/store/purchase_service.h"
#include "platform/services/local/local_services.h"
#include "ui/framework/controller/ui_controller_impl.h"

namespace calverin {
namespace {

using testing::ElementsAre;

class Economy : public PlayerFixture {
protected:
    void SetUp() override { StartPlayer(); }

    // The clock moves while no game is running, so the new start meets the whole jump at once.
    // Without an argument this is a plain kill and restart.
    void RestartAfter(TimeSpan pause = {}) {
        Kill();
        JumpClock(pause);
        StartPlayer();
    }

    /// Real time goes by: a move of the device's clock counts only once the save holds it.
    void Pass(int seconds) {
        PassRealTime(TimeSpan::FromSeconds(seconds));
        Step();
    }

    // Waits for the product to load but not for the purchase, which only gets the given number of
    // frames. A small number therefore leaves the purchase part-way, which the kill test relies
    // on.
    void Buy(const std::string& uid, int frames = 20) {
        const Result loaded = Await(Outcome(Shared<IProductStorageController>().CreateLoadProduct(uid)));
        Shared<IPurchaseController>().Purchase(loaded.data().As<Ref<IProduct>>());
        Step(frames);
    }

    void ExpectCoins(int coins) {
        // A change that reached just the model or just the save fails one of the two.
        EXPECT_EQ(player().cash(), coins);
        EXPECT_EQ(save().player().cash, coins);
    }
};

TEST(Prices, ADiscountIsRoundedToWholeSteps) {
    // Steps are counted from the initial price, not from zero: 5 halved with a step of 2 gives 3,
    // an odd number. 1000 x 0.37 is 370 and becomes 400. With a step of 1, a half goes to the even
    // number, 2.5 to 2 and 3.5 to 4. A step of 0 or a negative multiplier leaves the initial
    // price.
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
    // A life takes 300 s, so 700 s after the five were spent two are back and 100 s of the third
    // have gone, leaving 200.
    Pass(700);
    EXPECT_EQ(lives().count(), 2);
    EXPECT_NEAR(lives().restoreTimer()->valueSeconds(), 200, 1);
    Pass(100'000);
    EXPECT_EQ(lives().count(), 5);
    EXPECT_FALSE(lives().isRestoring());

    // No lives, with the next one due 5 ms ago: the update must grant it at once and go on to time
    // the following one.
    lives().Update({0, now() - TimeSpan::FromMilliseconds(5), {}});
    EXPECT_EQ(lives().count(), 1) << "a life that has just come due";
    EXPECT_TRUE(lives().isRestoring());
}

TEST_F(Economy, LivesAgreeWithTheSaveWhicheverWayTheClockJumps) {
    // Stands for "no timer" in the table and in what is seen, and for "no unlimited lives" in the
    // starting save.
    constexpr int kNone = -1;
    // Lives come back every 300 s up to 5. Each case starts from the save, jumps the clock in the running game, lets
    // real time pass, then restarts, which must find in the save what the model showed. The game's clock never runs
    // back: through a clock set back the next life comes after the time that it had left, in real time, and a clock
    // put forward takes it on only past where the game's clock had got to.
    const struct {
        // The due and unlimited times count from the start of the case. With 1 life due in 100 s,
        // a jump of 500 s passes the marks at 100 and 400, giving 3 lives, and the next mark at
        // 700 is 200 s off.
        int lives, dueInSeconds, unlimitedForSeconds;
        // Each jump counts from where the one before left the clock. Back 3600 and forward 3702
        // ends 102 s past the start, so the life due at 100 has come and the next is 298 s off.
        // Back 3600 and forward 200 is still behind the start and changes nothing.
        std::vector<int> jumps;
        // These seconds pass after the last jump. With the clock an hour back, 101 of them still
        // use up the 100 s that were left, so one life comes and the next is 299 s off.
        int realSeconds, expectedLives, nextLifeInSeconds;
        bool isUnlimited;
    } cases[] = {
        {2, 100, kNone, {1000}, 0, 5, kNone, false},
        {1, 100, kNone, {500}, 0, 3, 200, false},
        {0, 100, kNone, {98}, 0, 0, 2, false},
        {1, 100, kNone, {-3600}, 0, 1, 100, false},
        {1, 100, kNone, {-3600}, 101, 2, 299, false},
        {0, 300, kNone, {-86400}, 0, 0, 300, false},
        {0, 300, kNone, {-366 * 86400}, 0, 0, 300, false},
        {1, 100, kNone, {-3600, 200}, 0, 1, 100, false},
        {1, 100, kNone, {-3600, 3600 + 102}, 0, 2, 298, false},
        {1, 100, kNone, {-150, 50}, 0, 1, 100, false},
        {0, 300, kNone, {-86400, 86400}, 0, 0, 300, false},
        {0, 300, kNone, {-600, 600, -600, 600, -600, 600}, 0, 0, 300, false},
        {5, 0, 600, {598}, 0, 5, kNone, true},
        {5, 0, 600, {602}, 0, 5, kNone, false},
        {5, 0, 600, {-86400}, 0, 5, kNone, true},
        {5, 0, 600, {-86400}, 602, 5, kNone, false},
        {5, 0, 600, {-86400, 86400 + 602}, 0, 5, kNone, false},
        {5, 0, 600, {-86400, 602}, 0, 5, kNone, true},
        {5, 0, 600, {602, -86400}, 0, 5, kNone, false},
    };
    // Gives the same three values before and after the restart, so that they can be compared. With
    // full lives there is no restore timer, and kNone takes its place.
    const auto seen = [&] {
        const Ref<ITimer>& restore = lives().restoreTimer();
        return std::tuple(lives().count(), restore ? restore->valueSeconds() : kNone, lives().isUnlimited());
    };
    for (const auto& given : cases) {
        // Undoes the jumps of the case before, which would otherwise shift this one's start.
        PutClockRight();
        const DateTime start = *DateTime::Parse(now().ToString());
        EditPlayer([&](PlayerData& player) {
            player.lives = given.lives;
            player.livesRestore = start + TimeSpan::FromSeconds(given.dueInSeconds);
            // A default DateTime in the save means that no unlimited time was given.
            player.infLives = given.unlimitedForSeconds == kNone
                                  ? DateTime()
                                  : start + TimeSpan::FromSeconds(given.unlimitedForSeconds);
        });
        // The edit went to the save, so the game has to start again to take it up.
        RestartAfter();
        for (const int jump : given.jumps) {
            JumpClock(TimeSpan::FromSeconds(jump));
            // A frame after each jump lets the game see every position of the clock. Forward 602
            // and back 86400 must end the unlimited time at the first jump; without the frame the
            // game would see only the net move back.
            Step();
        }
        PassRealTime(TimeSpan::FromSeconds(given.realSeconds));
        Step();
        const auto [count, nextLife, isUnlimited] = seen();
        const std::string name =
            Concat(given.lives, " lives, jumps ", Join(given.jumps, ", "), ", ", given.realSeconds, " s on");
        EXPECT_EQ(count, given.expectedLives) << name;
        EXPECT_EQ(isUnlimited, given.isUnlimited) << name;
        EXPECT_NEAR(nextLife, given.nextLifeInSeconds, 1) << name;

        RestartAfter();
        const auto [countAfter, nextLifeAfter, isUnlimitedAfter] = seen();
        // The count is held against what the model showed before the restart, and the timer
        // against the table, within a second.
        EXPECT_EQ(countAfter, count) << name << ", restarted";
        EXPECT_NEAR(nextLifeAfter, given.nextLifeInSeconds, 1) << name << ", restarted";
        EXPECT_EQ(isUnlimitedAfter, isUnlimited) << name << ", restarted";
        EXPECT_EQ(save().player().lives, count) << name << ", saved";
    }
}

TEST_F(Economy, UnlimitedLivesAddUpAndSurviveARestart) {
    Buy("calverin.lives.unlimited");
    Buy("calverin.lives.unlimited");
    EXPECT_NEAR(lives().unlimitedTimer()->valueSeconds(), 48 * 3600, 2);
    // Two purchases of 24 hours add up to 48, so 47 hours later one is left. The life spent in it
    // costs nothing, and 3605 s then run past its end.
    RestartAfter(TimeSpan::FromHours(47));
    Shared<ILivesController>().SpendLives(1, ItemSpendContext::LevelFailed);
    EXPECT_EQ(lives().count(), 5);
    Pass(3605);
    EXPECT_FALSE(lives().isUnlimited());
}

TEST_F(Economy, CoinsBuyBoostersAndTheBankIsOfferedWhenTheyAreShort) {
    // The first pack takes 900 of the 1000 coins and gives 3 bombs. The second finds 100 coins, so
    // the bank opens and neither coins nor bombs change.
    Buy("calverin.booster.bombs");
    Buy("calverin.booster.bombs");
    ExpectCoins(100);
    EXPECT_EQ(player().inventory()->GetBooster(BoosterType::Bombs)->count(), 3);
    EXPECT_TRUE(player().inventory()->IsBoosterSelected(BoosterType::Bombs));
    EXPECT_THAT(calls.windows, ElementsAre("Bank"));
    EXPECT_TRUE(calls.errors.empty());
}

TEST_F(Economy, ASecondTapOnAProductBeingBoughtBuysNothingMore) {
    // From 5000 coins and 2 lives, one purchase of each, tapped twice before the shop or the store has answered. The
    // refill is the one that costs most: paid twice, it gives once.
    const struct {
        // The numbers are those after a single purchase. Starting from 5000 coins, the refill
        // costs 1000 and the bombs 900, while the coin pack adds 1000 and unlimited lives leave
        // the coins alone. A purchase counted twice would show, for example, 3000 coins in place
        // of 4000.
        std::string uid;
        int coins, bombs, unlimitedHours;
    } cases[] = {{"calverin.lives.restore", 4000, 1, 0},
                 {"calverin.booster.bombs", 4100, 4, 0},
                 {"calverin.coins.pack_1", 6000, 1, 0},
                 {"calverin.lives.unlimited", 5000, 1, 24}};
    for (const auto& given : cases) {
        EditPlayer([&](PlayerData& stored) {
            stored.cash = 5000;
            stored.lives = 2;
            stored.livesRestore = now();
            stored.infLives = {};
        });
        // Starts from one bomb, so the pack of 3 must end at 4.
        connection().SaveInventoryItemData({InventoryItemType::Booster, ToNumber(BoosterType::Bombs), 1});
        RestartAfter();
        const Result loaded = Await(Outcome(Shared<IProductStorageController>().CreateLoadProduct(given.uid)));
        const auto product = loaded.data().As<Ref<IProduct>>();
        Shared<IPurchaseController>().Purchase(product);
        Shared<IPurchaseController>().Purchase(product);
        Step(20);
        ExpectCoins(given.coins);
        EXPECT_EQ(player().inventory()->GetBooster(BoosterType::Bombs)->count(), given.bombs) << given.uid;
        // The count is compared with the save and not with a number from the table, because a life
        // was due at the very start of the case.
        EXPECT_EQ(lives().count(), save().player().lives) << given.uid;
        const Ref<ITimer>& unlimited = lives().unlimitedTimer();
        EXPECT_NEAR(unlimited ? unlimited->valueSeconds() : 0, given.unlimitedHours * 3600, 2) << given.uid;
        EXPECT_TRUE(calls.errors.empty()) << given.uid;

        // Once it has ended, the product may be bought again.
        if (given.uid == "calverin.booster.bombs") {
            // Another 900 coins go, from 4100 to 3200, which shows that the hold on a product
            // lasts no longer than its purchase.
            Shared<IPurchaseController>().Purchase(product);
            Step(20);
            ExpectCoins(given.coins - 900);
        }
    }
}

TEST_F(Economy, AStorePurchaseIsGrantedOnceWhereverTheKillFalls) {
    // The kill falls one frame later each time round. The same player goes on through the loop, so
    // the total must grow by 1000 a round, from 2000 to 7000; a purchase that was lost or granted
    // twice would put it off by 1000.
    for (int frames = 1; frames <= 6; ++frames) {
        Buy("calverin.coins.pack_1", frames);
        RestartAfter();
        Step(20);
        ExpectCoins(1000 + 1000 * frames);
    }
}

TEST_F(Economy, ARefusedCheckoutIsShownFailsThoseWaitingAndIsGrantedAtTheNextStart) {
    // From here on every write to the save throws, so the store can sell the pack but its checkout
    // cannot record it.
    connection().database().setWriteHook([] { throw IoException("The disk is full"); });
    Outcome requests[5];
    for (const Outcome& request : requests) {
        Shared<IPurchaseService>().PurchaseProduct("calverin.coins.pack_1", request.callback());
    }
    // Checked before any frame has run: the fifth request is turned down at once, while the four
    // before it are taken. The fourth then fails in its turn, when the checkout is refused.
    EXPECT_EQ(requests[4].code(), InAppErrorCode::PURCHASE_FAILED) << "the queue is full";
    Step(20);
    EXPECT_EQ(calls.errors.size(), 1U);
    EXPECT_EQ(requests[3].code(), InAppErrorCode::PURCHASE_FAILED);
    ExpectCoins(1000);

    RestartAfter();
    Step(20);
    // Just the one purchase that the store had made is granted, 1000 to 2000; the requests that
    // failed while waiting add nothing.
    ExpectCoins(2000);
}

TEST_F(Economy, RequestsForOneProductGoToTheStoreOneAfterAnother) {
    LocalService& store = engine().Get<LocalServices>().ByName("store");
    // The store refuses for one frame, long enough to end the first request alone. If all three
    // had gone out together, the other two would have been refused with it; instead they meet a
    // store that answers again and bring 2 x 1000 coins.
    store.setMode(ServiceMode::Refuse);
    Outcome requests[3];
    for (const Outcome& request : requests) {
        Shared<IPurchaseService>().PurchaseProduct("calverin.coins.pack_1", request.callback());
    }
    Step();
    EXPECT_EQ(requests[0].code(), TaskErrorCode::USER_CANCELLED);
    store.setMode(ServiceMode::Answer);
    Step(20);
    EXPECT_TRUE(requests[1].succeeded() && requests[2].succeeded());
    ExpectCoins(3000);

    // A set of transactions, so that one confirmed more than once counts once, and two purchases
    // sharing a transaction would be noticed.
    std::set<std::string> confirmed;
    for (const Json& record : store.journal().Read()) {
        if (record["event"].StringOr("") == "confirmed") {
            confirmed.insert(record["transaction"].AsString());
        }
    }
    EXPECT_EQ(confirmed.size(), 2U) << "each purchase confirmed, after the one before it";
}

/// A mission action whose timer the test ends.
class TimedAction final : public virtual Object, public IProductTarget {
public:
    std::string targetUid() const override { return "1:0"; }
    void SetProduct(const Ref<IProduct>&) override {}
    // Turns false as soon as the test sets hasEnded, which is how a purchase can learn that its
    // timer is over.
    bool isProductNeeded() const override { return !hasEnded; }

    bool hasEnded = false;
};

class SpeedUpProduct final : public Product, public IProductWithTarget {
public:
    SpeedUpProduct(Ref<IPurchaseItem> item, const Ref<IProductTarget>& action)
        : Product(std::move(item)), _action(action) {}

    Ref<IProductTarget> GetTarget() const override { return _action.Lock(); }

private:
    // Held weakly, so that a product does not keep its action alive.
    Weak<IProductTarget> _action;
};

/// What the investigation adds to the economy: the speed-up products, and their checkout, which counts them.
class SpeedUps final : public virtual Object,
                       public ISpeedUpProductFactory,
                       public IPurchaseCheckout<IProductWithTarget> {
public:
    explicit SpeedUps(ICommonTaskFactory& tasks) : _tasks(tasks) {}

    Ref<IProductWithTarget> CreateSpeedUpActionTimerProduct(Ref<IPurchaseItem> item,
                                                            const Ref<IProductTarget>& action) override {
        return Make<SpeedUpProduct>(std::move(item), action);
    }
    Ref<ITask> CreatePurchaseCheckout(Ref<IProductWithTarget>, const std::string&) override {
        // The count goes up when the task runs, not when it is created, so it shows deliveries
        // made and not just prepared. The task holds a bare pointer to this object, which the
        // fixture's Ref keeps alive.
        return _tasks.CreateCall([this] { ++delivered; });
    }

    int delivered = 0;

private:
    ICommonTaskFactory& _tasks;
};

class SpeedUpPurchases : public Economy {
protected:
    void SetUp() override {
        Economy::SetUp();
        EditPlayer([](PlayerData& stored) { stored.cash = 500; });
        // The 500 coins reach the model through this restart. The factory and the checkout are
        // registered after it, so that they belong to the game that the tests use.
        Kill();
        StartPlayer();
        speedUps = Make<SpeedUps>(Shared<ICommonTaskFactory>());
        container().BindTo<ISpeedUpProductFactory>(speedUps);
        Shared<IPurchaseController>().RegisterCheckout<IProductWithTarget>(PurchaseItemType::SpeedUpAction, *speedUps);
    }

    Ref<IProductWithTarget> SpeedUpOf(const Ref<IProductTarget>& action) {
        const Result loaded = Await(Outcome(Shared<IProductStorageController>().CreateLoadProductsWithTargets(
            PurchaseItemType::SpeedUpAction, {action})));
        // One target was asked for, so one product is taken; an empty answer throws here.
        return loaded.data().As<std::vector<Ref<IProductWithTarget>>>().at(0);
    }

    Ref<SpeedUps> speedUps;
};

TEST_F(SpeedUpPurchases, ATimerThatEndsWhileThePlayerBuysCoinsCostsNothing) {
    const auto action = Make<TimedAction>();
    const Ref<IProductWithTarget> speedUp = SpeedUpOf(action);
    EXPECT_EQ(SpeedUpOf(action), speedUp) << "one product a target";
    // The speed-up costs 1000 and the player has 500, so the bank opens. While it is open the
    // timer ends and 1000 coins arrive.
    calls.whileOpen = [&](const std::string&) {
        action->hasEnded = true;
        Shared<IPlayerController>().AddCoins(1000, ItemAcquireContext::Purchased);
    };
    Shared<IPurchaseController>().Purchase(speedUp);
    Step(20);
    EXPECT_THAT(calls.windows, ElementsAre("Bank"));
    EXPECT_EQ(player().cash(), 1500);
    // AddCoins has changed the model alone, so the save still reads 500. Paying for the speed-up
    // would have taken 1000 from the 1500 in the model.
    EXPECT_EQ(save().player().cash, 500) << "nothing paid";

    // Now 1500 coins would cover the price, so what stops this purchase is the ended timer and not
    // a lack of money.
    Shared<IPurchaseController>().Purchase(speedUp);
    Step(20);
    EXPECT_EQ(calls.windows.size(), 1U) << "an ended timer is not offered";
    EXPECT_EQ(player().cash(), 1500);
    EXPECT_EQ(speedUps->delivered, 0);
    EXPECT_TRUE(calls.errors.empty());
}

TEST_F(SpeedUpPurchases, TheDiscountSentIsChargedAndTheCatalogueKeepsItsPrice) {
    const Ref<IProductWithTarget> speedUp = SpeedUpOf(Make<TimedAction>());
    // 1000 x 0.4 is 400, which leaves 100 of the 500 coins. Had the later 0.3 been charged, 200
    // would be left.
    speedUp->purchaseItem()->price()->setMultiplier(0.4);
    Shared<IPurchaseController>().Purchase(speedUp);
    // The timer moves on while the shop answers.
    speedUp->purchaseItem()->price()->setMultiplier(0.3);
    Step(20);
    ExpectCoins(100);
    EXPECT_EQ(speedUps->delivered, 1);
    // A product for another action starts at the full 1000, so the multiplier must stay with the
    // product it was set on.
    EXPECT_EQ(SpeedUpOf(Make<TimedAction>())->purchaseItem()->price()->value(), 1000U) << "a later timer's price";
}

// Has just enough of an application to say how it was started. The managers and services throw, so
// code that came to need them would fail the test and not run on made-up values.
class RunningApplication final : public Model, public IApplication {
public:
    explicit RunningApplication(ApplicationRunType runType) : _runType(runType) {}

    const Managers& managers() const override { throw NotImplementedException(); }
    const ServiceEndPoints& services() const override { throw NotImplementedException(); }
    ApplicationRunType runType() const override { return _runType; }
    void setRunType(ApplicationRunType) override {}
    int sessionNum() const override { return 2; }
    void setSessionNum(int) override {}

private:
    ApplicationRunType _runType;
};

TEST_F(Economy, ThePlayersNotifySwitchChangesOnlyOnceTheSaveHasIt) {
    INotifyEnabledRecord& record = Shared<INotifyEnabledRecord>();
    EXPECT_FALSE(Ask(record, &INotifyEnabledRecord::SaveNotifyEnabled, true).error());
    EXPECT_TRUE(player().settings()->notifyEnabled());
    EXPECT_TRUE(save().player().notifyEnabled);

    // With writes failing, switching off must report an error and leave both the model and the
    // save switched on.
    connection().database().setWriteHook([] { throw IoException("The disk is full"); });
    EXPECT_TRUE(Ask(record, &INotifyEnabledRecord::SaveNotifyEnabled, false).error());
    EXPECT_TRUE(player().settings()->notifyEnabled());
    EXPECT_TRUE(save().player().notifyEnabled);
}

TEST_F(Economy, TheAssistantsNameIsReadAsTheNamingWindowWouldHaveTakenItAndTheSaveKeepsWhatItHolds) {
    // 24 letters in 48 bytes. It is accepted, like 24 of W, while 25 of W are not, so the length
    // counts letters and not bytes.
    std::string cyrillic;
    for (int letter = 0; letter < 24; ++letter) {
        cyrillic += "\xD0\x96";  // Zhe: two bytes, one letter
    }
    const struct {
        std::string stored;
        std::string read;
    } cases[] = {
        {"Mimi", "Mimi"},
        {"  Mimi Vole  ", "Mimi Vole"},
        {"Mimi\xE2\x80\x8F", "Mimi\xE2\x80\x8F"},  // a right-to-left mark can be typed
        {std::string(24, 'W'), std::string(24, 'W')},
        {cyrillic, cyrillic},
        {"", ""},
        {"Al", ""},
        {std::string(25, 'W'), ""},
        {std::string(10 << 20, 'x'), ""},
        {"Mimi\n[INFO] forged", ""},
        {"Mimi\x1b[31m", ""},
        {"Mimi\xC2\x9B", ""},  // a control of C1
        {"Mim\xFF", ""},
        {"Mim\xC0\xA9", ""},  // an overlong encoding
    };
    for (const auto& [stored, read] : cases) {
        Kill();
        // Written while the game is down, so the name does not pass through the naming window and
        // is first judged when the player is loaded.
        save().SetPlayer("mouseName", stored);
        StartPlayer();
        // A name that does not pass is read as empty, not cut or repaired; outer spaces are merely
        // trimmed. The message is cut to 40 bytes because one case holds ten megabytes.
        EXPECT_EQ(player().mouseName(), read) << stored.substr(0, 40);
        EXPECT_EQ(save().player().mouseName, stored) << stored.substr(0, 40);
    }
}

TEST(PlayerController, HasNoPlayerToChangeBeforeItsSetup) {
    const auto players = Make<PlayerController>();
    IIntroRecord& intro = *players;
    EXPECT_THROW(intro.introShowed(), InvalidOperationException);
    EXPECT_THROW(intro.MarkIntroShowed(), InvalidOperationException);
    // The call has to throw without also answering, so an answer counts as a failure of its own.
    EXPECT_THROW(intro.SaveIntroShowed([](const Result&) { ADD_FAILURE() << "an answer"; }), InvalidOperationException);
    EXPECT_THROW(players->SaveNotifyEnabled(true, nullptr), InvalidOperationException);
    EXPECT_THROW(players->SpendStars(1, ItemSpendContext::Purchase), InvalidOperationException);
    EXPECT_THROW(players->SpendCoins(1, ItemSpendContext::Purchase), InvalidOperationException);
    EXPECT_THROW(players->AppRate(5), InvalidOperationException);
    EXPECT_THROW(players->AppRateShowed(), InvalidOperationException);
    // These two have an answer without a player and must not throw.
    EXPECT_FALSE(players->current());
    EXPECT_FALSE(players->isNewPrologue());
}

TEST_F(Economy, TheDailyBonusKeepsInStepWithTheSave) {
    using enum ApplicationRunType;
    // The table counts in minutes, so an hour is 60.
    constexpr int kHour = 60;
    constexpr int kDay = 24 * kHour;
    // The profile was made at 12:00 UTC; each visit restarts that many minutes after the one before. The fourth day
    // gives an hour of unlimited lives.
    const struct {
        // The bonus follows the calendar day, not 24 hours. 11 h 59 min after the noon visit it is
        // 23:59 and nothing comes; two minutes later, at 00:01, the fourth day does. Going back 5
        // days gives nothing, and the 6 days forward that follow end one day past the last bonus,
        // so the third day comes.
        int minutesLater;
        ApplicationRunType run;
        // The day of the last bonus received, so it stays as it was on a visit that shows none.
        // After 5 it returns to 1, as it does when days are missed.
        int day;
        bool isShown;
    } visits[] = {{0, First, 0, false},
                  {0, Return, 1, true},
                  {0, Return, 1, false},
                  {kDay, Return, 2, true},
                  {-5 * kDay, Return, 2, false},
                  {6 * kDay, Return, 3, true},
                  {11 * kHour + 59, Return, 3, false},
                  {2, Return, 4, true},
                  {59, Return, 4, false},
                  {kDay, Return, 5, true},
                  {kDay, Return, 1, true},
                  {kDay, Return, 2, true},
                  {3 * kDay, Return, 1, true},
                  // The clock set back a year and put right: the game's clock went on from where it was, and the
                  // bonus comes again on its next day.
                  {-366 * kDay, Return, 1, false},
                  {366 * kDay, Return, 1, false},
                  {kDay, Return, 2, true},
                  {kDay, Return, 3, true}};
    for (const auto& [minutesLater, run, day, isShown] : visits) {
        RestartAfter(TimeSpan::FromMinutes(minutesLater));
        container().BindSingleton<IUIController, UIController>();
        calls.windows.clear();
        EXPECT_FALSE(
            Await(Outcome(Shared<IPrizeController>().CreateTryShowDailyBonus(Make<RunningApplication>(run)))).error());
        const std::string visit = Concat("day ", day, " at ", now());
        EXPECT_EQ(calls.windows.size(), isShown ? 1U : 0U) << visit;
        EXPECT_EQ(player().dailyBonusReceivedDay(), day) << visit;
        EXPECT_EQ(save().player().dailyBonusReceivedDay, day) << visit;
        EXPECT_EQ(player().cash(), save().player().cash) << visit;
        // The hour given on the fourth day must run in both places or in neither. The visit 59
        // minutes later falls while it still has a minute to go.
        EXPECT_EQ(lives().isUnlimited(), save().player().infLives > now()) << visit;
    }
}

TEST_F(Economy, ADailyBonusAfterADayOutsideTheSeriesBeginsItInTheModelAsInTheSave) {
    // Taken yesterday, on a day that a damaged save holds or that ended the series of five: the first day is next.
    for (const int stored : {-1, 0, 5, 99}) {
        EditPlayer([&](PlayerData& player) {
            // Simply adding one would lead to day 0 from -1, to 6 from 5 and to 100 from 99.
            // Dating the last bonus yesterday rules out a missed day as the reason for starting
            // over.
            player.dailyBonusReceivedDay = stored;
            player.dailyBonusReceived = now() - TimeSpan::FromDays(1);
        });
        RestartAfter();
        container().BindSingleton<IUIController, UIController>();
        calls.windows.clear();
        const Ref<ITask> bonus =
            Shared<IPrizeController>().CreateTryShowDailyBonus(Make<RunningApplication>(ApplicationRunType::Return));
        EXPECT_FALSE(Await(Outcome(bonus)).error()) << stored;
        // The window's record carries the day that it showed, so the window, the save and the
        // model are each held to day 1.
        EXPECT_THAT(calls.windows, ElementsAre("DailyBonus 1")) << stored;
        EXPECT_EQ(save().player().dailyBonusReceivedDay, 1) << stored;
        EXPECT_EQ(player().dailyBonusReceivedDay(), 1) << stored;
        EXPECT_EQ(player().cash(), save().player().cash) << stored;
    }
}

}  // namespace

}  // namespace calverin

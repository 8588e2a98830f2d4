/*
 * Drives the level's windows as a player would, by taps and the passing of time, and checks how
 * their tasks end and what they ask of the level. A fake level stands behind them and writes the
 * calls that matter into one list, which the tests compare in full, so a missing, extra or
 * misplaced call fails. The fixture binds the windows, the fake and the economy together and signs
 * a player in. Tests that need another level or balance change the saved sign-in data and apply it
 * again.
 */
#include "game/level/level_windows.h"

#include "economy/economy_windows.h"
#include "economy/inventory/inventory_controller.h"
#include "economy/player/player_controller.h"
#include "economy/prizes/prize.h"
#include "economy/products/product_storage_controller.h"
#include "economy/purchase/purchase_controller.h"
#include "game/level/game_ui_controller.h"
#include "game/level/windows/complete/end_level_popup_window.h"
#include "game/level/windows/level_window_bindings.h"
#include "game/level/windows/start_level_window.h"
#include "game_harness/log_capture.h"
#include "game_harness/player_fixture.h"
#include "game_harness/window_fixture.h"
#include "match3/model/level/goal.h"
#include "service/service_bindings.h"
#include "ui/framework/components/ui_animated.h"
#include "ui/windows/hud/level/ui_booster_view.h"

namespace calverin {
namespace {

using Calls = std::vector<std::string>;

/// The running level, its HUD and the bank, as far as the windows reach them.
class LevelBehindWindows final : public Controller,
                                 public IGameUIController,
                                 public IEconomyWindows,
                                 public IGameplayLevelCompleteDelegate,
                                 public IPurchaseCheckout<IKitOfMovesExtendedProduct> {
public:
    // Keeps plain references, so the windows and the task factory must outlive this object.
    LevelBehindWindows(ILevelWindows& windows, ICommonTaskFactory& tasks) : _windows(windows), _tasks(tasks) {}

    // These four write short names into the shared list in the order in which the windows call
    // them. The tests expect exactly these strings.
    void ActivateBonuses() override { calls.emplace_back("ActivateBonuses"); }
    void ReadyToFinishGame() override { calls.emplace_back("Ready"); }
    void HideFieldView() override { calls.emplace_back("HideField"); }
    void SkipBonusActivation() override { calls.emplace_back("Skip"); }

    Ref<ITask> CreatePurchaseBooster(Ref<IInventoryBooster> booster, Ref<IGameParams>) override {
        // The line is written when the task runs and not when it is created, so it shows that the
        // window really started the offer. The lambda holds its own reference to the booster until
        // then.
        return _tasks.CreateCall([this, booster] { calls.push_back(Concat("Offer ", booster->item())); });
    }
    Ref<ITask> CreatePurchaseCheckout(Ref<IKitOfMovesExtendedProduct> kit, const std::string&) override {
        return _tasks.CreateCall([this, kit] {
            calls.push_back(kit->purchaseItem()->uid());
            // Closing the window from inside the checkout stands for a completed purchase and lets
            // the task that showed the offer finish.
            _windows.CloseAddMovesWindow();
        });
    }

    // The task waits until a test calls Ready() on it, so the test decides when the bank closes. A
    // second request would replace the stored task, which is how a test can notice one.
    Ref<ITask> CreateShowBankWindow() override { return bank = _tasks.CreateWait(); }

    // From here on the methods only satisfy the interfaces. They log nothing, and those that
    // return a task return null.
    Ref<ITask> CreateShowLivesWindow(Ref<IPlayerLives>) override { return nullptr; }
    bool IsLivesWindowOpened() const override { return false; }
    Ref<ITask> CreateShowPurchaseComplete(Ref<IIconProduct>) override { return nullptr; }
    Ref<ITask> CreateShowInvestigationPrizeWindow(std::vector<Ref<IPrize>>) override { return nullptr; }
    Ref<ITask> CreateShowDailyBonusWindow(std::vector<Ref<IPrize>>, int) override { return nullptr; }
    void SetGamePanelVisibility(bool) override {}
    void SetSettingsPanelVisibility(bool) override {}
    void HideAccumulativeBonusPanel() override {}
    void CloseLevelCompletedWindow() override {}
    void CloseAddMovesWindow() override {}
    void PreparePopups(bool) override {}
    void Activated() override {}
    void ApplyBooster() override {}
    void CancelBooster() override {}
    Ref<ITask> CreateShowAddMovesWindow(Ref<GoalList>, int) override { return nullptr; }
    Ref<IShowLevelCompleteWindowTask> CreateShowLevelCompletedWindow(Ref<IGameplayLevelCompleteDelegate>, int,
                                                                     int) override {
        return nullptr;
    }

    Calls calls;
    Ref<IWaitTask> bank;

private:
    LogSection defaultLogSection() const override { return LogSection::Gameplay; }

    ILevelWindows& _windows;
    ICommonTaskFactory& _tasks;
};

class LevelWindowsTest : public WindowFixture {
protected:
    LevelWindowsTest() {
        options.startCash = 5000;
        ApplyOptions();
        BindService(container());
        SetupSQLiteController(container());
        BindLevelWindows(container());
        // The windows must be bound by now, because the constructor takes them from the container.
        // The fake is then bound under the two interfaces by which it is looked up.
        level = Make<LevelBehindWindows>(levelWindows(), Shared<ICommonTaskFactory>());
        container().BindTo<IGameUIController>(level).BindTo<IEconomyWindows>(level);
        AssembleEconomy(container(), _economyCalls);
        // Sends purchases of move kits to the fake's checkout, where the kit's id is logged.
        Shared<IPurchaseController>().RegisterCheckout<IKitOfMovesExtendedProduct>(PurchaseItemType::KitOfMovesExtended,
                                                                                   *level);
        // The sign-in data is kept so that a test can change the level or the cash and apply it
        // again.
        saved = SignIn();
        // Drops errors logged during the set-up, so that TearDown judges the test alone.
        log.errors.clear();
    }

    // Any error logged during a test fails it, even if its own expectations hold.
    void TearDown() override { EXPECT_EQ(log.errors, Calls{}); }

    ILevelWindows& levelWindows() { return Shared<ILevelWindows>(); }
    IPlayer& player() { return *Shared<IPlayerController>().current(); }
    IPlayerInventory& inventory() { return *player().inventory(); }

    // Takes the first of the opened windows. at() throws if none is open, so a window that failed
    // to appear stops the test here.
    template <class TWindow>
    TWindow& top() {
        return *As<TWindow>(windows().openedWindows().at(0));
    }

    // Reads the boosters from the current player's inventory on each call, so a player must be
    // signed in. The goals are 18 red crystals and 8 crates in 24 moves.
    Ref<IGameParams> Params() {
        LevelData data;
        data.level = 16;
        data.movesCount = 24;
        const std::vector<Ref<IGoal>> goals{
            Make<ColorElementGoal>(GoalType::Collect, ElementType::Crystal, ElementColor::Red, 18),
            Make<ElementGoal>(GoalType::Collect, ElementType::Crate, 8)};
        return Make<GameParams>(goals, data, std::vector<BoosterType>{}, inventory().activeBoosters(),
                                inventory().passiveBoosters(), nullptr);
    }

    /// Shows the level-complete popup, up to the moment when the board begins to spend its bonuses.
    Ref<IShowLevelCompleteWindowTask> Win(int starsMultiplier, int coins) {
        // Must be emptied first: the wait below ends as soon as the list holds something, and a
        // call left from an earlier round would end it at once.
        level->calls.clear();
        const auto task = levelWindows().CreateShowLevelCompletedWindow(level, starsMultiplier, coins);
        shown = Outcome(task);
        StepSeconds(1.1);
        SavePicture("complete-opening");
        StepUntil([&] { return !level->calls.empty(); });
        // Tells the popup that the board has begun, which the test does in the board's place once
        // the popup has made its first call.
        task->ActivationMovesStarted();
        return task;
    }

    // Plays the end of the bonuses in the order the popup expects: bonuses done, prizes set,
    // finish screen. The callback logs "Consume" at the moment the prizes are given, so the list
    // shows when and how often that happens.
    void Award(IShowLevelCompleteWindowTask& task, int coins) {
        task.BonusActivationCompleted();
        task.SetPrizes(CreatePrizeList({{.type = PrizeType::Coins, .count = coins}}),
                       [this] { level->calls.emplace_back("Consume"); });
        task.SetFinishScreen();
    }

    LogCapture log;
    Ref<LevelBehindWindows> level;
    Outcome shown;
    AuthResponseData saved;

private:
    EconomyCalls _economyCalls;
};

TEST_F(LevelWindowsTest, OnlyThePlayButtonStartsTheLevelAndAReplayShowsWhatItCost) {
    using enum StartLevelWindowState;
    // Normal appears twice, with Close and with Play, to show that the button and not the state
    // decides whether the level starts. The hearts depend on the state: broken for Replay, endless
    // for ReplayWithUnlimLives, neither for Normal.
    const struct {
        StartLevelWindowState state;
        const char* button;
        bool starts;
        bool isHeartBroken;
        bool isHeartEndless;
    } cases[] = {{Replay, "Play", true, true, false},
                 {Normal, "Close", false, false, false},
                 {ReplayWithUnlimLives, "Close", false, false, true},
                 {Normal, "Play", true, false, false}};
    for (const auto& [state, button, starts, isHeartBroken, isHeartEndless] : cases) {
        shown = Open(levelWindows().CreateShowStartLevelWindow(Params(), state));
        StepSeconds(1.3);
        SavePicture(Concat("start-", state));
        const auto& parts = top<UIStartLevelWindow>().animationComponents();
        EXPECT_EQ(parts.brokenHeartAnimation->isActiveInHierarchy(), isHeartBroken);
        EXPECT_EQ(parts.unlimHeartAnimation->isActiveInHierarchy(), isHeartEndless);
        Tap(button);
        Settle();
        // Stops the test if the window has not finished, since the next line reads the data it
        // closed with.
        ASSERT_TRUE(shown.succeeded());
        EXPECT_EQ(shown.data().As<StartLevelWindowCloseData>().isStartGame, starts);
    }
}

TEST_F(LevelWindowsTest, ATapSelectsAnOwnedBoosterAndOffersAnotherForSale) {
    saved.player.level = 60;
    ApplyAuthentication(container(), saved);
    const Ref<IInventoryBooster> first = inventory().passiveBoosters()->at(0);
    shown = Open(levelWindows().CreateShowStartLevelWindow(Params(), StartLevelWindowState::Normal));
    // Finds the booster's view again for every tap and returns whether the booster is selected
    // afterwards.
    const auto tapFirst = [&] {
        Tap(*top<UIWindow>().object().GetComponentsInChildren<UIBoosterView>().at(0)->gameObject());
        return inventory().IsBoosterSelected(first->item());
    };

    // The first tap comes before the booster has a count, so it selects nothing and makes an
    // offer. With a count of 2 the next tap selects it and the third clears the selection. The
    // list holds one offer in the end, so neither of the later taps made another.
    EXPECT_FALSE(tapFirst());
    first->SetCount(2);
    EXPECT_TRUE(tapFirst());
    SavePicture("start-selected");
    EXPECT_FALSE(tapFirst());
    EXPECT_EQ(level->calls, Calls{Concat("Offer ", first->item())});
}

TEST_F(LevelWindowsTest, TheGoalsSayReadyOnceWhileTheyLeaveAndNotWhenInterrupted) {
    for (const bool isInterrupted : {true, false}) {
        Calls events;
        const auto task = levelWindows().CreateShowLevelGoalsWindow(Params()->goals());
        task->AddEventListener([&](const std::string& event) { events.push_back(event); });
        shown = Outcome(task);
        StepSeconds(1.1);
        SavePicture("goals");
        StepSeconds(1);
        // About 2.1 seconds in, the goals are still on show and nothing has been said.
        EXPECT_EQ(events, Calls{});
        if (isInterrupted) {
            task->Interrupt();
        }
        Settle();
        // Left alone, the window says "Ready" exactly once as it goes and the task succeeds.
        // Interrupted, it stays silent and the task does not succeed.
        EXPECT_EQ(events, isInterrupted ? Calls{} : Calls{"Ready"});
        EXPECT_EQ(shown.succeeded(), !isInterrupted);
    }
}

TEST_F(LevelWindowsTest, EachOfferOfMovesIsTheNextKitUpToTheLast) {
    // Showings 1, 2 and 4 give kits 1, 2 and 3: a fourth showing has no fourth kit to move on to
    // and stays at the last.
    for (const int showNum : {1, 2, 4}) {
        shown = Open(levelWindows().CreateShowAddMovesWindow(Params()->goals(), showNum));
        SavePicture(Concat("moves-", showNum));
        Tap("Buy");
        Settle();
        EXPECT_TRUE(shown.succeeded());
    }
    EXPECT_EQ(level->calls,
              (Calls{"calverin.add_moves.pack_1", "calverin.add_moves.pack_2", "calverin.add_moves.pack_3"}));
}

TEST_F(LevelWindowsTest, TheOfferOfMovesOutlastsItsWindowWhileAPurchaseIsUnderWay) {
    // With no cash the kit cannot be paid for, so Buy opens the bank, whose task stays unfinished
    // until the test ends it.
    saved.player.cash = 0;
    ApplyAuthentication(container(), saved);
    shown = Open(levelWindows().CreateShowAddMovesWindow(Params()->goals(), 1));
    Tap("Buy");
    const Ref<IWaitTask> bank = level->bank;
    StepSeconds(4);
    Tap("Buy");
    // The second tap on Buy must not open the bank again. If it did, the fake would hold a new
    // task here.
    EXPECT_EQ(level->bank, bank);

    Tap("Close");
    Settle();
    EXPECT_FALSE(windows().HasOpenedWindows());
    // The window is gone, but the task that showed it lives on while the bank is open. It finishes
    // as soon as the bank does, with no further step.
    EXPECT_FALSE(shown.isDone());
    bank->Ready();
    EXPECT_TRUE(shown.succeeded());
}

TEST_F(LevelWindowsTest, CoinsThatArriveOutOfOrderAddUpAndThePrizesAreGivenOnce) {
    // The second round checks that a new popup starts from its own 7 coins and not from the 15 the
    // first one ended with.
    for (int round = 0; round < 2; ++round) {
        const auto task = Win(2, 7);
        EXPECT_EQ(top<UIEndLevelPopupWindow>().coins(), 7);
        // 7 coins at the start, then 5 and 3, make 15, the same as the prize awarded below.
        task->AddCoins(5, {8, 4, 0});
        task->AddCoins(3, {-1, -1, 0});
        StepSeconds(0.6);
        SavePicture("complete-bonuses");
        Award(*task, 15);
        StepSeconds(5);
        SavePicture("complete-result");
        EXPECT_EQ(top<UIEndLevelPopupWindow>().coins(), 15);

        Tap("Skip");
        StepSeconds(0.5);
        SavePicture("complete-closing");
        // Half a second after the tap the field is hidden and the level has been told it is ready,
        // but the prizes are not yet given. "Consume" follows within the next three seconds, once.
        EXPECT_EQ(level->calls, (Calls{"ActivateBonuses", "HideField", "Ready"}));
        StepSeconds(3);
        EXPECT_TRUE(shown.succeeded());
        EXPECT_EQ(level->calls, (Calls{"ActivateBonuses", "HideField", "Ready", "Consume"}));
    }
}

TEST_F(LevelWindowsTest, ASkippedFinaleShowsThePrizeAndAnInterruptionStillGivesIt) {
    const auto task = Win(1, 0);
    Step();
    Tap("Skip");
    // Coins may still arrive after the skip, and the popup accepts them.
    task->AddCoins(5, {0, 0, 0});
    // The finish screen is refused until the bonuses are completed and the prizes set, which Award
    // does next.
    EXPECT_THROW(task->SetFinishScreen(), InvalidOperationException);
    Award(*task, 40);
    // The popup now shows the 40 coins of the prize and not the 5 added after the skip.
    EXPECT_EQ(top<UIEndLevelPopupWindow>().coins(), 40);

    Settle();
    // The interruption closes the popup at once, yet "Consume" still ends the list, so the player
    // does not lose the prize. After that the task takes no more coins and throws.
    task->Interrupt();
    EXPECT_FALSE(windows().HasOpenedWindows());
    EXPECT_EQ(level->calls, (Calls{"ActivateBonuses", "Skip", "HideField", "Ready", "Consume"}));
    EXPECT_THROW(task->AddCoins(1, {0, 0, 0}), InvalidOperationException);
    Settle();
}

TEST_F(LevelWindowsTest, ShowingABoosterUnlocksItOnce) {
    auto& products = Shared<IProductStorageController>();
    // The products must be loaded before one can be fetched.
    Await(products.CreateLoadProducts(PurchaseItemType::Booster));
    const auto product = products.GetProduct<IBoosterProduct>(PurchaseItemType::Booster);

    shown = Open(levelWindows().CreateShowBoosterUnlockedWindow(product));
    SavePicture("unlocked");
    // The pack shows the two boosters that the unlock gives.
    const auto packs = top<UIWindow>().object().GetComponentsInChildren<BoosterCounterStateBehaviour>();
    // Stops the test if the pack is missing, because the next line reads the first one.
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(packs.at(0)->currentState(), BoosterPurchaseWindowState::TwoBoosters);
    Tap("Continue");
    Settle();
    EXPECT_TRUE(shown.succeeded());
    // Showing the same product again fails while the window is being prepared. The count stays at
    // 2 and does not become 4, so the gift is made once.
    EXPECT_EQ(Open(levelWindows().CreateShowBoosterUnlockedWindow(product)).code(), WindowErrorCode::PREPARE_FAILED);
    EXPECT_EQ(inventory().GetBooster(product->type())->count(), 2);
}

}  // namespace
}  // namespace calverin

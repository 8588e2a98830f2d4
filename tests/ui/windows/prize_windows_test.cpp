// The windows of prizes that the game service has granted already, whose counters the player's model must get once.
#include "ui/windows/prizes/prize_windows.h"
#include "economy/inventory/player_inventory.h"
#include "economy/player/player_controller.h"
#include "economy/prizes/prize.h"
#include "game_harness/player_fixture.h"
#include "game_harness/window_fixture.h"
#include "service/service_bindings.h"
#include "story/location/enigma/enigma_window_tasks.h"
#include "ui/windows/enigma/enigma_prize_window.h"
#include "ui/windows/prizes/daily_bonus_window.h"

namespace calverin {
namespace {

// Signs a player in on a fully assembled economy. The balance is read from the current player, so
// the sign-in has to come before any test body.
class PrizeWindows : public WindowFixture {
protected:
    PrizeWindows() {
        BindService(container());
        SetupSQLiteController(container());
        AssembleEconomy(container(), _economyCalls);
        SignIn();
    }

    // Coins first, then bombs, the same order as the expected gains, so that both are compared in
    // one step.
    std::pair<int, int> coinsAndBombs() {
        const IPlayer& player = *Shared<IPlayerController>().current();
        return {player.cash(), player.inventory()->GetBooster(BoosterType::Bombs)->count()};
    }

private:
    EconomyCalls _economyCalls;
};

// Each of the three windows is ended at three moments, nine runs on one player whose balance is
// never reset. The gains add up to 3000 coins and 27 bombs, which is why each run compares with
// the balance just before it.
TEST_F(PrizeWindows, GiveTheirPrizesOnceHoweverTheyEnd) {
    const std::vector<PrizeData> prizes = {PrizeData::Coins(500), PrizeData::Booster(BoosterType::Bombs, 3)};
    const auto reward = MakeWindow<UIInvestigationRewardWindow>("Prefabs/UI/Windows/Prize/InvestigationRewardWindow");
    const auto daily = MakeWindow<UIDailyBonusWindow>("Prefabs/UI/Windows/DailyBonus/DailyBonusWindow");
    const auto riddle = MakeWindow<UIEnigmaPrizeWindow>("Prefabs/UI/Windows/Enigma/EnigmaPrizeWindow");
    const struct {
        const char* name;
        // A function rather than a task, since every run needs a new task while the window is
        // reused.
        std::function<Ref<ITask>()> show;
        std::pair<int, int> given;
    } windows[] = {
        {"the chapter's reward",
         [&] { return NewTask<ShowInvestigationPrizeWindowTask>(reward, CreatePrizeList(prizes)); },
         {500, 3}},
        {"the daily bonus of the second day",
         [&] { return NewTask<ShowDailyBonusWindow>(daily, CreatePrizeList(prizes), 2); },
         {0, 3}},
        {"the riddle's prize",
         [&] {
             return NewTask<ShowEnigmaPrizeWindowTask>(Ref<IUIEnigmaPrizeWindow>(riddle), CreatePrizeList(prizes),
                                                       "Well done", true, DateTime());
         },
         {500, 3}},
    };
    // Cut short while its pictures load, a little later, and once it is open.
    for (const auto& window : windows) {
        // 0 interrupts before any further frame, 2 after two frames, and -1 stands for waiting
        // until the window is open.
        for (const int framesBeforeTheEnd : {0, 2, -1}) {
            // Read before the task exists, so that a prize given as early as its start still
            // counts as a gain.
            const auto [coins, bombs] = coinsAndBombs();
            const Ref<ITask> show = window.show();
            const std::string name = Concat(window.name, ", ended after ", framesBeforeTheEnd, " frames");
            const Outcome outcome = framesBeforeTheEnd < 0 ? Open(show) : Outcome(show);
            // Turns the -1 of the opened case into no extra frames.
            Step(std::max(framesBeforeTheEnd, 0));
            show->Interrupt();
            Settle();
            EXPECT_EQ(outcome.code(), TaskErrorCode::INTERRUPTED) << name;
            // An exact match fails both when the interruption loses the prize and when closing
            // gives it a second time.
            EXPECT_EQ(coinsAndBombs(), std::pair(coins + window.given.first, bombs + window.given.second)) << name;
        }
    }
}

}  // namespace
}  // namespace calverin

/*
 * Creates the tasks that show the windows of the economy. Each method pairs the member kept for
 * its window with a task type, a prefab path and the data for that one show, and leaves the rest
 * to CreateShow. The caller gets the task back.
 */
#include "ui/windows/shop/economy_windows_impl.h"

#include "ui/windows/prizes/daily_bonus_window.h"
#include "ui/windows/prizes/prize_windows.h"
#include "ui/windows/shop/bank_window.h"
#include "ui/windows/shop/lives_window.h"
#include "ui/windows/shop/purchase_complete_window.h"

namespace calverin {

Ref<ITask> EconomyWindows::CreateShowBankWindow() {
    return CreateShow<ShowBankWindowTask>(_bank, "Prefabs/UI/Windows/Bank/BankWindow");
}

Ref<ITask> EconomyWindows::CreateShowLivesWindow(Ref<IPlayerLives> lives) {
    // What follows the path has to match the task's Setup after its window parameter: here that is
    // the lives alone.
    return CreateShow<ShowLivesWindowTask>(_lives, "Prefabs/UI/Windows/Lives/LivesWindow", std::move(lives));
}

bool EconomyWindows::IsLivesWindowOpened() const {
    // Asks about the same member that CreateShowLivesWindow passes on, so the two must keep using
    // one slot.
    return IsOpened(_lives);
}

Ref<ITask> EconomyWindows::CreateShowPurchaseComplete(Ref<IIconProduct> product) {
    return CreateShow<ShowPurchaseCompleteWindowTask>(
        _purchaseComplete, "Prefabs/UI/Windows/Purchase/PurchaseCompleteWindow", std::move(product));
}

Ref<ITask> EconomyWindows::CreateShowInvestigationPrizeWindow(std::vector<Ref<IPrize>> prizeList) {
    return CreateShow<ShowInvestigationPrizeWindowTask>(
        _investigationReward, "Prefabs/UI/Windows/Prize/InvestigationRewardWindow", std::move(prizeList));
}

Ref<ITask> EconomyWindows::CreateShowDailyBonusWindow(std::vector<Ref<IPrize>> prizeList, int currentDay) {
    return CreateShow<ShowDailyBonusWindow>(_dailyBonus, "Prefabs/UI/Windows/DailyBonus/DailyBonusWindow",
                                            std::move(prizeList), currentDay);
}

}  // namespace calverin

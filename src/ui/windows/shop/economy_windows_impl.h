// Keeps the windows of the economy.
#pragma once

#include "economy/economy_windows.h"
#include "ui/framework/windows/window_owner.h"

namespace calverin {

class UIBankWindow;
class UIDailyBonusWindow;
class UIInvestigationRewardWindow;
class UILivesWindow;
class UIPurchaseCompleteWindow;

class EconomyWindows final : public WindowOwner, public IEconomyWindows {
public:
    using WindowOwner::WindowOwner;
    // Needs nothing but the container, so it is set up as soon as it is made.
    void OnCreated() override { SetupComplete(); }

    Ref<ITask> CreateShowBankWindow() override;
    Ref<ITask> CreateShowLivesWindow(Ref<IPlayerLives> lives) override;
    bool IsLivesWindowOpened() const override;
    Ref<ITask> CreateShowPurchaseComplete(Ref<IIconProduct> product) override;
    Ref<ITask> CreateShowInvestigationPrizeWindow(std::vector<Ref<IPrize>> prizeList) override;
    Ref<ITask> CreateShowDailyBonusWindow(std::vector<Ref<IPrize>> prizeList, int currentDay) override;

private:
    Ref<UIBankWindow> _bank;
    Ref<UILivesWindow> _lives;
    Ref<UIPurchaseCompleteWindow> _purchaseComplete;
    Ref<UIInvestigationRewardWindow> _investigationReward;
    Ref<UIDailyBonusWindow> _dailyBonus;
};

}  // namespace calverin

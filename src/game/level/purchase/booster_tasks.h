// Spending a booster on the board, and buying one that the player lacks.
#pragma once

#include "core/injection/container.h"
#include "match3/rules/base/game_tasks.h"
#include "ui/framework/windows/show_window_task.h"

namespace calverin {

class IBoosterProduct;
class ICommonTaskFactory;
class IGameParams;
class IGameService;
class IGameViewController;
class IIconLoaderFactory;
class IInventoryBooster;
class IInventoryController;
class IPurchaseController;
class IUIBoosterPurchaseWindow;

/// The booster has struck already, so the task succeeds whatever the service answers.
class ApplyBoosterTask final : public GameTaskBase {
public:
    using Inject = Deps<IInventoryController, IGameService>;
    ApplyBoosterTask(IInventoryController& inventoryController, IGameService& gameService)
        : _inventoryController(inventoryController), _gameService(gameService) {}

    /// An active booster that the player owns.
    void Setup(Ref<IInventoryBooster> booster);

private:
    void DoExecuteIfSetup() override;
    void OnBoosterUsed(const Result& result);

    IInventoryController& _inventoryController;
    IGameService& _gameService;
    Ref<IInventoryBooster> _booster;
};

/// Asks the player, and on a yes starts the purchase without waiting for it.
class PurchaseBoosterTask final : public GameTaskBase {
public:
    using Inject = Deps<IPurchaseController, IGameViewController>;
    PurchaseBoosterTask(IPurchaseController& purchaseController, IGameViewController& gameViewController)
        : _purchaseController(purchaseController), _gameViewController(gameViewController) {}

    void Setup(const Ref<IInventoryBooster>& booster, Ref<IGameParams> gameParams);

private:
    void DoExecuteIfSetup() override;
    void OnAnswered(const TaskResult& result);

    IPurchaseController& _purchaseController;
    IGameViewController& _gameViewController;
    Ref<IBoosterProduct> _boosterProduct;
    Ref<IGameParams> _gameParams;
};

/// Its data is an `AlertOption`.
class ShowBoosterPurchaseTask final
    : public ShowWindowTask<IUIBoosterPurchaseWindow, GameErrorCode, LogSection::Gameplay> {
public:
    using Inject = Deps<WindowServices, ICommonTaskFactory, IIconLoaderFactory>;
    ShowBoosterPurchaseTask(WindowServices& services, ICommonTaskFactory& commonTaskFactory,
                            IIconLoaderFactory& iconLoaderFactory)
        : ShowWindowTask(services), _commonTaskFactory(commonTaskFactory), _iconLoaderFactory(iconLoaderFactory) {}

    void Setup(Ref<IUIBoosterPurchaseWindow> window, Ref<IBoosterProduct> boosterProduct, Ref<IGameParams> gameParams);

private:
    CoverMode coverMode() const override { return CoverMode::Cover; }
    Ref<ITask> CreatePrepareTask() override;
    void DoSetupWindow() override;

    ICommonTaskFactory& _commonTaskFactory;
    IIconLoaderFactory& _iconLoaderFactory;
    Ref<IBoosterProduct> _boosterProduct;
    Ref<IGameParams> _gameParams;
};

}  // namespace calverin

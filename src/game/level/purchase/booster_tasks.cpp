/*
 * Spends a booster that the player owns, and sells one that the player lacks. Applying takes the
 * booster from the inventory and then reports its use to the game service. Buying shows a
 * confirmation, reads the AlertOption in its result and starts the purchase on a yes. The window
 * task loads the booster images first and closes with that option.
 */
#include "game/level/purchase/booster_tasks.h"

#include "core/feature/common_task_factory.h"
#include "core/log.h"
#include "economy/inventory/inventory_controller.h"
#include "economy/inventory/inventory_item.h"
#include "economy/products/product_kinds.h"
#include "economy/purchase/purchase_controller.h"
#include "game/level/purchase/booster_purchase_window.h"
#include "localization/lang.h"
#include "match3/level/game_view_controller.h"
#include "resources/loader_factories.h"
#include "service/game_service.h"
#include "ui/framework/windows/alert_option.h"

namespace calverin {

void ApplyBoosterTask::Setup(Ref<IInventoryBooster> booster) {
    _booster = Require(std::move(booster), "booster");
    // The item must be of the active kind and the count at least 1. A count of 0 throws here,
    // before anything is spent.
    if (!IsActive(_booster->item()) || _booster->count() <= 0) {
        throw ArgumentOutOfRangeException("booster");
    }
    SetupComplete();
}

void ApplyBoosterTask::DoExecuteIfSetup() {
    // Spent before the service is told, and not given back if the service answers with an error.
    _inventoryController.SpendBooster(_booster->item(), ItemSpendContext::Apply);
    _gameService.UseBooster(_booster->item(), Bind<&ApplyBoosterTask::OnBoosterUsed>(this));
}

void ApplyBoosterTask::OnBoosterUsed(const Result& result) {
    // The answer can arrive after the task has left its working phase; it is then ignored, so that
    // a finished task is not completed again.
    if (!isWorkingPhase()) {
        return;
    }
    if (result.error()) {
        ULog::Debug(Concat("Use booster failed: ", result.error()));
    }
    Succeed();
}

void PurchaseBoosterTask::Setup(const Ref<IInventoryBooster>& booster, Ref<IGameParams> gameParams) {
    // Only the product is kept, since the confirmation and the purchase both work on it.
    _boosterProduct = Require(booster, "booster")->product();
    if (!_boosterProduct) {
        throw InvalidOperationException("Product is required, but was null!");
    }
    _gameParams = std::move(gameParams);
    SetupComplete();
}

void PurchaseBoosterTask::DoExecuteIfSetup() {
    ExecuteChildTask(_gameViewController.CreateShowBoosterPurchase(_boosterProduct, _gameParams),
                     Bind<&PurchaseBoosterTask::OnAnswered>(this));
}

void PurchaseBoosterTask::OnAnswered(const TaskResult& result) {
    if (!CheckResultOrFail(result, GameErrorCode::SHOW_PURCHASE_BOOSTER_CONFIRMATION_FAILED,
                           "Show purchase booster confirmation failed",
                           Lang::gameErrorShowPurchaseBoosterConfirmationFailedMsg)) {
        return;
    }
    if (IsAccepted(result.data().As<AlertOption>())) {
        _purchaseController.Purchase(_boosterProduct);
    }
    // Reached after a no as well: success means that the player has answered, not that anything
    // was bought.
    Succeed();
}

void ShowBoosterPurchaseTask::Setup(Ref<IUIBoosterPurchaseWindow> window, Ref<IBoosterProduct> boosterProduct,
                                    Ref<IGameParams> gameParams) {
    _boosterProduct = Require(std::move(boosterProduct), "boosterProduct");
    _gameParams = Require(std::move(gameParams), "gameParams");
    SetupComplete(std::move(window));
}

Ref<ITask> ShowBoosterPurchaseTask::CreatePrepareTask() {
    // Created in a statement of its own because C++ leaves the evaluation order of function
    // arguments open. This way the loader for the active boosters is made first, as well as placed
    // first in the sequence.
    const Ref<ITask> active = _iconLoaderFactory.CreateBoosterImagesLoader(_gameParams->activeBoosters()->items());
    return _commonTaskFactory.Sequentially(
        active, _iconLoaderFactory.CreateBoosterImagesLoader(_gameParams->passiveBoosters()->items()));
}

void ShowBoosterPurchaseTask::DoSetupWindow() {
    window().Setup(_boosterProduct);
    // Yes is the answer on which PurchaseBoosterTask starts the purchase.
    AddTrigger(window().buyButton(), Bind(this, [this](ITrigger&) { Close(AlertOption::Yes); }));
}

}  // namespace calverin

/*
 * Offers a speed-up of the mission's current action in a window and, once it is bought, carries it
 * out. The window task loads the product if storage lacks it, shows it, and hands it to the
 * purchase controller when the buy trigger fires. The checkout task takes a product and a
 * transaction uid, asks the game service to speed up the timer, and changes the model only after
 * the service has reported success.
 */
#include "story/investigation/speed_up/speed_up_tasks.h"

#include "core/feature/common_task_factory.h"
#include "economy/products/product_storage_controller.h"
#include "economy/purchase/purchase_controller.h"
#include "localization/lang.h"
#include "platform/render/sprite.h"
#include "resources/resource_controller.h"
#include "service/game_service.h"
#include "story/chapter/chapter.h"
#include "story/investigation/investigation_controller.h"

namespace calverin {

ShowActionWithTimerCompleteWindowTask::ShowActionWithTimerCompleteWindowTask(WindowServices& services,
                                                                             IPurchaseController& purchases,
                                                                             IResourceController& resources,
                                                                             IProductStorageController& products,
                                                                             ICommonTaskFactory& commonTaskFactory)
    : ShowWindowTask(services),
      _purchases(purchases),
      _resources(resources),
      _products(products),
      _commonTaskFactory(commonTaskFactory) {}

void ShowActionWithTimerCompleteWindowTask::Setup(Ref<IUIActionTimerCompleteWindow> window, Ref<IMission> mission,
                                                  Ref<IChapter> chapter) {
    _mission = Require(std::move(mission), "mission");
    _chapter = Require(std::move(chapter), "chapter");
    SetupComplete(std::move(window));
}

// The product is loaded only when there is a current action without one in storage. Otherwise
// loadProduct stays null, and the character image is loaded in either case.
Ref<ITask> ShowActionWithTimerCompleteWindowTask::CreatePrepareTask() {
    const Ref<ISpeedUpActionTimerProduct> product = FindProduct();
    WindowExtTrace("Prepare, product = ", product);
    Ref<ITask> loadProduct;
    if (const Ref<IMissionAction> action = _mission->currentAction(); action && !product) {
        WindowExtTrace("Prepare, add load product task");
        loadProduct = _products.CreateLoadProductsWithTargets(PurchaseItemType::SpeedUpAction, {action});
    }
    // The handle is kept in a field because the loader below works on it and DoSetupWindow passes
    // the same one to the window.
    _characterImage = _resources.GetResource<Sprite>(
        Asset::GetTimerWindowCharacterImage(_mission->num(), _chapter->seasonChapter(), true));
    return _commonTaskFactory.Sequentially(loadProduct, _resources.CreateResourceLoader(_characterImage));
}

void ShowActionWithTimerCompleteWindowTask::DoSetupWindow() {
    // Looked up afresh, since the prepare task may have put the product in storage after the first
    // search. If there is still none, the task fails before the window is given any data.
    _product = FindProduct();
    WindowExtTrace("DoSetup, _product = ", _product);
    if (!_product) {
        FailByDataNotLoadedWindow();
        return;
    }
    window().Setup(_mission->currentAction(), _product, _characterImage);
    if (const Ref<ITrigger> buy = window().buyTrigger()) {
        AddTrigger(buy, Bind<&ShowActionWithTimerCompleteWindowTask::OnBuy>(this));
    }
}

// Only starts the purchase. The task neither waits for it here nor ends itself.
void ShowActionWithTimerCompleteWindowTask::OnBuy() {
    // A product is disposed, and loses its target, when its timer has run out.
    if (isWorkingPhase() && _product->target()) {
        _purchases.Purchase(_product);
    }
}

// A mission without a current action and an action without a product both give null, so callers
// need just one test.
Ref<ISpeedUpActionTimerProduct> ShowActionWithTimerCompleteWindowTask::FindProduct() const {
    const Ref<IMissionAction> action = _mission->currentAction();
    return action ? As<ISpeedUpActionTimerProduct>(_products.GetProduct(PurchaseItemType::SpeedUpAction, action))
                  : nullptr;
}

void SpeedUpActionProductCheckoutTask::Setup(Ref<ISpeedUpActionTimerProduct> product, std::string transactionUid) {
    _transactionUid = RequireNotEmpty(std::move(transactionUid), "transactionUid");
    SetupComplete(std::move(product));
}

// The order of the checks matters: the timer and the state are read only from an action already
// known to exist and to belong to a mission. The first failed check ends the chain, so the request
// is sent only for a started action that has a timer.
void SpeedUpActionProductCheckoutTask::DoExecuteIfSetup() {
    _action = product()->target();
    const Ref<IMission> mission = _action ? _action->mission() : nullptr;
    if (!mission) {
        // A missing action gives "Target is invalid. Action is not defined", and an action without
        // a mission gives "Target is invalid. Mission for action is not defined".
        FailWith(InvestigationErrorCode::MISSION_ACTION_IS_NOT_DEFINED,
                 Concat("Target is invalid. ", _action ? "Mission for action" : "Action", " is not defined"),
                 Lang::investigationErrorMissionActionIsNotDefinedMsg);
    } else if (!_action->timer()) {
        FailWith(InvestigationErrorCode::MISSION_ACTION_TIMER_IS_NOT_DEFINED, "Mission action timer is not defiend",
                 Lang::investigationErrorMissionActionTimerIsNotDefinedMsg);
    } else if (!_action->isStarted()) {
        FailWith(InvestigationErrorCode::INCORRECT_MISSION_ACTION_STATE,
                 "Mission action should be started and not completed",
                 Lang::investigationErrorIncorrectMissionActionStateMsg);
    } else {
        _gameService.SpeedUpTimer(mission->num(), mission->GetActionIndex(_action), _transactionUid,
                                  Bind<&SpeedUpActionProductCheckoutTask::OnSpeedUpSaved>(this));
    }
}

void SpeedUpActionProductCheckoutTask::OnSpeedUpSaved(const Result& result) {
    if (CheckResultOrFail(result, InvestigationErrorCode::SPEED_UP_REQUEST_FAILED, "Speed Up request failed",
                          Lang::investigationErrorSpeedUpRequestFailedMsg)) {
        // Runs only on success, so a failed request leaves the model's timer as it was.
        _controller.SpeedUpTimer(_action, ItemAcquireContext::Purchased);
        Succeed();
    }
}

}  // namespace calverin

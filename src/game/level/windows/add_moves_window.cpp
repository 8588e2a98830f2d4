/*
 * Fills the window that offers a kit of moves and runs the task around it. The task loads the kits
 * and the goal icons, picks a kit by the number of the offer, hands it to the window with the
 * goals, and then listens to the buy button. Two events can settle it, the closing of the window
 * and the end of a purchase, in either order. Both lead to one check that succeeds once the window
 * is closed and no purchase is running.
 */
#include "game/level/windows/add_moves_window.h"

#include "core/feature/common_task_factory.h"
#include "economy/inventory/inventory_controller.h"
#include "economy/products/product_kinds.h"
#include "economy/products/product_storage_controller.h"
#include "economy/purchase/purchase_controller.h"
#include "game/level/windows/exit_level_window.h"
#include "localization/lang.h"
#include "match3/model/level/goal.h"
#include "resources/loader_factories.h"
#include "ui/framework/controls/ui_button_with_cost.h"
#include "ui/framework/controls/ui_image.h"
#include "ui/framework/lists/data_group.h"

namespace calverin {

void MovesKitProductIconView::DescribeFields(FieldList& fields) {
    fields.Add("icon", &MovesKitProductIconView::_icon).Required();
}

void MovesKitProductIconView::OnDataChanged(const PropertyChangedEventArgs&) {
    // When the data is taken away the last icon stays set, since only new data replaces it.
    if (data()) {
        _icon->setResource(data()->iconRes());
    }
}

// The view

void UIAddMovesWindow::DescribeFields(FieldList& fields) {
    UIWindow::DescribeFields(fields);
    fields.Add("buyButton", &UIAddMovesWindow::_buyButton);
    fields.Add("movesDisplay", &UIAddMovesWindow::_movesDisplay).Required();
    fields.Add("goalsDataGroup", &UIAddMovesWindow::_goalsDataGroup).Required();
    fields.Add("oneBoosterGroup", &UIAddMovesWindow::_oneBoosterGroup).Required();
    fields.Add("multiplyBoostersGroup", &UIAddMovesWindow::_multiplyBoostersGroup).Required();
    fields.Add("stateBehaviour", &UIAddMovesWindow::_stateBehaviour).Required();
}

std::vector<Ref<IProduct>> UIAddMovesWindow::products() const {
    return GetProducts({_product});
}

void UIAddMovesWindow::Setup(Ref<IKitOfMovesExtendedProduct> product, const Ref<GoalList>& goals) {
    _product = Require(std::move(product), "product");
    _goalsDataGroup->SetDataProvider(RequireGoals(goals));
    // A kit of 5 moves is shown as "+5".
    _movesDisplay->setText(Concat("+", _product->numMoves()));
    ShowExtras(*_product);
    // The window can be filled without a button; it is the task that treats a missing one as a
    // failure.
    if (_buyButton) {
        _buyButton->setPrice(_product->purchaseItem()->price());
    }
}

void UIAddMovesWindow::ShowExtras(const IKitOfMovesExtendedProduct& kit) {
    // Boosters and bonuses are counted together, and the kit must hold an icon for each: one
    // booster type and two bonus types give 3, so icons 0, 1 and 2 are read.
    const int count = static_cast<int>(kit.listBoosterTypes().size() + kit.listBonusTypes().size());
    if (count == 0) {
        _stateBehaviour->SetState(AddMovesWindowState::WithoutBoosters);
        // Neither group is given data here, so both keep whatever they held before.
        return;
    }
    std::vector<Ref<AddMovesKitIcon>> icons;
    for (int i = 0; i < count; ++i) {
        icons.push_back(Make<AddMovesKitIcon>(kit.icons()->at(i)));
    }
    // Every count above one takes the TwoBoosters state and the shared group, so three extras are
    // shown there as well.
    _stateBehaviour->SetState(count == 1 ? AddMovesWindowState::OneBooster : AddMovesWindowState::TwoBoosters);
    (count == 1 ? _oneBoosterGroup : _multiplyBoostersGroup)->SetDataProvider(icons);
}

// The task

ShowAddMovesWindowTask::ShowAddMovesWindowTask(WindowServices& services,
                                               IProductStorageController& productStorageController,
                                               IInventoryController& inventoryController,
                                               IPurchaseController& purchaseController,
                                               IIconLoaderFactory& iconLoaderFactory,
                                               ICommonTaskFactory& commonTaskFactory)
    : ShowWindowTask(services),
      _productStorageController(productStorageController),
      _inventoryController(inventoryController),
      _purchaseController(purchaseController),
      _iconLoaderFactory(iconLoaderFactory),
      _commonTaskFactory(commonTaskFactory) {}

void ShowAddMovesWindowTask::Setup(Ref<UIAddMovesWindow> window, Ref<GoalList> goals, int showNum) {
    _goals = RequireGoals(std::move(goals));
    // Offers are numbered from one. A zero would become index -1 when the kit is picked, so it is
    // refused before the setup counts as complete.
    if (showNum < 1) {
        throw ArgumentOutOfRangeException("showNum", "showNum less than one.");
    }
    _showNum = showNum;
    SetupComplete(std::move(window));
}

// DoSetupWindow relies on both steps: it reads the kits from the storage, and the window shows the
// goals with their icons.
Ref<ITask> ShowAddMovesWindowTask::CreatePrepareTask() {
    return _commonTaskFactory.Sequence({
        _inventoryController.CreateLoadKitMovesProductWithIconsTask(),
        _iconLoaderFactory.CreateGoalIconsLoader(_goals->items()),
    });
}

void ShowAddMovesWindowTask::DoSetupWindow() {
    const auto kits =
        _productStorageController.GetProducts<IKitOfMovesExtendedProduct>(PurchaseItemType::KitOfMovesExtended);
    // Must come before the pick below, which would ask for index -1 in an empty list.
    if (kits->count() == 0) {
        FailWith(GameErrorCode::PRODUCT_MOVES_NOT_FOUND, "Moves product not found.", Lang::gameErrorShowAddMovesWindow);
        return;
    }
    // Offers past the end of the list repeat the last kit. With three kits, offer 1 takes index 0,
    // offer 3 takes index 2, and offer 5 takes index 2 again.
    _product = kits->at(std::min(kits->count(), _showNum) - 1);
    window().Setup(_product, _goals);
    if (!window().buyButton()) {
        FailWith(GameErrorCode::ADD_MOVES_WINDOW_BUYBUTTON_NOT_DEFINED, "Buy button not defined.",
                 Lang::gameErrorShowAddMovesWindow);
        return;
    }
    AddTrigger(window().buyButton(), Bind<&ShowAddMovesWindowTask::OnBuyClicked>(this));
}

void ShowAddMovesWindowTask::OnBuyClicked() {
    // Drops a second tap during a purchase, and taps that arrive while the window is still opening
    // or already closing.
    if (_isPurchasing || window().state() != PopupState::Opened) {
        return;
    }
    // Set before the call, so that a purchase which ends at once finds the flag up and its reset
    // is not overwritten.
    _isPurchasing = true;
    _purchaseController.PurchaseThen(_product, Bind<&ShowAddMovesWindowTask::OnPurchaseEnded>(this));
}

void ShowAddMovesWindowTask::OnPurchaseEnded() {
    // The callback carries no outcome, so every ending is treated alike. If the window is still
    // open the task goes on, and the button can start another purchase.
    _isPurchasing = false;
    SucceedIfSettled();
}

void ShowAddMovesWindowTask::OnWindowClosed(ResultData) {
    _isWindowClosed = true;
    SucceedIfSettled();
}

void ShowAddMovesWindowTask::SucceedIfSettled() {
    // The phase check keeps a late purchase or closing event from finishing a task that has
    // already ended, for example through a failure.
    if (isWorkingPhase() && _isWindowClosed && !_isPurchasing) {
        Succeed();
    }
}

}  // namespace calverin

// The offer of more moves when they have run out. Each further offer of one attempt is the next kit of the catalogue.
#pragma once

#include "game/level/level_windows.h"
#include "match3/rules/base/game_tasks.h"
#include "resources/icon_model.h"
#include "ui/framework/lists/data_renderer.h"
#include "ui/framework/states/state_behaviour.h"
#include "ui/framework/views/ui_window.h"

namespace calverin {

// Splits the offer between a view that displays one kit and a task that chooses the kit, sells it
// and decides when the offer is over. The view exposes its buy button instead of handling taps,
// and the task attaches the purchase to it. Both hold the kit: the view lets go of it on closing,
// while the task keeps its own reference, so a purchase can outlive the window.
class DataGroup;
class ICommonTaskFactory;
class IIconLoaderFactory;
class IInventoryController;
class IKitOfMovesExtendedProduct;
class IProductStorageController;
class IPurchaseController;
class UIButtonWithCost;
class UIImage;
class UIRichText;

// The state follows the number of extras in the kit: none, one, or more than one. The values are
// separate bits, so 3 is not a state.
NAMED_ENUM(AddMovesWindowState, None = 0, WithoutBoosters = 1, OneBooster = 2, TwoBoosters = 4);
class AddMovesWindowStateBehaviour final : public StateBehaviour<AddMovesWindowState> {};

/// A booster or a combo that comes with the moves.
class AddMovesKitIcon final : public Model, public IIconModel {
public:
    explicit AddMovesKitIcon(Ref<IResource<Sprite>> iconRes) : _iconRes(std::move(iconRes)) {}

    Ref<IResource<Sprite>> iconRes() const override { return _iconRes; }
    void setIconRes(Ref<IResource<Sprite>> resource) override { _iconRes = std::move(resource); }
    std::string ToString() const override { return "AddMovesKitIcon{}"; }

private:
    Ref<IResource<Sprite>> _iconRes;
};

/// Fields: icon.
class MovesKitProductIconView final : public DataRenderer<AddMovesKitIcon> {
public:
    static void DescribeFields(FieldList& fields);
    std::string ToString() const override { return Concat("MovesKitProductIconView{", data(), "}"); }

private:
    void OnDataChanged(const PropertyChangedEventArgs& change) override;

    Ref<UIImage> _icon;
};

/// Fields: buyButton, movesDisplay, goalsDataGroup, oneBoosterGroup, multiplyBoostersGroup, stateBehaviour.
class UIAddMovesWindow final : public UIStoreWindowBase {
public:
    static void DescribeFields(FieldList& fields);

    CalverinWindow window() const override { return CalverinWindow::AddMoves; }
    std::vector<Ref<IProduct>> products() const override;
    /// May be empty.
    const Ref<UIButtonWithCost>& buyButton() const { return _buyButton; }

    // Expects the icons of the kit to be loaded, because they are copied into the list models
    // here. A null kit is rejected before anything is displayed.
    void Setup(Ref<IKitOfMovesExtendedProduct> product, const Ref<GoalList>& goals);

    std::string ToString() const override { return Concat("UIAddMovesWindow{name=", name(), "}"); }

private:
    // From here on products() has no kit to list until the next Setup.
    void DoClearOnClosed() override { _product = nullptr; }
    void ShowExtras(const IKitOfMovesExtendedProduct& kit);

    // The one field that is not marked as required, so code that uses it has to check it first.
    Ref<UIButtonWithCost> _buyButton;
    Ref<UIRichText> _movesDisplay;
    Ref<DataGroup> _goalsDataGroup;
    Ref<DataGroup> _oneBoosterGroup;
    Ref<DataGroup> _multiplyBoostersGroup;
    Ref<AddMovesWindowStateBehaviour> _stateBehaviour;
    Ref<IKitOfMovesExtendedProduct> _product;
};

/// Outlasts its window until a purchase made there has ended: the level waits for this task, and would otherwise be
/// lost while its moves are being paid for.
class ShowAddMovesWindowTask final : public ShowWindowTask<UIAddMovesWindow, GameErrorCode, LogSection::Gameplay> {
public:
    using Inject = Deps<WindowServices, IProductStorageController, IInventoryController, IPurchaseController,
                        IIconLoaderFactory, ICommonTaskFactory>;
    ShowAddMovesWindowTask(WindowServices& services, IProductStorageController& productStorageController,
                           IInventoryController& inventoryController, IPurchaseController& purchaseController,
                           IIconLoaderFactory& iconLoaderFactory, ICommonTaskFactory& commonTaskFactory);

    void Setup(Ref<UIAddMovesWindow> window, Ref<GoalList> goals, int showNum);

private:
    Ref<ITask> CreatePrepareTask() override;
    void DoSetupWindow() override;
    void OnWindowClosed(ResultData closeData) override;

    void OnBuyClicked();
    void OnPurchaseEnded();
    void SucceedIfSettled();

    IProductStorageController& _productStorageController;
    IInventoryController& _inventoryController;
    IPurchaseController& _purchaseController;
    IIconLoaderFactory& _iconLoaderFactory;
    ICommonTaskFactory& _commonTaskFactory;
    Ref<IKitOfMovesExtendedProduct> _product;
    Ref<GoalList> _goals;
    // Counts from one. Zero means that Setup has not run yet.
    int _showNum = 0;
    // True from an accepted tap until the purchase reports its end. It blocks a second purchase
    // and also holds back the success of the task.
    bool _isPurchasing = false;
    // Raised on closing and not lowered again, so that a purchase which ends later can still
    // complete the task.
    bool _isWindowClosed = false;
};

}  // namespace calverin

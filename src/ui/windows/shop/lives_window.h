// The player's lives as they change, with the offers to refill them and to make them unlimited; and its task.
#pragma once

#include "economy/products/product_kinds.h"
#include "ui/framework/controls/ui_button_with_cost.h"
#include "ui/framework/states/state_behaviour.h"
#include "ui/framework/views/ui_window.h"
#include "ui/framework/windows/show_window_task.h"

namespace calverin {

class IPlayerLives;
class IProductStorageController;
class IPurchaseController;
class IUIAnimated;
class UICountDownTimer;

// The values are separate bits, but LivesLookOf gives exactly one of them at a time, and never
// None.
NAMED_ENUM(LivesWindowState, None = 0, Empty = 1, More = 2, Unlim = 4, Full = 8);

class LivesWindowStateBehaviour final : public StateBehaviour<LivesWindowState> {};

/// Its template must hide the refill in the states `Unlim` and `Full`: nothing else stops a purchase of nothing.
/// Fields: buyUnlimitedLivesButton, restoreLivesButton, restoreLifeTimer, unlimitedLivesTimer, livesWindowState,
/// countDisplay, motivationTextDisplay, glowAnimated.
class UILivesWindow final : public UIStoreWindowBase {
public:
    static void DescribeFields(FieldList& fields);

    CalverinWindow window() const override { return CalverinWindow::Lives; }
    std::vector<Ref<IProduct>> products() const override;
    // Both triggers are the buttons themselves, seen through a narrower interface: the task can
    // listen for clicks but leaves prices and visibility to the window.
    Ref<ITrigger> restoreTrigger() const { return _restoreLivesButton; }
    Ref<ITrigger> unlimTrigger() const { return _buyUnlimitedLivesButton; }

    /// Only the unlimited lives may be absent.
    void Setup(Ref<IPlayerLives> playerLives, Ref<IRestoreLivesProduct> restoreLivesProduct,
               Ref<IUnlimitedLivesProduct> unlimitedLivesProduct);

private:
    // Setup calls this as well, so it has to work on a window that has no lives yet.
    void DoClearOnClosed() override;
    void OnLivesChanged(IBindableModel& lives, const PropertyChangedEventArgs& change);
    // Called from Setup alone, so a product that arrives later needs a new Setup to appear.
    void ShowUnlimitedOffer();
    // Uses _playerLives without a check, so it may run only between Setup and the clearing.
    // Removing the subscription there keeps to that.
    void ShowLives();

    Ref<UIButtonWithCost> _buyUnlimitedLivesButton;
    Ref<UIButtonWithCost> _restoreLivesButton;
    Ref<UICountDownTimer> _restoreLifeTimer;
    Ref<UICountDownTimer> _unlimitedLivesTimer;
    Ref<LivesWindowStateBehaviour> _livesWindowState;
    Ref<UIRichText> _countDisplay;
    Ref<UIRichText> _motivationTextDisplay;
    Ref<IUIAnimated> _glowAnimated;
    // Also tells whether OnLivesChanged is subscribed: set means that there is a handler to
    // remove.
    Ref<IPlayerLives> _playerLives;
    Ref<IRestoreLivesProduct> _restoreLivesProduct;
    // Null when the product could not be had; ShowUnlimitedOffer then hides the offer.
    Ref<IUnlimitedLivesProduct> _unlimitedLivesProduct;
};

// The lives model is passed in for each show, while the products are fetched from the storage by
// type.
class ShowLivesWindowTask final : public ShowWindowTask<UILivesWindow, WindowErrorCode, LogSection::Player> {
public:
    using Inject = Deps<WindowServices, IProductStorageController, IPurchaseController>;
    ShowLivesWindowTask(WindowServices& services, IProductStorageController& products, IPurchaseController& purchases)
        : ShowWindowTask(services), _products(products), _purchases(purchases) {}

    void Setup(Ref<UILivesWindow> window, Ref<IPlayerLives> playerLives);

private:
    Ref<ITask> CreatePrepareTask() override;
    void OptionalPrepare(ITaskSequence& sequence) override;
    void DoSetupWindow() override;
    CoverMode coverMode() const override { return CoverMode::Partial; }

    void OnRestoreButtonClicked();
    void OnUnlimButtonClicked();
    // A default argument is evaluated where the call stands, so the warning names the click
    // handler, such as OnRestoreButtonClicked, and not Buy.
    template <class TProduct>
    void Buy(PurchaseItemType type, std::string_view caller = __builtin_FUNCTION());

    IProductStorageController& _products;
    IPurchaseController& _purchases;
    // Held from Setup until DoSetupWindow gives it to the window.
    Ref<IPlayerLives> _playerLives;
};

}  // namespace calverin

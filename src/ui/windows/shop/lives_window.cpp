/*
 * Shows the player's lives as they change and offers a refill and unlimited lives. The task loads
 * both products, but only the refill is a must: without it the window reports missing data, while
 * missing unlimited lives just hide that offer. Once set up, the window follows the lives model
 * through a subscription that lasts until it is cleared. Clicks go back to the task, which looks
 * the product up and passes it to the purchase controller.
 */
#include "ui/windows/shop/lives_window.h"

#include "economy/lives/player_lives.h"
#include "economy/products/product_storage_controller.h"
#include "economy/purchase/purchase_controller.h"
#include "localization/lang.h"
#include "support/text/formatting.h"
#include "ui/framework/components/ui_animated.h"
#include "ui/framework/labels/ui_count_down_timer.h"

namespace calverin {
namespace {

// The order of the tests decides: unlimited lives win even when the count is 0 or a restore is
// running. While restoring, a count of 0 gives Empty and a count of 3 gives More. Full means only
// that nothing is being restored; the count is not compared with a maximum.
LivesWindowState LivesLookOf(const IPlayerLives& lives) {
    if (lives.isUnlimited()) {
        return LivesWindowState::Unlim;
    }
    if (lives.isRestoring()) {
        return lives.count() < 1 ? LivesWindowState::Empty : LivesWindowState::More;
    }
    return LivesWindowState::Full;
}

}  // namespace

void UILivesWindow::DescribeFields(FieldList& fields) {
    UIWindow::DescribeFields(fields);
    fields.Add("buyUnlimitedLivesButton", &UILivesWindow::_buyUnlimitedLivesButton);
    fields.Add("restoreLivesButton", &UILivesWindow::_restoreLivesButton);
    fields.Add("restoreLifeTimer", &UILivesWindow::_restoreLifeTimer);
    fields.Add("unlimitedLivesTimer", &UILivesWindow::_unlimitedLivesTimer);
    fields.Add("livesWindowState", &UILivesWindow::_livesWindowState);
    fields.Add("countDisplay", &UILivesWindow::_countDisplay);
    fields.Add("motivationTextDisplay", &UILivesWindow::_motivationTextDisplay);
    fields.Add("glowAnimated", &UILivesWindow::_glowAnimated);
}

std::vector<Ref<IProduct>> UILivesWindow::products() const {
    return GetProducts({_unlimitedLivesProduct, _restoreLivesProduct});
}

void UILivesWindow::Setup(Ref<IPlayerLives> playerLives, Ref<IRestoreLivesProduct> restoreLivesProduct,
                          Ref<IUnlimitedLivesProduct> unlimitedLivesProduct) {
    // Drops the subscription of an earlier Setup before _playerLives is replaced, so the handler
    // neither stays on the old model nor is added twice. On a first call there are no lives yet,
    // and only the products are reset.
    DoClearOnClosed();
    _playerLives = Require(std::move(playerLives), "playerLives");
    _restoreLivesProduct = Require(std::move(restoreLivesProduct), "restoreLivesProduct");
    _unlimitedLivesProduct = std::move(unlimitedLivesProduct);
    _playerLives->propertyChanged().Add(Bind<&UILivesWindow::OnLivesChanged>(this));
    _restoreLivesButton->setPrice(_restoreLivesProduct->purchaseItem()->price());
    ShowUnlimitedOffer();
    // The subscription reports later changes only, so the first look is drawn by hand.
    ShowLives();
}

void UILivesWindow::DoClearOnClosed() {
    // Taking the lives out of the member makes a repeated call skip this block, while the local
    // reference keeps the model for the removal.
    if (const Ref<IPlayerLives> lives = std::exchange(_playerLives, nullptr)) {
        lives->propertyChanged().Remove(Bind<&UILivesWindow::OnLivesChanged>(this));
        _glowAnimated->Stop();
    }
    _restoreLivesProduct = nullptr;
    _unlimitedLivesProduct = nullptr;
}

void UILivesWindow::OnLivesChanged(IBindableModel&, const PropertyChangedEventArgs& change) {
    // Changes to other properties cause no redraw. The names are plain strings and must match
    // those the model reports.
    if (change.Has("isUnlimited", "isRestoring", "count")) {
        ShowLives();
    }
}

void UILivesWindow::ShowUnlimitedOffer() {
    // Without the product the button is hidden and the text says that loading failed; the return
    // keeps the lines below from using a null product.
    _buyUnlimitedLivesButton->SetActive(_unlimitedLivesProduct != nullptr);
    if (!_unlimitedLivesProduct) {
        _motivationTextDisplay->setText(Lang::windowLivesUnlimitedLoadFailed.ToString());
        return;
    }
    const std::string duration = FormatSeconds(static_cast<int>(_unlimitedLivesProduct->timeSeconds()), true);
    _motivationTextDisplay->setText(Lang::windowLivesUnlimitedMotivation.Format(duration));
    _buyUnlimitedLivesButton->setPrice(_unlimitedLivesProduct->purchaseItem()->price());
}

void UILivesWindow::ShowLives() {
    const LivesWindowState look = LivesLookOf(*_playerLives);
    _livesWindowState->SetState(look);
    _countDisplay->setText(std::to_string(_playerLives->count()));
    _unlimitedLivesTimer->setSource(_playerLives->unlimitedTimer());
    // With unlimited lives there is no restore to count down, so the timer loses its source. In
    // the other states it gets the model's restore timer.
    _restoreLifeTimer->setSource(look == LivesWindowState::Unlim ? nullptr : _playerLives->restoreTimer());
    // The glow rests only when no life is left; More, Unlim and Full all play it.
    if (look == LivesWindowState::Empty) {
        _glowAnimated->Stop();
    } else {
        _glowAnimated->PlayLoop("LivesGlow");
    }
}

void ShowLivesWindowTask::Setup(Ref<UILivesWindow> window, Ref<IPlayerLives> playerLives) {
    // Stored before SetupComplete, so that the lives are in place once the task counts as set up.
    _playerLives = Require(std::move(playerLives), "playerLives");
    SetupComplete(std::move(window));
}

Ref<ITask> ShowLivesWindowTask::CreatePrepareTask() {
    return _products.CreateLoadProducts(PurchaseItemType::RestoreLives);
}

void ShowLivesWindowTask::OptionalPrepare(ITaskSequence& sequence) {
    // Kept apart from CreatePrepareTask, because the window can do without this product.
    sequence.Add(_products.CreateLoadProducts(PurchaseItemType::UnlimitedLives));
}

void ShowLivesWindowTask::DoSetupWindow() {
    const auto unlimited = _products.GetProduct<IUnlimitedLivesProduct>(PurchaseItemType::UnlimitedLives);
    const auto restore = _products.GetProduct<IRestoreLivesProduct>(PurchaseItemType::RestoreLives);
    // Traced before the check, so that the log shows both products in the failing case too.
    WindowTrace("Unlimited lives product: ", unlimited, ", restore lives product: ", restore);
    // Leaves before the window is set up and before any trigger is added, since
    // UILivesWindow::Setup requires the refill.
    if (!restore) {
        FailByDataNotLoadedWindow();
        return;
    }
    window().Setup(_playerLives, restore, unlimited);
    AddTrigger(window().restoreTrigger(), Bind<&ShowLivesWindowTask::OnRestoreButtonClicked>(this));
    AddTrigger(window().unlimTrigger(), Bind<&ShowLivesWindowTask::OnUnlimButtonClicked>(this));
}

// Looks the product up at the moment of the click instead of keeping the one from DoSetupWindow.
// If it is gone by then, the click ends in a warning. The template is defined in this source file,
// so new callers belong here too.
template <class TProduct>
void ShowLivesWindowTask::Buy(PurchaseItemType type, std::string_view caller) {
    if (const Ref<TProduct> product = _products.GetProduct<TProduct>(type)) {
        _purchases.Purchase(product);
    } else {
        LogWarn(Concat("Product ", type, " is null."), caller);
    }
}

void ShowLivesWindowTask::OnRestoreButtonClicked() {
    Buy<IRestoreLivesProduct>(PurchaseItemType::RestoreLives);
}

void ShowLivesWindowTask::OnUnlimButtonClicked() {
    Buy<IUnlimitedLivesProduct>(PurchaseItemType::UnlimitedLives);
}

}  // namespace calverin

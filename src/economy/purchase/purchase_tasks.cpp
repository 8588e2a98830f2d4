/*
 * Pays for one product and, when it costs coins, has it delivered. `DoExecute` chooses by
 * currency: real money goes to the store and returns in `OnStoreAnswered`, while coins pass
 * through `CheckEnoughMoneyTask`, the shop's request and `Deliver`, in that order. Each step waits
 * for an answer, and meanwhile the task may end or the product may be withdrawn. That is why
 * callbacks test `isWorkingPhase` and the coin path asks `IsWithdrawn` more than once.
 */
#include "economy/purchase/purchase_tasks.h"

#include "core/error_handler.h"
#include "core/log.h"
#include "economy/bank/bank_controller.h"
#include "economy/player/player_controller.h"
#include "economy/store/purchase_service.h"
#include "localization/lang.h"
#include "service/shop_service.h"

namespace calverin {
namespace {

// Null both for a product that cannot have a target and for one that has none at present; the
// callers treat the two alike.
Ref<IProductTarget> TargetOf(const Ref<IProduct>& product) {
    const auto withTarget = TryAs<IProductWithTarget>(product);
    return withTarget ? withTarget->GetTarget() : nullptr;
}

/// A speed-up is withdrawn when its timer ends, which may happen at any step of its purchase.
bool IsWithdrawn(const Ref<IProduct>& product) {
    // A product without a target counts as withdrawn only when its purchase item is gone. With a
    // target, it is also withdrawn once the target no longer needs it.
    const Ref<IProductTarget> target = TargetOf(product);
    return !product->purchaseItem() || (target && !target->isProductNeeded());
}

}  // namespace

CheckEnoughMoneyTask::CheckEnoughMoneyTask(IBankController& bank, Ref<IPlayer> player, int needCoins)
    : _bank(bank), _player(Require(std::move(player), "player")), _needCoins(needCoins) {
    // Zero is allowed: with 0 coins in hand, 0 >= 0 holds and the bank is not opened.
    if (needCoins < 0) {
        throw ArgumentException("needCoins less than zero", "needCoins");
    }
}

bool CheckEnoughMoneyTask::hasEnough() const {
    // Read from the player at each call, so the second test, after the bank has closed, sees coins
    // bought there. With 60 coins and a need of 100 the bank opens; buying 50 makes 110 and the
    // task succeeds.
    return _player->cash() >= _needCoins;
}

void CheckEnoughMoneyTask::DoExecute() {
    if (hasEnough()) {
        Succeed();
    } else {
        ExecuteChildTask(_bank.CreateShowBankWindow(), Bind<&CheckEnoughMoneyTask::OnBankClosed>(this));
    }
}

void CheckEnoughMoneyTask::OnBankClosed(const TaskResult& result) {
    if (!isWorkingPhase()) {
        return;
    }
    // An error of the window is only logged, because the balance decides: a player who has enough
    // by now can go on.
    if (result.error()) {
        LogError("Failed show bank window { " + result.error()->description() + "}");
    }
    if (hasEnough()) {
        Succeed();
    } else {
        // Ends as a cancel rather than a failure, which `OnMoneyChecked` tells apart by the code.
        FailByUserCancel("Player has not purchased enough coins", &Lang::purchaseErrorPlayerHasNotEnoughMoneyMsg);
    }
}

PurchaseItemTask::PurchaseItemTask(IPurchaseController& purchases, IPlayerController& players, IPurchaseService& store,
                                   IShopService& shop, IConnectionErrorHandler* faults, Ref<IProduct> product)
    : _purchases(purchases),
      _players(players),
      _store(store),
      _shop(shop),
      _faults(faults),
      _product(Require(std::move(product), "product")) {}

void PurchaseItemTask::DoExecute() {
    // Must come before the item is used, since a withdrawn product may have no purchase item.
    if (IsWithdrawn(_product)) {
        FailByUserCancel("Product is no longer on sale");
        return;
    }
    const Ref<IPurchaseItem> item = _product->purchaseItem();
    switch (const CurrencyType currency = item->price()->currency().type) {
        case CurrencyType::Real:
            PurchaseInStore();
            break;
        case CurrencyType::Coins:
            ExecuteChildTask(_purchases.CreateCheckEnoughMoney(static_cast<int>(item->price()->value())),
                             Bind<&PurchaseItemTask::OnMoneyChecked>(this));
            break;
        // Any other currency fails here before the store or the shop has been asked.
        default:
            FailWith(PurchaseErrorCode::PURCHASE_FAILED_INVALID_CURRENCY_TYPE,
                     Concat("Unhandler currency type: ", currency),
                     Lang::purchaseErrorPurchaseFailedInvalidCurrencyTypeMsg);
    }
}

void PurchaseItemTask::PurchaseInStore() {
    _store.PurchaseProduct(_product->purchaseItem()->uid(), Bind<&PurchaseItemTask::OnStoreAnswered>(this));
}

// A purchase that a fault of this device refused, such as a store's record that cannot be written, was not paid: it is
// told as the file's trouble, and made again once the player has confirmed, as the save's requests are.
void PurchaseItemTask::OnStoreAnswered(const Result& result) {
    // Needs both a handler and a device error. Without a handler the refusal falls through to the
    // ordinary failure below.
    if (isWorkingPhase() && _faults && ErrorExtension::FindDeviceError(result.error())) {
        // Kept before the handler is called, because `OnFaultTold` receives only the outcome of
        // the telling and may need the store's own error.
        _refusal = result.error();
        _faults->HandleError(result.error(), Bind<&PurchaseItemTask::OnFaultTold>(this), true);
        return;
    }
    // Tested before `CheckResultOrFail`, which would report a cancel as a failed request.
    if (isWorkingPhase() && ErrorExtension::IsUserCancelled(result.error())) {
        FailByUserCancel("User cancelled purchase", &Lang::purchaseErrorRealPurchaseCancelledMsg);
    } else if (CheckResultOrFail(result, PurchaseErrorCode::REAL_PURCHASE_PRODUCT_REQUEST_FAILED,
                                 "Purchase by real currency is failed.",
                                 Lang::purchaseErrorRealPurchaseProductRequestFailedMsg)) {
        Succeed();
    }
}

void PurchaseItemTask::OnFaultTold(const Result& told) {
    if (!isWorkingPhase()) {
        return;
    }
    // Emptied as it is read, so that a repeated purchase which is refused again stores its own
    // error.
    const Ref<Error> refusal = std::exchange(_refusal, nullptr);
    // When the telling itself fails, the task fails with the store's refusal and not with the
    // error in `told`. Otherwise the purchase is made anew, and may come back here if the fault
    // persists.
    if (told.error()) {
        CheckResultOrFail(Result(refusal), PurchaseErrorCode::REAL_PURCHASE_PRODUCT_REQUEST_FAILED,
                          "Purchase by real currency is failed.",
                          Lang::purchaseErrorRealPurchaseProductRequestFailedMsg);
    } else {
        PurchaseInStore();
    }
}

void PurchaseItemTask::OnMoneyChecked(const TaskResult& result) {
    if (!isWorkingPhase()) {
        return;
    }
    if (!result.error()) {
        RequestCoinPurchase();
        return;
    }
    std::string description = Concat("Check Enough Money for product <", _product, "> failed");
    // A player who is still short of coins ends as a cancel; any other error of the check becomes
    // `NOT_ENOUGH_MONEY` and carries its cause. `OnPurchaseComplete` treats both as expected.
    if (result.error()->code() == TaskErrorCode::USER_CANCELLED) {
        FailByUserCancel(std::move(description), &Lang::purchaseErrorNotEnoughMoneyMsg);
    } else {
        FailWith(PurchaseErrorCode::NOT_ENOUGH_MONEY, std::move(description), Lang::purchaseErrorNotEnoughMoneyMsg,
                 result.error());
    }
}

void PurchaseItemTask::RequestCoinPurchase() {
    // Asked again because the bank window may have been open for a long time since `DoExecute`.
    if (IsWithdrawn(_product)) {
        FailByUserCancel("Product is no longer on sale");
        return;
    }
    const Ref<IPurchaseItem> item = _product->purchaseItem();
    const Ref<IProductTarget> target = TargetOf(_product);
    _shop.PurchaseProduct(item->uid(), item->price()->value(), target ? target->targetUid() : "",
                          Bind<&PurchaseItemTask::OnShopAnswered>(this));
}

void PurchaseItemTask::OnShopAnswered(const ResultOf<PurchaseProductResponseData>& result) {
    if (!CheckResultOrFail(result, PurchaseErrorCode::COINS_PURCHASE_PRODUCT_REQUEST_FAILED,
                           "Purchase by coins request failed", Lang::purchaseErrorCoinsPurchaseRequestFailedMsg)) {
        return;
    }
    const PurchaseProductResponseData answer = result.value();
    // The shop's answer sets the amount, not the item's price: for a price of 50 and a `withdraw`
    // of 0 nothing is spent. The coins go before the test for withdrawal, as the shop has already
    // accepted the purchase.
    if (answer.withdraw > 0) {
        _players.SpendCoins(answer.withdraw, ItemSpendContext::Purchase);
    }
    // The product may have been withdrawn while the shop was answering. Nothing is left to deliver
    // then, and `Checkout` would read a purchase item that may be gone.
    if (IsWithdrawn(_product)) {
        Succeed();
    } else {
        Deliver(answer.transactionUid);
    }
}

void PurchaseItemTask::Deliver(const std::string& transactionUid) {
    try {
        // `Checkout` throws this type when no checkout is registered for the item. Exceptions of
        // unrelated types are not caught here.
        _purchases.Checkout(_product, transactionUid);
    } catch (const InvalidOperationException& error) {
        const std::string description = Concat("Checkout product (", _product, ") has been failed");
        ULog::Error(Concat(description, " due to error: ", error));
        FailWithException(PurchaseErrorCode::PRODUCT_CHECKOUT_FAILED_PURCHASE_CHECKOUT_NOT_FOUND, description,
                          Lang::purchaseErrorProductCheckoutFailedPurchaseCheckoutNotFoundMsg);
        return;
    }
    // `Checkout` has only started the delivery, so success here does not tell how that ended.
    Succeed();
}

}  // namespace calverin

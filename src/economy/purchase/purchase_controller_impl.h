// The purchase controller. It keeps nothing of a purchase but its task and its product, so several products may be
// bought at once, each once at a time.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "economy/purchase/purchase_controller.h"

namespace calverin {

class IBankController;
class IEconomyWindows;
class IConnectionErrorHandler;
class IErrorHandler;
class IPlayerController;
class IProductStorageController;
class IPurchaseService;
class IShopService;

class PurchaseController final : public Controller, public IPurchaseController {
public:
    struct Collaborators {
        IPlayerController& players;
        IEconomyWindows& windows;
        IProductStorageController& products;
        IBankController& bank;
        IPurchaseService& store;
        IShopService& shop;
        IErrorHandler& errorHandler;
        /// Tells a purchase that a fault of this device refused before it was paid, and answers once the player has
        /// confirmed that it is mended; null in a host without it, where such a purchase is only refused.
        IConnectionErrorHandler* faults = nullptr;
    };
    void Setup(const Collaborators& collaborators);

    void Purchase(Ref<IProduct> product) override { PurchaseThen(std::move(product), nullptr); }
    void PurchaseThen(Ref<IProduct> product, Action didEnd) override;
    void Checkout(const Ref<IProduct>& product, const std::string& transactionUid) override;
    void CheckoutByUid(const std::string& productUid, const std::string& transactionUid) override;

    Ref<ITask> CreateCheckEnoughMoney(int needCoins) override;
    Ref<ITask> CreateShowPurchaseComplete(Ref<IIconProduct> product) override;

private:
    LogSection defaultLogSection() const override { return LogSection::Purchase; }
    void AddCheckout(PurchaseItemType itemType, CheckoutFactory createCheckout) override;
    void DoManagedDispose() override {
        _checkouts.clear();
        _buying.clear();
    }

    void OnPurchaseComplete(const TaskResult& result);
    void OnLoadProduct(const TaskResult& result, const std::string& transactionUid);

    std::optional<Collaborators> _with;
    std::map<PurchaseItemType, CheckoutFactory> _checkouts;
    /// The products whose purchase has not ended.
    std::set<const IProduct*> _buying;
};

}  // namespace calverin

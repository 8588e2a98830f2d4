// The two tasks of a purchase: finding the coins, and paying.
#pragma once

#include "economy/purchase/purchase_controller.h"

namespace calverin {

class IBankController;
class IConnectionErrorHandler;
class IPlayer;
class IPlayerController;
class IPurchaseService;
class IShopService;
struct PurchaseProductResponseData;

using PurchaseTask = DomainTask<PurchaseErrorCode, LogSection::Purchase>;

class CheckEnoughMoneyTask final : public PurchaseTask {
public:
    CheckEnoughMoneyTask(IBankController& bank, Ref<IPlayer> player, int needCoins);

private:
    void DoExecute() override;
    void OnBankClosed(const TaskResult& result);
    bool hasEnough() const;

    IBankController& _bank;
    Ref<IPlayer> _player;
    int _needCoins;
};

/// A product paid with coins is delivered before the task ends; one from the store arrives by its uid afterwards.
class PurchaseItemTask final : public PurchaseTask {
public:
    PurchaseItemTask(IPurchaseController& purchases, IPlayerController& players, IPurchaseService& store,
                     IShopService& shop, IConnectionErrorHandler* faults, Ref<IProduct> product);

private:
    void DoExecute() override;
    void PurchaseInStore();
    void OnStoreAnswered(const Result& result);
    void OnFaultTold(const Result& told);
    void OnMoneyChecked(const TaskResult& result);
    void RequestCoinPurchase();
    void OnShopAnswered(const ResultOf<PurchaseProductResponseData>& result);
    void Deliver(const std::string& transactionUid);

    IPurchaseController& _purchases;
    IPlayerController& _players;
    IPurchaseService& _store;
    IShopService& _shop;
    IConnectionErrorHandler* _faults;
    Ref<IProduct> _product;
    /// The store's refusal, while the player is told of it.
    Ref<Error> _refusal;
};

}  // namespace calverin

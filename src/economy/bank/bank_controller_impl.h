// The bank controller, which is also the checkout of coin packs, and the bank's tasks.
#pragma once

#include "core/feature/factory.h"
#include "economy/bank/bank_controller.h"
#include "economy/purchase/purchase_controller.h"

namespace calverin {

// Declares the bank's two halves: a controller that other features talk to, and a factory that
// makes its tasks. The controller opens the bank window through IEconomyWindows and serves as the
// checkout for coin packs, passing that work to the factory. Setup must come before either
// request.
class IEconomyWindows;

class BankTaskFactory final : public FactoryByDependencyInjection, public IBankTaskFactory {
public:
    using FactoryByDependencyInjection::FactoryByDependencyInjection;

    Ref<ITask> CreateLoadIconResources(PurchaseItemType itemType) override;
    // It isn't part of IBankTaskFactory, which is why BankController holds the concrete factory.
    Ref<ITask> CreateCoinPackProductCheckout(Ref<ICoinPackProduct> product) const;
};

class BankController final : public Controller, public IBankController, public IPurchaseCheckout<ICoinPackProduct> {
public:
    void Setup(IEconomyWindows& windows, IPurchaseController& purchaseController, BankTaskFactory& taskFactory);

    Ref<ITask> CreateShowBankWindow() override;
    Ref<ITask> CreatePurchaseCheckout(Ref<ICoinPackProduct> product, const std::string& transactionUid) override;

private:
    LogSection defaultLogSection() const override { return LogSection::Bank; }

    // Both pointers are null until Setup and refer to objects that this controller doesn't own.
    IEconomyWindows* _windows = nullptr;
    BankTaskFactory* _taskFactory = nullptr;
};

}  // namespace calverin

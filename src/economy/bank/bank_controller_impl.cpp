/*
 * Delivers bought coin packs, opens the bank window and loads icons for products on sale. For a
 * coin pack, the purchase controller calls BankController, which it knows through the registration
 * made in Setup, and gets a task that adds the coins and then shows the completed purchase. Icon
 * loading is a separate task that works on the product list already held by the product storage.
 */
#include "economy/bank/bank_controller_impl.h"

#include "core/feature/common_task_factory.h"
#include "economy/economy_windows.h"
#include "economy/player/player_controller.h"
#include "economy/products/product_storage_controller.h"
#include "localization/lang.h"
#include "platform/render/sprite.h"
#include "resources/resource_controller.h"

namespace calverin {
namespace {

class CoinPackProductCheckoutTask final : public PurchaseCheckoutTaskBase<ICoinPackProduct, BankErrorCode> {
public:
    using Inject = Deps<IPlayerController, IPurchaseController>;
    CoinPackProductCheckoutTask(IPlayerController& players, IPurchaseController& purchases)
        : _players(players), _purchases(purchases) {}

    void Setup(Ref<ICoinPackProduct> product) { SetupComplete(std::move(product)); }

private:
    // The coins go to the player before the window's task is started, so the balance doesn't
    // depend on how that window ends. This task then completes with the child task.
    void DoExecuteIfSetup() override {
        _players.AddCoins(static_cast<int>(product()->amountCoins()), ItemAcquireContext::Purchased);
        ExecuteChildTaskAndComplete(_purchases.CreateShowPurchaseComplete(product()));
    }

    IPlayerController& _players;
    IPurchaseController& _purchases;
};

class LoadIconProductsResourcesTask final : public DomainTask<BankErrorCode, LogSection::Bank> {
public:
    using Inject = Deps<IProductStorageController, IResourceController, ICommonTaskFactory>;
    LoadIconProductsResourcesTask(IProductStorageController& products, IResourceController& resources,
                                  ICommonTaskFactory& tasks)
        : _products(products), _resources(resources), _tasks(tasks) {}

    void Setup(PurchaseItemType itemType) {
        // None is also the initial value of _itemType, so it can't stand for a real request.
        // Throwing here leaves the task without a completed set-up.
        if (itemType == PurchaseItemType::None) {
            throw ArgumentException("Invalid item type", "itemType");
        }
        _itemType = itemType;
        SetupComplete();
    }

private:
    void DoExecuteIfSetup() override {
        std::vector<Ref<IIconProduct>> products;
        // All the products are converted before any is changed. One product that can't be
        // converted therefore fails the whole task and leaves no list half supplied with icons.
        try {
            for (const Ref<IProduct>& product : _products.GetProductList(_itemType)->products()) {
                products.push_back(As<IIconProduct>(product));
            }
        } catch (const Exception&) {
            FailWithException(BankErrorCode::INCOMPATIBLE_PRODUCT_TYPE, "Incompitable product type",
                              Lang::bankErrorIncompatibleProductTypeMsg);
            return;
        }
        // The task doesn't load products itself, so they must be in the storage before it runs. An
        // empty list counts as not loaded and fails instead of succeeding with nothing to do.
        if (products.empty()) {
            FailWith(BankErrorCode::PRODUCTS_ARE_NOT_LOADED, "Requested products haven't been loaded yet!",
                     Lang::bankErrorProductsAreNotLoadedMsg);
            return;
        }
        const Ref<ITaskSequence> loads = _tasks.CreateSequence();
        // Places count from 1 and follow the list order: three products get CoinPackIcon(1),
        // CoinPackIcon(2) and CoinPackIcon(3). Reordering the products therefore changes which
        // icon each one gets.
        for (int place = 1; const Ref<IIconProduct>& product : products) {
            // The resource must be set first, because the load on the next line is made from the
            // product's own iconRes.
            product->setIconRes(_resources.GetResource<Sprite>(Asset::CoinPackIcon(place++)));
            loads->Add(_resources.CreateLoadResource(product->iconRes()));
        }
        ExecuteChildTaskAndComplete(loads, BankErrorCode::LOAD_FAILED, "Load product icons failed",
                                    Lang::bankErrorLoadFailedMsg);
    }

    IProductStorageController& _products;
    IResourceController& _resources;
    ICommonTaskFactory& _tasks;
    PurchaseItemType _itemType = PurchaseItemType::None;
};

}  // namespace

Ref<ITask> BankTaskFactory::CreateLoadIconResources(PurchaseItemType itemType) {
    return Create<LoadIconProductsResourcesTask>(itemType);
}

Ref<ITask> BankTaskFactory::CreateCoinPackProductCheckout(Ref<ICoinPackProduct> product) const {
    return Create<CoinPackProductCheckoutTask>(std::move(product));
}

void BankController::Setup(IEconomyWindows& windows, IPurchaseController& purchaseController,
                           BankTaskFactory& taskFactory) {
    // Only the addresses are kept, so the windows and the task factory must outlive this
    // controller.
    _windows = &windows;
    _taskFactory = &taskFactory;
    // From here on the purchase controller can ask this object for a checkout of type CoinPack,
    // which CreatePurchaseCheckout answers.
    purchaseController.RegisterCheckout<ICoinPackProduct>(PurchaseItemType::CoinPack, *this);
    SetupComplete();
}

Ref<ITask> BankController::CreateShowBankWindow() {
    // The check comes before the pointer is used, since _windows is null until Setup has run.
    CheckIsSetupCompleted();
    return _windows->CreateShowBankWindow();
}

// The transaction's id isn't used: the amount of coins comes from the product alone.
Ref<ITask> BankController::CreatePurchaseCheckout(Ref<ICoinPackProduct> product, const std::string&) {
    CheckIsSetupCompleted();
    return _taskFactory->CreateCoinPackProductCheckout(std::move(product));
}

}  // namespace calverin

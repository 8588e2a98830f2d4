/*
 * Holds the longer inventory jobs: delivering bought boosters, unlocking a booster and loading
 * kits of moves with their icons. The factory methods at the end create the tasks, which get their
 * collaborators by injection. Delivery and unlocking both end in the inventory controller's
 * AddBoosters, with a context that tells them apart. The unlock waits for the game service to
 * store it before the model changes, and the kit task loads the products before their icons.
 */
#include "economy/inventory/inventory_tasks.h"

#include "app/options/options_controller.h"
#include "core/feature/common_task_factory.h"
#include "economy/inventory/inventory_controller.h"
#include "economy/player/player_controller.h"
#include "economy/products/product_storage_controller.h"
#include "economy/purchase/purchase_checkout.h"
#include "localization/lang.h"
#include "platform/render/sprite.h"
#include "resources/resource_controller.h"
#include "service/game_service.h"

namespace calverin {
namespace {

using InventoryTask = DomainTask<InventoryErrorCode, LogSection::Player>;

class BoosterProductCheckoutTask final : public PurchaseCheckoutTaskBase<IBoosterProduct, InventoryErrorCode> {
public:
    using Inject = Deps<IInventoryController>;
    explicit BoosterProductCheckoutTask(IInventoryController& inventory) : _inventory(inventory) {}

    void Setup(Ref<IBoosterProduct> product) { SetupComplete(std::move(product)); }

private:
    void DoExecuteIfSetup() override {
        // The Purchased context matters beyond analytics: it makes AddBoosters select a passive
        // booster as well.
        _inventory.AddBoosters(product()->type(), product()->count(), ItemAcquireContext::Purchased);
        Succeed();
    }

    IInventoryController& _inventory;
};

class UnlockBoosterTask final : public InventoryTask {
public:
    using Inject = Deps<IPlayerController, IGameService, IInventoryController, IOptionsController>;
    UnlockBoosterTask(IPlayerController& players, IGameService& gameService, IInventoryController& inventory,
                      IOptionsController& options)
        : _players(players), _gameService(gameService), _inventory(inventory), _options(options) {}

    void Setup(const Ref<IBoosterProduct>& boosterProduct) {
        // Only the kind is kept from the product. The number of boosters given comes from the
        // options, not from the product's own count.
        _type = Require(boosterProduct, "boosterProduct")->type();
        SetupComplete();
    }

private:
    void DoExecuteIfSetup() override {
        // Checked before the service is asked, so an already unlocked booster causes no request
        // and no second bonus.
        if (_players.current()->IsBoosterUnlocked(_type)) {
            FailWith(InventoryErrorCode::BOOSTER_ALREADY_UNLOCKED, Concat("Booster <", _type, "> already unlocked"),
                     Lang::gameErrorUnlockBoosterMsg);
            return;
        }
        _gameService.SetPlayerUnlockedBooster(_type, Bind<&UnlockBoosterTask::OnStored>(this));
    }

    // Runs with the service's answer. On failure CheckResultOrFail has already ended the task, and
    // the model keeps the booster locked with its stock unchanged.
    void OnStored(const Result& result) {
        if (CheckResultOrFail(result, InventoryErrorCode::UNLOCK_BOOSTER_FAILED, "Unlock booster failed",
                              Lang::gameErrorUnlockBoosterMsg)) {
            _players.current()->UnlockBooster(_type);
            // The count from the options has to be positive, since AddBoosters requires that. With
            // 3 set there and an empty stack, the player ends up with 3.
            _inventory.AddBoosters(_type, _options.options()->unlockBoosterPrizeCount(),
                                   ItemAcquireContext::UnlockBonus);
            Succeed();
        }
    }

    IPlayerController& _players;
    IGameService& _gameService;
    IInventoryController& _inventory;
    IOptionsController& _options;
    BoosterType _type = BoosterType::None;
};

// Boosters come first and combo bonuses after them, each in the kit's own order. A kit with two
// boosters and one bonus gives three assets, the bonus last, and the kit's icons keep that order.
std::vector<Asset> IconsOfKit(const IKitOfMovesExtendedProduct& kit) {
    std::vector<Asset> icons;
    for (const BoosterType booster : kit.listBoosterTypes()) {
        icons.push_back(Asset::BoosterIcon(booster, ImageSize::Large));
    }
    for (const ComboType bonus : kit.listBonusTypes()) {
        icons.push_back(Asset::ComboIcon(bonus));
    }
    return icons;
}

// It takes no arguments, so it has no Setup, overrides DoExecute instead of DoExecuteIfSetup, and
// is made with Resolve.
class LoadKitMovesProductWithIconsTask final : public InventoryTask {
public:
    using Inject = Deps<IProductStorageController, IResourceController, ICommonTaskFactory>;
    LoadKitMovesProductWithIconsTask(IProductStorageController& products, IResourceController& resources,
                                     ICommonTaskFactory& tasks)
        : _products(products), _resources(resources), _tasks(tasks) {}

private:
    void DoExecute() override {
        ExecuteChildTask(_products.CreateLoadProducts(PurchaseItemType::KitOfMovesExtended),
                         Bind<&LoadKitMovesProductWithIconsTask::OnKitsLoaded>(this));
    }

    void OnKitsLoaded(const TaskResult& result) {
        // The answer may arrive when the task is no longer working, and then it must neither fail
        // the task nor start more loads.
        if (!isWorkingPhase()) {
            return;
        }
        if (result.error()) {
            // The product loader's error is passed on as it is, without an inventory error code of
            // its own.
            Fail(result.error());
            return;
        }
        const Ref<ITaskSequence> loads = _tasks.CreateSequence();
        const auto kits = result.data().As<Ref<ProductList<IKitOfMovesExtendedProduct>>>();
        // Kits are taken from the last to the first: with three kits, the loaders for kit 2 are
        // appended before those of kits 1 and 0. With no kits the loop is skipped and an empty
        // sequence is run.
        for (int i = kits->count() - 1; i >= 0; --i) {
            AttachIcons(*kits->at(i), *loads);
        }
        ExecuteChildTaskAndComplete(loads);
    }

    void AttachIcons(IKitOfMovesExtendedProduct& kit, ITaskSequence& loads) {
        // A fresh list replaces the old one, so loading the same kit again doesn't double its
        // icons.
        kit.setIcons(Make<ModelList<Ref<IResource<Sprite>>>>());
        for (const Asset& asset : IconsOfKit(kit)) {
            const Ref<IResource<Sprite>> icon = _resources.GetResource<Sprite>(asset);
            // The kit and the loader share the same resource object, so the icon is already in the
            // list before its sprite has been loaded.
            kit.icons()->Add(icon);
            loads.Append(_resources.CreateResourceLoader(icon));
        }
    }

    IProductStorageController& _products;
    IResourceController& _resources;
    ICommonTaskFactory& _tasks;
};

}  // namespace

Ref<ITask> InventoryTaskFactory::CreateBoosterProductCheckout(Ref<IBoosterProduct> product) const {
    return Create<BoosterProductCheckoutTask>(std::move(product));
}

Ref<ITask> InventoryTaskFactory::CreateLoadKitMovesProductWithIconsTask() const {
    return Resolve<LoadKitMovesProductWithIconsTask>();
}

Ref<ITask> InventoryTaskFactory::CreateUnlockBooster(Ref<IBoosterProduct> product) const {
    return Create<UnlockBoosterTask>(product);
}

}  // namespace calverin

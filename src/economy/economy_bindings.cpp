/*
 * Registers the economy's classes in a container and then connects the finished objects to one
 * another. BindEconomy comes first and only records which class serves which interface. Each Setup
 * function then fetches one controller by its concrete type and hands it its collaborators.
 * Keeping construction apart from set-up lets controllers refer to each other, as the bank and the
 * purchases do.
 */
#include "economy/economy_bindings.h"

#include "app/time/game_clock.h"
#include "app/time/time_controller.h"
#include "core/error_handler.h"
#include "economy/bank/bank_controller_impl.h"
#include "economy/inventory/inventory_controller_impl.h"
#include "economy/inventory/inventory_tasks.h"
#include "economy/lives/lives_controller_impl.h"
#include "economy/lives/lives_restore_notification.h"
#include "economy/player/player_controller_impl.h"
#include "economy/prizes/prize_controller_impl.h"
#include "economy/products/product_factory.h"
#include "economy/products/product_storage_controller_impl.h"
#include "economy/products/product_tasks.h"
#include "economy/purchase/purchase_controller_impl.h"
#include "economy/store/in_app_controller.h"
#include "economy/store/purchase_service_impl.h"
#include "platform/services/services.h"

namespace calverin {

// PlayerController is bound under several interfaces, and the Setup functions fetch it and other
// implementations by concrete type. The wiring relies on the container giving the same object in
// each case; otherwise one instance would be set up and another one used.
void BindEconomy(IDependencyContrainer& container) {
    container.BindSingleton<IPlayerController, PlayerController>()
        .BindSingleton<IIntroRecord, PlayerController>()
        .BindSingleton<INotifyEnabledRecord, PlayerController>()
        .BindSingleton<ILivesController, LivesController>()
        .BindSingleton<IInventoryController, InventoryController>()
        .BindSingleton<InventoryTaskFactory>()
        .BindSingleton<IProductStorageController, ProductStorageController>()
        .BindSingleton<IBoosterProductLoader, ProductStorageTaskFactory>()
        .BindSingleton<ProductFactory>()
        .BindSingleton<IPurchaseController, PurchaseController>()
        .BindSingleton<InAppController>()
        .BindSingleton<IPurchaseService, PurchaseService>()
        .BindSingleton<IBankTaskFactory, BankTaskFactory>()
        .BindSingleton<IBankController, BankController>()
        .BindSingleton<IPrizeTaskFactory, PrizeTaskFactory>()
        .BindSingleton<IPrizeController, PrizeController>();
    // Only bindings made before this call are seen, so a host that supplies its own provider must
    // bind it earlier.
    if (!container.ContainsBindingFor<IPathResolverProvider>()) {
        container.BindSingleton<IPathResolverProvider, PlayerController>();
    }
}

// The collaborators are handed over whether or not their own set-up has run. Lives, for example,
// may receive the purchase controller before SetupPurchaseController is called.
void SetupLivesController(IDependencyContrainer& container) {
    container.Shared<LivesController>().Setup({
        .windows = container.Shared<IEconomyWindows>(),
        .audio = container.Shared<IAudioController>(),
        .time = container.Shared<ITimeManager>(),
        .options = container.Shared<IOptionsController>(),
        .purchases = container.Shared<IPurchaseController>(),
        .analytics = container.Shared<IAnalyticsController>(),
        .notifications = container.Shared<ILivesRestoreNotification>(),
    });
}

// The inventory registers its booster checkout with the purchase controller during this call. That
// registration has to work even when the purchase controller hasn't been set up yet, as these two
// may come in either order.
void SetupInventoryController(IDependencyContrainer& container) {
    container.Shared<InventoryController>().Setup({
        .purchases = container.Shared<IPurchaseController>(),
        .analytics = container.Shared<IAnalyticsController>(),
        .tasks = container.Shared<InventoryTaskFactory>(),
    });
}

// The inventory controller gets its model in the course of this set-up. Until then its
// SpendBooster and AddBoosters return without changing any stock.
void SetupPlayerController(IDependencyContrainer& container) {
    container.Shared<PlayerController>().Setup({
        .time = container.Shared<ITimeController>(),
        .options = container.Shared<IOptionsController>(),
        .lives = container.Shared<ILivesController>(),
        .inventory = container.Shared<IInventoryController>(),
        .analytics = container.Shared<IAnalyticsController>(),
        .audio = container.Shared<IAudioController>(),
        .gameService = container.Shared<IGameService>(),
        .clock = container.Shared<IGameClock>(),
    });
}

// The task factory is fetched by its concrete type, although BindEconomy binds it as
// IBoosterProductLoader.
void SetupProductStorageController(IDependencyContrainer& container) {
    container.Shared<ProductStorageController>().Setup(container.Shared<ProductStorageTaskFactory>(),
                                                       container.Shared<ProductFactory>());
}

// The bank and the store service are given to the purchase controller here, and each of them is
// given the purchase controller in its own set-up. Such circles are why these objects can't get
// everything in their constructors. The connection error handler is the one optional collaborator:
// without a binding it is passed as null, while the others must be bound.
void SetupPurchaseController(IDependencyContrainer& container) {
    container.Shared<PurchaseController>().Setup({
        .players = container.Shared<IPlayerController>(),
        .windows = container.Shared<IEconomyWindows>(),
        .products = container.Shared<IProductStorageController>(),
        .bank = container.Shared<IBankController>(),
        .store = container.Shared<IPurchaseService>(),
        .shop = container.Shared<IShopService>(),
        .errorHandler = container.Shared<IErrorHandler>(),
        .faults = container.ContainsBindingFor<IConnectionErrorHandler>() ? &container.Shared<IConnectionErrorHandler>()
                                                                          : nullptr,
    });
}

void SetupInAppController(IDependencyContrainer& container) {
    // The store comes from the platform's services and not from the container, so those services
    // must be available before this call.
    container.Shared<InAppController>().Setup(container.Shared<ICoroutineRunner>(), Services().store());
    // The service is handed the in-app controller that the statement above has just set up, so
    // keep the two in this order.
    container.Shared<PurchaseService>().Setup({
        .purchases = container.Shared<IPurchaseController>(),
        .inApp = container.Shared<InAppController>(),
        .shop = container.Shared<IShopService>(),
        .errorHandler = container.Shared<IErrorHandler>(),
    });
}

// The concrete BankTaskFactory is needed because IBankTaskFactory has no method for making a
// coin-pack checkout.
void SetupBankController(IDependencyContrainer& container) {
    container.Shared<BankController>().Setup(container.Shared<IEconomyWindows>(),
                                             container.Shared<IPurchaseController>(),
                                             container.Shared<BankTaskFactory>());
}

void SetupPrizeController(IDependencyContrainer& container) {
    container.Shared<PrizeController>().Setup(container.Shared<IEconomyWindows>());
}

}  // namespace calverin

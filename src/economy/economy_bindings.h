// What the player, products, purchases and prizes add to a container.
#pragma once

namespace calverin {

class IDependencyContrainer;

/// Needs only `IDependencyInjection`. Call it before the resources are bound, whose `IPathResolverProvider` is the
/// player controller unless the host has bound another.
void BindEconomy(IDependencyContrainer& container);

/// These need everything bound, `IEconomyWindows` too. The player's comes after those of the options, the time, the
/// lives and the inventory; otherwise their order is free.
void SetupLivesController(IDependencyContrainer& container);
void SetupInventoryController(IDependencyContrainer& container);
void SetupPlayerController(IDependencyContrainer& container);
void SetupProductStorageController(IDependencyContrainer& container);
void SetupPurchaseController(IDependencyContrainer& container);
/// Also sets up the purchase end point, which drives it.
void SetupInAppController(IDependencyContrainer& container);
void SetupBankController(IDependencyContrainer& container);
void SetupPrizeController(IDependencyContrainer& container);

}  // namespace calverin

// Delivers a bought kit of moves, with its boosters and bonuses, to the level that has run out of moves.
#pragma once

#include "core/injection/container.h"
#include "economy/inventory/inventory_controller.h"
#include "economy/products/product_kinds.h"
#include "economy/purchase/purchase_checkout.h"

namespace calverin {

class IGameUIController;
class IGameplay;

class KitOfMovesExtendedProductCheckoutTask final
    : public PurchaseCheckoutTaskBase<IKitOfMovesExtendedProduct, InventoryErrorCode> {
public:
    using Inject = Deps<IGameUIController, IInventoryController>;
    KitOfMovesExtendedProductCheckoutTask(IGameUIController& gameUIController,
                                          IInventoryController& inventoryController)
        : _gameUIController(gameUIController), _inventoryController(inventoryController) {}

    void Setup(Ref<IGameplay> gameplay, Ref<IKitOfMovesExtendedProduct> product);

private:
    void DoExecuteIfSetup() override;
    void Deliver(const IKitOfMovesExtendedProduct& kit);

    IGameUIController& _gameUIController;
    IInventoryController& _inventoryController;
    Ref<IGameplay> _gameplay;
};

}  // namespace calverin

/*
 * Hands over a bought kit of moves to a level that has run out of them, or fails if the level is
 * in another state. Both endings close the add-moves window.
 */
#include "game/level/purchase/kit_of_moves_checkout_task.h"

#include "game/level/game_ui_controller.h"
#include "localization/lang.h"
#include "match3/level/gameplay.h"
#include "outward/analytics/analytics.h"

namespace calverin {

void KitOfMovesExtendedProductCheckoutTask::Setup(Ref<IGameplay> gameplay, Ref<IKitOfMovesExtendedProduct> product) {
    _gameplay = Require(std::move(gameplay), "gameplay");
    SetupComplete(std::move(product));
}

void KitOfMovesExtendedProductCheckoutTask::DoExecuteIfSetup() {
    // Recorded before the state check, so a checkout that then fails is reported too.
    SAnalytics::levelDetails().ExtraMoves(_gameplay->gameParams()->levelNum(), product()->numMoves(),
                                          _gameplay->outOfMovesCount());
    if (_gameplay->state() != GameState::OutOfMoves) {
        _gameUIController.CloseAddMovesWindow();
        FailWith(InventoryErrorCode::INCORRECT_GAME_STATE, "Game state is incorrect",
                 Lang::inventoryErrorIncorrectGameStateMsg);
        return;
    }
    // Delivered before the window closes, so the moves are already added when it goes.
    Deliver(*product());
    _gameUIController.CloseAddMovesWindow();
    Succeed();
}

void KitOfMovesExtendedProductCheckoutTask::Deliver(const IKitOfMovesExtendedProduct& kit) {
    _gameplay->AddMoves(kit.numMoves(), ItemAcquireContext::Purchased);
    // Gives one booster per entry, so a type listed twice adds two. Boosters go to the inventory,
    // while moves and bonuses go to the running level.
    for (const BoosterType booster : kit.listBoosterTypes()) {
        _inventoryController.AddBoosters(booster, 1, ItemAcquireContext::Purchased);
    }
    if (!kit.listBonusTypes().empty()) {
        _gameplay->AddBonus(kit.listBonusTypes(), ItemAcquireContext::Purchased);
    }
}

}  // namespace calverin

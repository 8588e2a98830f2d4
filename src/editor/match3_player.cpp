/*
 * Supplies a player whose lives and boosters cannot be used up, and throws from the operations a
 * level should not need. Setup must run first: it makes the player, passes its lives and inventory
 * to their controllers and stocks the boosters last. The player's flags are then read and written
 * through one checked accessor.
 */
#include "editor/match3_player.h"

#include "economy/inventory/inventory_controller.h"
#include "economy/inventory/player_inventory_impl.h"
#include "economy/lives/lives_controller.h"
#include "editor/match3_settings.h"

namespace calverin::editor {

void Match3PlayerLives::SetRestoreTime(DateTime /*dateTime*/) {
    ThrowNotNeeded();
}

void Match3PlayerLives::SetUnlimitedTime(DateTime /*dateTime*/) {
    ThrowNotNeeded();
}

void Match3PlayerLives::StartRestore() {
    ThrowNotNeeded();
}

void Match3PlayerLives::Update(const LivesData& /*data*/) {
    ThrowNotNeeded();
}

void Match3PlayerLives::WillDispose() {
    ThrowNotNeeded();
}

// Checked once here, because the accessors use the wrapped booster without a test of their own.
Match3InventoryItem::Match3InventoryItem(Ref<IInventoryBooster> model) : _model(Require(std::move(model), "model")) {}

Match3Player::Match3Player() : _lives(Make<Match3PlayerLives>()), _inventory(Make<PlayerInventory>()) {
    StockBoosters();
}

void Match3Player::StockBoosters() {
    std::vector<Ref<IInventoryBooster>> boosters;
    for (const BoosterType type : EnumValues<BoosterType>()) {
        if (type != BoosterType::None) {
            // The inner booster holds the count of 99 and the wrapper ignores SetCount, so
            // spending 3 still leaves 99.
            boosters.push_back(Make<Match3InventoryItem>(Make<InventoryBooster>(type, kBoosterCount)));
        }
    }
    _inventory->Setup(std::move(boosters));
}

void Match3Player::OnCreated() {
    Model::OnCreated();
    _inventory->setParent(Self(this));
}

bool Match3Player::IsBoosterUnlocked(BoosterType /*boosterType*/) const {
    ThrowNotNeeded();
}

void Match3Player::UnlockBooster(BoosterType /*boosterType*/) {
    ThrowNotNeeded();
}

void Match3Player::CompleteTutorial(TutorialCompleteData /*data*/) {
    ThrowNotNeeded();
}

void Match3Player::Update(const PlayerData& /*data*/, std::vector<TutorialCompleteData> /*tutorialComplete*/) {
    ThrowNotNeeded();
}

void Match3PlayerController::Setup(ILivesController& lives, IInventoryController& inventory) {
    _player = Make<Match3Player>();
    // Both fields refer to the same player: one gives access to StockBoosters, the other lets
    // current() return a reference to the interface type. A repeated set-up replaces both, so
    // cash, level and flags start over.
    _current = _player;
    lives.setLives(_player->lives());
    inventory.setInventory(_player->inventory());
    _player->StockBoosters();
}

Match3Player& Match3PlayerController::player() const {
    // Guards the flag methods only; current() does not pass through here and gives an empty
    // reference before Setup.
    if (!_player) {
        throw InvalidOperationException("Match3PlayerController has no player before its Setup");
    }
    return *_player;
}

void Match3PlayerController::SaveIntroShowed(DidComplete /*onComplete*/) {
    ThrowNotNeeded();
}

void Match3PlayerController::SaveNotifyEnabled(bool /*value*/, DidComplete /*onComplete*/) {
    ThrowNotNeeded();
}

void Match3PlayerController::WillDispose() {
    ThrowNotNeeded();
}

}  // namespace calverin::editor

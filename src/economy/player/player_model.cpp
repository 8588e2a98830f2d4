/*
 * Keeps the player's state in a copy of the saved record, next to sub-models for lives, settings,
 * inventory and riddles and lists for boosters and tutorials. `Update` spreads one record over
 * them, the inventory excepted, and announces the player's own change last. Afterwards single
 * setters change single values, and disposing the player disposes its sub-models.
 */
#include "economy/player/player_model.h"

#include <algorithm>

#include "app/options/options.h"
#include "economy/inventory/player_inventory.h"
#include "economy/lives/player_lives.h"
#include "story/location/enigma/enigma_data.h"
#include "support/collections/lists.h"
#include "support/text/phrases.h"

namespace calverin {
namespace {

// Lets 0 through, unlike `RequirePositiveCount`: a stock may be empty, while an amount given or
// charged may not.
int RequireStock(int value) {
    if (value < 0) {
        throw ArgumentOutOfRangeException("value", Concat("Can't be less than zero. Actual value was ", value, "."));
    }
    return value;
}

}  // namespace

// `level` is written even when the answer is false: with 20 levels completed and a maximum of 20
// it becomes 21.
bool GetNextLevel(const IPlayer& player, const IOptions& options, int& level) {
    level = player.level() + 1;
    return level <= options.maxLevel();
}

std::string PlayerSettings::ToString() const {
    return Concat("PlayerSettings{notifyEnabled=", _notifyEnabled, "}");
}

std::string PlayerEnigma::ToString() const {
    return Concat("PlayerEnigma{lastTry=", _data.lastTry, ", current=", _data.current, "}");
}

Player::Player(Ref<IPlayerLives> lives, Ref<IPlayerSettings> settings, Ref<IPlayerInventory> inventory,
               Ref<IPlayerEnigma> enigma)
    : _lives(Require(std::move(lives), "lives")),
      _settings(Require(std::move(settings), "settings")),
      _inventory(Require(std::move(inventory), "inventory")),
      _enigma(Require(std::move(enigma), "enigma")) {}

// Links the settings and the inventory back to the player; the lives and the riddles get no parent
// here.
void Player::OnCreated() {
    _settings->setParent(Self(this));
    _inventory->setParent(Self(this));
}

// The check runs before `SetProperty` is entered, so a refused value leaves the old stock and
// announces nothing.
void Player::SetCash(int value) {
    SetProperty(_data.cash, RequireStock(value), "cash");
}

void Player::SetStars(int value) {
    SetProperty(_data.stars, RequireStock(value), "stars");
}

bool Player::IsBoosterUnlocked(BoosterType boosterType) const {
    return Contains(_unlockedBoosters, boosterType);
}

// Both checks come before the list is touched, so a refused kind leaves it as it was.
void Player::UnlockBooster(BoosterType boosterType) {
    if (boosterType == BoosterType::None) {
        ThrowInvalidEnum("boosterType", boosterType);
    }
    if (IsBoosterUnlocked(boosterType)) {
        throw InvalidOperationException(Concat("Booster <", boosterType, "> already unlocked"));
    }
    _unlockedBoosters.push_back(boosterType);
}

void Player::CompleteTutorial(TutorialCompleteData data) {
    // The search reads `data.tutorialId`, so it has to finish before `data` is moved into the
    // list. A known tutorial keeps its place.
    const auto known = std::find_if(_completedTutorials.begin(), _completedTutorials.end(),
                                    [&](const auto& entry) { return entry.tutorialId == data.tutorialId; });
    if (known == _completedTutorials.end()) {
        _completedTutorials.push_back(std::move(data));
    } else {
        *known = std::move(data);
    }
}

void Player::Update(const PlayerData& data, std::vector<TutorialCompleteData> tutorialComplete) {
    _lives->Update(data.CreateLivesData());
    _enigma->Update(data.CreateEnigmaData());
    // Copies the whole record, including fields that the sub-models and `_unlockedBoosters` now
    // hold for themselves.
    _data = data;
    // The name goes into texts, reminders and the log: one that the naming window could not have given is none.
    _data.mouseName = TypeableMouseName(data.mouseName);
    // An update can come more than once; without the clearing, the boosters of the previous one
    // would stay in the list.
    _unlockedBoosters.clear();
    for (const int kind : data.unlockedBoosters) {
        _unlockedBoosters.push_back(static_cast<BoosterType>(kind));
    }
    _completedTutorials = std::move(tutorialComplete);
    _settings->setNotifyEnabled(data.notifyEnabled);
    // The fields above were assigned without `SetProperty`, so this is what announces them. It
    // comes last so that a handler reads the new record, boosters and tutorials together.
    RaiseAllPropertiesChanged();
}

std::string Player::ToString() const {
    return Concat("Player{cash=", cash(), ", lives=", _lives, ", settings=", _settings, ", inventory=", _inventory,
                  ", mouseName=", mouseName().empty() ? "null" : mouseName(), ", stars=", stars(),
                  ", introShowed=", introShowed(), ", appRate=", appRate(), ", unlockedBoosters={",
                  Join(_unlockedBoosters, ", "), "}, completedTutorials=", GetStringRepresentation(_completedTutorials),
                  "}");
}

// The references are not reset, so `lives` and its like still return the disposed objects, not
// null.
void Player::DoManagedDispose() {
    _lives->Dispose();
    _settings->Dispose();
    _inventory->Dispose();
    _enigma->Dispose();
    _data = {};
    _unlockedBoosters.clear();
    _completedTutorials.clear();
}

}  // namespace calverin

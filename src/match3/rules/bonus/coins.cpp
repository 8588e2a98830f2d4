/*
 * Keeps the coins in one CollectedCoins component on the state context, with a level part and a
 * bonus part. The level part is written on entering GoalsCompleted, and only if the component
 * doesn't exist yet, so that state has to come before the first counted combo. Combos collected
 * outside the bonus activation state add nothing.
 */
#include "match3/rules/bonus/coins.h"

#include "app/options/options.h"
#include "app/options/reward_options.h"
#include "match3/model/level/game_params.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/model/queries/marker_queries.h"
#include "match3/model/queries/state_queries.h"

namespace calverin {

void GoalsCompletedAddCoinsSystem::OnEntered() {
    // Entering the state again would otherwise wipe the bonus coins counted so far.
    if (_level.state.hasCollectedCoins()) {
        return;
    }
    const LevelDifficulty difficulty = _level.params.difficulty();
    const bool isHard = difficulty == LevelDifficulty::Hard || difficulty == LevelDifficulty::Hardest;
    // With 10 coins per level and a multiplier of 2, Hard and Hardest give 20 and the other
    // difficulties 10.
    const int multiplier = isHard ? _level.rewardOptions.coinsLevelDifficultyMultiplier() : 1;
    _level.state.SetCollectedCoins({.level = _level.rewardOptions.coinsPerLevel() * multiplier});
}

CoinCountingSystem::CoinCountingSystem(const LevelScope& level)
    : ReactiveSystemBase(
          level.game,
          AnyImplOf(level.game, IComboComponent).AllOf(GameMatcher::Collected).NoneOf(GameMatcher::Destroyed)),
      _state(level.state),
      _options(level.rewardOptions) {}

bool CoinCountingSystem::Filter(const GameEntity& entity) const {
    return IsComboElement(entity) && entity.isCollected() && !entity.isDestroyed();
}

void CoinCountingSystem::DoExecute(const GameEntities& combos) {
    if (!IsBonusActivationState(_state)) {
        return;
    }
    for (const GameEntity& combo : combos) {
        const int coins = GetCoinsByComboType(_options, GetComboType(combo));
        CollectedCoinsComponent collected =
            _state.hasCollectedCoins() ? _state.collectedCoins() : CollectedCoinsComponent{};
        collected.bonus += coins;
        _state.ReplaceCollectedCoins(collected);
        // The sum is already updated here, so a combo without a position still pays and only its
        // BonusCoins entity is left out.
        if (combo.hasPosition()) {
            _state.CreateEntity().AddBonusCoins({coins, combo.position().value});
        } else {
            LogWarn(Concat("Activated combo has no position: ", combo), "Execute");
        }
    }
}

}  // namespace calverin

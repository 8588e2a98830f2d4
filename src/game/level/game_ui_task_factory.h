// Makes the tasks of the HUD round a running level: its boosters and the windows that interrupt or end the level.
#pragma once

#include "core/feature/factory.h"
#include "match3/model/level/game_params.h"

namespace calverin {

class IGameplayLevelCompleteDelegate;
class IInventoryBooster;
class IShowLevelCompleteWindowTask;

/// The level editor binds a factory of its own, over the game's.
class IGameUITaskFactory : public virtual Object {
public:
    /// Spends one of an active booster that the board has just applied.
    virtual Ref<ITask> CreateApplyBooster(Ref<IInventoryBooster> booster) = 0;
    /// Asks the player to confirm the purchase of a booster, then buys it.
    virtual Ref<ITask> CreatePurchaseBooster(const Ref<IInventoryBooster>& booster, Ref<IGameParams> gameParams) = 0;
    virtual Ref<IShowLevelCompleteWindowTask> CreateShowLevelCompletedWindow(
        Ref<IGameplayLevelCompleteDelegate> gameplayLevelCompleteDelegate, int starsMultiplier, int coins) = 0;
    /// `showNum` counts the offers from 1.
    virtual Ref<ITask> CreateShowAddMovesWindow(Ref<GoalList> goals, int showNum) = 0;
};

/// The two windows are those that the level's windows keep.
class GameUITaskFactory final : public FactoryByDependencyInjection, public IGameUITaskFactory {
public:
    using FactoryByDependencyInjection::FactoryByDependencyInjection;

    Ref<ITask> CreateApplyBooster(Ref<IInventoryBooster> booster) override;
    Ref<ITask> CreatePurchaseBooster(const Ref<IInventoryBooster>& booster, Ref<IGameParams> gameParams) override;
    Ref<IShowLevelCompleteWindowTask> CreateShowLevelCompletedWindow(
        Ref<IGameplayLevelCompleteDelegate> gameplayLevelCompleteDelegate, int starsMultiplier, int coins) override;
    Ref<ITask> CreateShowAddMovesWindow(Ref<GoalList> goals, int showNum) override;
};

}  // namespace calverin

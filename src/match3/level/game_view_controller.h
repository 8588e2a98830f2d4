// The board's view and the windows around a level, as the game controller hands them out. The level flow implements
// it; it stands here because the running level and its systems ask it for the view and the goals window.
#pragma once

#include "core/tasks/task.h"
#include "match3/model/level/game_params.h"
#include "presentation/animation/animated.h"

namespace calverin {

class IBoosterProduct;
class IGameView;

/// Dispatches "Ready" when its window begins to move away.
class IShowLevelGoalsWindowTask : public virtual ITask, public virtual IAnimationEventDispatcher {};

class IGameViewController : public virtual Object {
public:
    /// Empty until start-up has made it.
    virtual Ref<IGameView> view() const = 0;
    virtual void SetupGameView(Ref<IGameView> gameView) = 0;

    virtual Ref<IShowLevelGoalsWindowTask> CreateShowLevelGoalsWindow(Ref<GoalList> goals) = 0;
    virtual Ref<ITask> CreateStartLevelWindow(Ref<IGameParams> gameParams, StartGameState state) = 0;
    virtual Ref<ITask> CreateShowExitLevelWindow(Ref<GoalList> goals, bool isUnlimitedLivesActive,
                                                 bool isBoosterUsed) = 0;
    virtual Ref<ITask> CreateShowBoosterPurchase(Ref<IBoosterProduct> boosterProduct, Ref<IGameParams> gameParams) = 0;
    virtual Ref<ITask> CreateShowBoosterUnlockedWindow(Ref<IBoosterProduct> unlockedBooster) = 0;
};

}  // namespace calverin

/*
 * Creates the two booster tasks itself and asks the level windows for the two window tasks, so the
 * factory holds no window state.
 */
#include "game/level/game_ui_task_factory.h"

#include "game/level/level_windows.h"
#include "game/level/purchase/booster_tasks.h"

namespace calverin {

Ref<ITask> GameUITaskFactory::CreateApplyBooster(Ref<IInventoryBooster> booster) {
    // The argument must suit ApplyBoosterTask::Setup, as the task's constructor takes only
    // injected services.
    return Create<ApplyBoosterTask>(std::move(booster));
}

Ref<ITask> GameUITaskFactory::CreatePurchaseBooster(const Ref<IInventoryBooster>& booster,
                                                    Ref<IGameParams> gameParams) {
    return Create<PurchaseBoosterTask>(booster, std::move(gameParams));
}

Ref<IShowLevelCompleteWindowTask> GameUITaskFactory::CreateShowLevelCompletedWindow(
    Ref<IGameplayLevelCompleteDelegate> gameplayLevelCompleteDelegate, int starsMultiplier, int coins) {
    // Resolved at each call, so ILevelWindows is needed only when a window is asked for.
    return Resolve<ILevelWindows>()->CreateShowLevelCompletedWindow(std::move(gameplayLevelCompleteDelegate),
                                                                    starsMultiplier, coins);
}

Ref<ITask> GameUITaskFactory::CreateShowAddMovesWindow(Ref<GoalList> goals, int showNum) {
    return Resolve<ILevelWindows>()->CreateShowAddMovesWindow(std::move(goals), showNum);
}

}  // namespace calverin

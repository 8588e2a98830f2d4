/*
 * Turns each request into a concrete task and returns it behind `ITask`, so callers need not
 * include the task classes. Most tasks are built with `Create`, which passes the caller's
 * arguments along; three that take none are resolved by type, and the animation task is drawn from
 * a pool. The factory keeps no record of what it made, so running a task and reading its data are
 * left to the caller.
 */
#include "game/level/game_task_factory.h"

#include "game/level/finish/abandon_level_task.h"
#include "game/level/finish/finish_game_tasks.h"
#include "game/level/purchase/booster_tasks.h"
#include "game/level/purchase/kit_of_moves_checkout_task.h"
#include "game/level/start/level_data_tasks.h"
#include "game/level/start/play_level_task.h"
#include "game/level/start/start_game_task.h"
#include "game/level/start/start_level_task.h"
#include "match3/view/animation/systems/playback.h"
#include "match3/view/preparation/preparation_tasks.h"
#include "match3/view/preparation/sound_cache_tasks.h"

namespace calverin {

Ref<ITask> GameTaskFactory::CreatePlayLevel(PlayLevelParams playLevelParams) {
    return Create<PlayLevelTask>(playLevelParams);
}

// Takes the trigger storage from the caller, as `CreateStartGame` does, so that both stages can be
// given the same one and listeners need not move to new triggers.
Ref<ITask> GameTaskFactory::CreateStartLevel(Ref<IPlayer> player, Ref<IGameplayTriggerStorage> triggerStorage,
                                             PlayLevelParams playLevelParams) {
    return Create<StartLevelTask>(std::move(player), std::move(triggerStorage), playLevelParams);
}

Ref<ITask> GameTaskFactory::CreatePreGame(Ref<IPlayerInventory> inventory, int level, LevelDataLayer levelDataLayer) {
    return Create<PreGameTask>(std::move(inventory), level, levelDataLayer);
}

Ref<ITask> GameTaskFactory::CreateStartGame(Ref<IGameParams> gameParams, Ref<IGameplayTriggerStorage> triggerStorage,
                                            PlayLevelParams playLevelParams) {
    return Create<StartGameTask>(std::move(gameParams), std::move(triggerStorage), playLevelParams);
}

// Expects a gameplay that has already been created; making one is not part of this request.
Ref<ITask> GameTaskFactory::CreateStartGameplay(Ref<IGameplay> gameplay) {
    return Create<StartGameplayTask>(std::move(gameplay));
}

Ref<ITask> GameTaskFactory::CreatePrepareLevelData() {
    return Resolve<PrepareLevelDataTask>();
}

Ref<ITask> GameTaskFactory::CreatePrepareGameplayAssets(Ref<IGameParams> gameParams) {
    return Create<PrepareGameplayAssetsTask>(std::move(gameParams));
}

Ref<ITask> GameTaskFactory::CreateGameplayFillAutoPoolablePool() {
    return Resolve<GameplayFillAutoPoolablePoolTask>();
}

Ref<ITask> GameTaskFactory::CreatePreloadGameplaySounds(Ref<IGameParams> gameParams) {
    return Create<PreloadGameplaySoundsTask>(std::move(gameParams));
}

Ref<ITask> GameTaskFactory::CreateCleanupGameplaySounds() {
    return Resolve<CleanupGameplaySoundsTask>();
}

// The pool gives out a task by type alone, so the arguments go in through `Setup` instead of a
// constructor. That has to happen before the return, since the caller gets a plain `ITask`, which
// no longer shows `Setup`.
Ref<ITask> GameTaskFactory::CreatePlayAnimation(Ref<IAnimation> animation, AnimationId animationId, int animEntityId,
                                                bool canInterrupted) {
    const Ref<PlayAnimationTask> task = Resolve<IAutoPoolablePool>()->Get<PlayAnimationTask>();
    task->Setup(std::move(animation), animationId, animEntityId, canInterrupted);
    return task;
}

Ref<ITask> GameTaskFactory::CreateInitGameplayStaticsTask() {
    return Create<InitGameplayStaticsTask>();
}

// Passes the report on as it came, bonus coins included, unlike `CreateFailLevelTask`.
Ref<ITask> GameTaskFactory::CreateCompleteLevel(FinishedGame finished) {
    return Create<CompleteGameTask>(std::move(finished));
}

// A failed level carries no bonus coins: a report with 50 reaches the task with 0. The report is
// taken by value, so the caller's own copy keeps its 50, though the game, params and handler
// behind the handles are shared.
Ref<ITask> GameTaskFactory::CreateFailLevelTask(FinishedGame finished) {
    finished.bonusCoins = 0;
    return Create<FailGameTask>(std::move(finished));
}

Ref<ITask> GameTaskFactory::CreateAbandonLevel(Ref<Error> error) {
    return Create<AbandonLevelTask>(std::move(error));
}

// The window is the caller's, not one resolved here, so whoever holds it can go on using the same
// window after the task has been made.
Ref<ITask> GameTaskFactory::CreateShowBoosterPurchase(Ref<IUIBoosterPurchaseWindow> window,
                                                      Ref<IBoosterProduct> boosterProduct,
                                                      Ref<IGameParams> gameParams) {
    return Create<ShowBoosterPurchaseTask>(std::move(window), std::move(boosterProduct), std::move(gameParams));
}

Ref<ITask> GameTaskFactory::CreateKitOfMovesExtendedCheckout(Ref<IGameplay> gameplay,
                                                             Ref<IKitOfMovesExtendedProduct> product) {
    return Create<KitOfMovesExtendedProductCheckoutTask>(std::move(gameplay), std::move(product));
}

}  // namespace calverin

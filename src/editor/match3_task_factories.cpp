/*
 * Builds the tasks of a level's run, sorting each request one of three ways: pass it to the game's
 * own factory, answer with a `Match3AutoSucceedTask`, or throw while the task is being created. A
 * throw therefore reaches the code that asks for the task, not the one that waits for its result.
 * `Match3PlayTask` sets the flow going: it asks the game controller to play and turns the answer
 * into its own success or failure.
 */
#include "editor/match3_task_factories.h"

#include "game/level/game_controller.h"
#include "localization/lang.h"
#include "match3/rules/base/game_tasks.h"

namespace calverin::editor {

// The inner factory is made over the same container as this one. The container is held by
// reference, so it must outlive this factory and the classes derived from it, which reach it
// through the protected member.
Match3GameTaskFactory::Match3GameTaskFactory(IDependencyInjection& dependencyInjection)
    : _dependencyInjection(dependencyInjection), _gameTaskFactory(Make<GameTaskFactory>(dependencyInjection)) {}

Ref<ITask> Match3GameTaskFactory::CreatePlayLevel(PlayLevelParams /*playLevelParams*/) {
    ThrowNotNeeded();
}

Ref<ITask> Match3GameTaskFactory::CreateStartLevel(Ref<IPlayer> player, Ref<IGameplayTriggerStorage> triggerStorage,
                                                   PlayLevelParams playLevelParams) {
    return _gameTaskFactory->CreateStartLevel(std::move(player), std::move(triggerStorage), playLevelParams);
}

Ref<ITask> Match3GameTaskFactory::CreatePreGame(Ref<IPlayerInventory> inventory, int level,
                                                LevelDataLayer levelDataLayer) {
    return _gameTaskFactory->CreatePreGame(std::move(inventory), level, levelDataLayer);
}

Ref<ITask> Match3GameTaskFactory::CreateStartGame(Ref<IGameParams> gameParams,
                                                  Ref<IGameplayTriggerStorage> triggerStorage,
                                                  PlayLevelParams playLevelParams) {
    return _gameTaskFactory->CreateStartGame(std::move(gameParams), std::move(triggerStorage), playLevelParams);
}

Ref<ITask> Match3GameTaskFactory::CreateStartGameplay(Ref<IGameplay> gameplay) {
    return _gameTaskFactory->CreateStartGameplay(std::move(gameplay));
}

// Returns a real task rather than null, so the flow that waits for this step can execute it like
// another; it succeeds inside `Execute` and carries no data.
Ref<ITask> Match3GameTaskFactory::CreatePrepareLevelData() {
    return Make<Match3AutoSucceedTask>();
}

Ref<ITask> Match3GameTaskFactory::CreatePrepareGameplayAssets(Ref<IGameParams> gameParams) {
    return _gameTaskFactory->CreatePrepareGameplayAssets(std::move(gameParams));
}

Ref<ITask> Match3GameTaskFactory::CreateGameplayFillAutoPoolablePool() {
    return Make<Match3AutoSucceedTask>();
}

Ref<ITask> Match3GameTaskFactory::CreatePreloadGameplaySounds(Ref<IGameParams> /*gameParams*/) {
    return Make<Match3AutoSucceedTask>();
}

Ref<ITask> Match3GameTaskFactory::CreateCleanupGameplaySounds() {
    return Make<Match3AutoSucceedTask>();
}

Ref<ITask> Match3GameTaskFactory::CreatePlayAnimation(Ref<IAnimation> animation, AnimationId animationId,
                                                      int animEntityId, bool canInterrupted) {
    return _gameTaskFactory->CreatePlayAnimation(std::move(animation), animationId, animEntityId, canInterrupted);
}

Ref<ITask> Match3GameTaskFactory::CreateInitGameplayStaticsTask() {
    return Make<Match3AutoSucceedTask>();
}

// Throws unless a derived class overrides it, so a host that lets a level run to its end must
// replace this operation and `CreateFailLevelTask`.
Ref<ITask> Match3GameTaskFactory::CreateCompleteLevel(FinishedGame /*finished*/) {
    ThrowNotNeeded();
}

Ref<ITask> Match3GameTaskFactory::CreateFailLevelTask(FinishedGame /*finished*/) {
    ThrowNotNeeded();
}

Ref<ITask> Match3GameTaskFactory::CreateAbandonLevel(Ref<Error> /*error*/) {
    ThrowNotNeeded();
}

Ref<ITask> Match3GameTaskFactory::CreateShowBoosterPurchase(Ref<IUIBoosterPurchaseWindow> /*window*/,
                                                            Ref<IBoosterProduct> /*boosterProduct*/,
                                                            Ref<IGameParams> /*gameParams*/) {
    ThrowNotNeeded();
}

Ref<ITask> Match3GameTaskFactory::CreateKitOfMovesExtendedCheckout(Ref<IGameplay> /*gameplay*/,
                                                                   Ref<IKitOfMovesExtendedProduct> /*product*/) {
    ThrowNotNeeded();
}

Match3GameUITaskFactory::Match3GameUITaskFactory(IDependencyInjection& dependencyInjection)
    : FactoryByDependencyInjection(dependencyInjection),
      _gameUiTaskFactory(Make<GameUITaskFactory>(dependencyInjection)) {}

// Call it only before disposal, which empties `_gameUiTaskFactory`.
Ref<ITask> Match3GameUITaskFactory::CreateApplyBooster(Ref<IInventoryBooster> booster) {
    return _gameUiTaskFactory->CreateApplyBooster(std::move(booster));
}

Ref<ITask> Match3GameUITaskFactory::CreatePurchaseBooster(const Ref<IInventoryBooster>& /*booster*/,
                                                          Ref<IGameParams> /*gameParams*/) {
    throw NotImplementedException();
}

Ref<IShowLevelCompleteWindowTask> Match3GameUITaskFactory::CreateShowLevelCompletedWindow(
    Ref<IGameplayLevelCompleteDelegate> /*gameplayLevelCompleteDelegate*/, int /*starsMultiplier*/, int /*coins*/) {
    throw NotImplementedException();
}

// Succeeds rather than throws, since moves can run out in an ordinary level. The success carries
// no data, and neither the goals nor `showNum` affects it.
Ref<ITask> Match3GameUITaskFactory::CreateShowAddMovesWindow(Ref<GoalList> /*goals*/, int /*showNum*/) {
    return Make<Match3AutoSucceedTask>();
}

// Kept as a pointer, not a reference, so that disposal can clear it. The task does not own the
// controller, which must outlive the task's use of it.
Match3PlayTask::Match3PlayTask(IGameController& gameController) : _gameController(&gameController) {}

void Match3PlayTask::DoExecute() {
    // `autoStart` is what starts the level without its window; `skipGoals` stays false, so the
    // goals step is still part of the start. The result comes later through `OnStarted`, and the
    // returned bool says only whether the request was taken.
    if (!_gameController->Play({.isReplay = false, .autoStart = true, .skipGoals = false},
                               Bind<&Match3PlayTask::OnStarted>(this))) {
        // A refused request has to be ended here, or the task would stay unfinished. False is
        // reported as `ALREADY_PLAYING` whatever lay behind it.
        Fail(Make<Error>(GameErrorCode::kDomain, GameErrorCode::ALREADY_PLAYING, "Gameplay already exists.",
                         Lang::gameErrorAlreadyPlayingMsg.ToString()));
    }
}

void Match3PlayTask::OnStarted(const TaskResult& result) {
    // Interrupting this task does not stop the controller, so a result can still arrive when the
    // task is no longer working. It is dropped, because a task that has ended must not succeed or
    // fail again.
    if (!isWorkingPhase()) {
        return;
    }
    // The controller's error is passed on as the same object, so its domain and code stay those of
    // the game, not of `Match3ErrorCode`.
    if (result.error()) {
        return Fail(result.error());
    }
    Succeed(result.data());
}

}  // namespace calverin::editor

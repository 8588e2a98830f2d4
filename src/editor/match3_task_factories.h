// The level flow as the editor runs it: a level starts at once, without windows around it and without the preparation
// that the game does for a level; what the editor has no use for is refused.
#pragma once

#include "editor/match3_tasks.h"
#include "game/level/game_task_factory.h"
#include "game/level/game_ui_task_factory.h"

namespace calverin {
class IGameController;
}

namespace calverin::editor {

/// The start passes on to the game's factory; the pools, sounds, statics and the next level's file are made ready at
/// once; the windows and the end of a level are refused. A host gives a level its end by overriding the two
/// finishing operations.
class Match3GameTaskFactory : public Factory, public IGameTaskFactory {
public:
    using Inject = Deps<IDependencyInjection>;
    explicit Match3GameTaskFactory(IDependencyInjection& dependencyInjection);

    Ref<ITask> CreatePlayLevel(PlayLevelParams playLevelParams) override;
    Ref<ITask> CreateStartLevel(Ref<IPlayer> player, Ref<IGameplayTriggerStorage> triggerStorage,
                                PlayLevelParams playLevelParams) override;
    Ref<ITask> CreatePreGame(Ref<IPlayerInventory> inventory, int level, LevelDataLayer levelDataLayer) override;
    Ref<ITask> CreateStartGame(Ref<IGameParams> gameParams, Ref<IGameplayTriggerStorage> triggerStorage,
                               PlayLevelParams playLevelParams) override;
    Ref<ITask> CreateStartGameplay(Ref<IGameplay> gameplay) override;
    Ref<ITask> CreatePrepareLevelData() override;
    Ref<ITask> CreatePrepareGameplayAssets(Ref<IGameParams> gameParams) override;
    Ref<ITask> CreateGameplayFillAutoPoolablePool() override;
    Ref<ITask> CreatePreloadGameplaySounds(Ref<IGameParams> gameParams) override;
    Ref<ITask> CreateCleanupGameplaySounds() override;
    Ref<ITask> CreatePlayAnimation(Ref<IAnimation> animation, AnimationId animationId, int animEntityId,
                                   bool canInterrupted) override;
    Ref<ITask> CreateInitGameplayStaticsTask() override;
    Ref<ITask> CreateCompleteLevel(FinishedGame finished) override;
    Ref<ITask> CreateFailLevelTask(FinishedGame finished) override;
    Ref<ITask> CreateAbandonLevel(Ref<Error> error) override;
    Ref<ITask> CreateShowBoosterPurchase(Ref<IUIBoosterPurchaseWindow> window, Ref<IBoosterProduct> boosterProduct,
                                         Ref<IGameParams> gameParams) override;
    Ref<ITask> CreateKitOfMovesExtendedCheckout(Ref<IGameplay> gameplay,
                                                Ref<IKitOfMovesExtendedProduct> product) override;

protected:
    IDependencyInjection& _dependencyInjection;

private:
    Ref<GameTaskFactory> _gameTaskFactory;
};

/// The boosters applied on the board are spent as in the game; no booster is bought, no level-completed popup shown,
/// and the offer of more moves, when they run out, shows nothing and adds none.
class Match3GameUITaskFactory final : public FactoryByDependencyInjection, public IGameUITaskFactory {
public:
    explicit Match3GameUITaskFactory(IDependencyInjection& dependencyInjection);

    Ref<ITask> CreateApplyBooster(Ref<IInventoryBooster> booster) override;
    Ref<ITask> CreatePurchaseBooster(const Ref<IInventoryBooster>& booster, Ref<IGameParams> gameParams) override;
    Ref<IShowLevelCompleteWindowTask> CreateShowLevelCompletedWindow(
        Ref<IGameplayLevelCompleteDelegate> gameplayLevelCompleteDelegate, int starsMultiplier, int coins) override;
    Ref<ITask> CreateShowAddMovesWindow(Ref<GoalList> goals, int showNum) override;

private:
    void DoManagedDispose() override { _gameUiTaskFactory = nullptr; }

    Ref<GameUITaskFactory> _gameUiTaskFactory;
};

/// Starts the player's next level through the game controller, without its start window. Its data is the running
/// level. Interrupted, it stops only passing the result on: the level still starts.
class Match3PlayTask final : public Match3TaskBase {
public:
    explicit Match3PlayTask(IGameController& gameController);

private:
    void DoExecute() override;
    void OnStarted(const TaskResult& result);
    LogSection defaultLogSection() const override { return LogSection::Gameplay; }
    void DoManagedDispose() override { _gameController = nullptr; }

    IGameController* _gameController;
};

}  // namespace calverin::editor

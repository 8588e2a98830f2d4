// Makes the tasks of the road from a play request to the end of a level.
#pragma once

#include "core/feature/factory.h"
#include "core/tasks/task.h"
#include "match3/model/game_state.h"
#include "match3/model/level/play_level_params.h"
#include "match3/view/animation/systems/play_animation_task_factory.h"
#include "resources/asset_type.h"

namespace calverin {

// Declarations are enough, since the interface only passes these types along in `Ref` handles.
class IBoosterProduct;
class IFinishGameHandler;
class IGame;
class IGameParams;
class IGameplay;
class IGameplayTriggerStorage;
class IKitOfMovesExtendedProduct;
class IPlayer;
class IPlayerInventory;
class IUIBoosterPurchaseWindow;

/// An attempt as the running level reports its end.
struct FinishedGame {
    // The fields stand in the order of the parameters of `GameController::FinishGame`, so a report
    // can be filled from them in sequence. `moves` and `bonusCoins` are both plain ints next to
    // each other: swapped values would compile without a word.
    Ref<IGame> game;
    Ref<IGameParams> gameParams;
    Ref<IFinishGameHandler> handler;
    int moves = 0;
    int bonusCoins = 0;
    FinishGameReason reason = FinishGameReason::None;
};

/// Every task of the road of a level. The level editor binds a factory of its own, over the game's.
class IGameTaskFactory : public virtual IPlayAnimationTaskFactory {
public:
    // Needs no player or triggers, unlike `CreateStartLevel`, so a request to play can be made
    // from the params alone.
    virtual Ref<ITask> CreatePlayLevel(PlayLevelParams playLevelParams) = 0;
    /// The task's data is the running level, or none when the player has thought better of it.
    virtual Ref<ITask> CreateStartLevel(Ref<IPlayer> player, Ref<IGameplayTriggerStorage> triggerStorage,
                                        PlayLevelParams playLevelParams) = 0;
    /// The task's data is the `IGameParams`, whose selected boosters follow those of the inventory.
    virtual Ref<ITask> CreatePreGame(Ref<IPlayerInventory> inventory, int level, LevelDataLayer levelDataLayer) = 0;
    // Needs an `IGameParams`, which is what the pre-game task yields as its data, so in an
    // ordinary start that task has to finish first.
    virtual Ref<ITask> CreateStartGame(Ref<IGameParams> gameParams, Ref<IGameplayTriggerStorage> triggerStorage,
                                       PlayLevelParams playLevelParams) = 0;
    virtual Ref<ITask> CreateStartGameplay(Ref<IGameplay> gameplay) = 0;
    // Takes nothing, so it can be made before any game params exist. The same holds for
    // `CreateGameplayFillAutoPoolablePool`, whereas preparing assets and preloading sounds have to
    // wait for the params.
    virtual Ref<ITask> CreatePrepareLevelData() = 0;
    virtual Ref<ITask> CreatePrepareGameplayAssets(Ref<IGameParams> gameParams) = 0;
    virtual Ref<ITask> CreateGameplayFillAutoPoolablePool() = 0;
    virtual Ref<ITask> CreatePreloadGameplaySounds(Ref<IGameParams> gameParams) = 0;
    // The counterpart of `CreatePreloadGameplaySounds`. It does not ask for the params, so the
    // caller need not keep them until the cleanup.
    virtual Ref<ITask> CreateCleanupGameplaySounds() = 0;
    virtual Ref<ITask> CreateInitGameplayStaticsTask() = 0;
    // This and `CreateFailLevelTask` take the same report, and neither method checks its `reason`:
    // the caller has to choose the one that fits.
    virtual Ref<ITask> CreateCompleteLevel(FinishedGame finished) = 0;
    virtual Ref<ITask> CreateFailLevelTask(FinishedGame finished) = 0;
    // Takes an error instead of a `FinishedGame`, so it can be used when there is no finished
    // attempt to report.
    virtual Ref<ITask> CreateAbandonLevel(Ref<Error> error) = 0;
    virtual Ref<ITask> CreateShowBoosterPurchase(Ref<IUIBoosterPurchaseWindow> window,
                                                 Ref<IBoosterProduct> boosterProduct, Ref<IGameParams> gameParams) = 0;
    // Asks for the gameplay as well as the product, so this checkout can be made only for a level
    // that is already held.
    virtual Ref<ITask> CreateKitOfMovesExtendedCheckout(Ref<IGameplay> gameplay,
                                                        Ref<IKitOfMovesExtendedProduct> product) = 0;
};

// Has no fields, so one instance can serve any number of levels in turn. A new kind of task needs
// a method in the interface and here, and also in any other factory that implements the interface
// directly.
class GameTaskFactory final : public FactoryByDependencyInjection, public IGameTaskFactory {
public:
    using FactoryByDependencyInjection::FactoryByDependencyInjection;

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
    // The one method here that `IGameTaskFactory` does not declare itself. It comes from
    // `IPlayAnimationTaskFactory`, so code that only plays animations can depend on that narrow
    // interface and still be given this factory.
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
};

}  // namespace calverin

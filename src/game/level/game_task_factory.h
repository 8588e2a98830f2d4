// Makes the tasks of the road from a play request to the end of a level.
#pragma once

#include "core/feature/factory.h"
#include "core/tasks/task.h"
#include "match3/model/game_state.h"
#include "match3/model/level/play_level_params.h"
#include "resources/asset_type.h"

namespace calverin {

class IBoosterProduct;
class IFinishGameHandler;
class IGame;
class IGameParams;
class IGameplay;
class IGameplayTriggerStorage;
class IInventoryBooster;
class IKitOfMovesExtendedProduct;
class IPlayer;
class IPlayerInventory;
class UIBoosterPurchaseWindow;

/// An attempt as the running level reports its end.
struct FinishedGame {
    Ref<IGame> game;
    Ref<IGameParams> gameParams;
    Ref<IFinishGameHandler> handler;
    int moves = 0;
    int bonusCoins = 0;
    FinishGameReason reason = FinishGameReason::None;
};

class GameTaskFactory final : public FactoryByDependencyInjection {
public:
    using FactoryByDependencyInjection::FactoryByDependencyInjection;

    // The start.
    Ref<ITask> CreatePlayLevel(PlayLevelParams playLevelParams);
    /// The task's data is the running level, or none when the player has thought better of it.
    Ref<ITask> CreateStartLevel(Ref<IPlayer> player, Ref<IGameplayTriggerStorage> triggerStorage,
                                PlayLevelParams playLevelParams);
    /// The task's data is the `IGameParams`, whose selected boosters follow those of the inventory.
    Ref<ITask> CreatePreGame(Ref<IPlayerInventory> inventory, int level, LevelDataLayer levelDataLayer);
    Ref<ITask> CreateStartGame(Ref<IGameParams> gameParams, Ref<IGameplayTriggerStorage> triggerStorage,
                               PlayLevelParams playLevelParams);
    Ref<ITask> CreateStartGameplay(Ref<IGameplay> gameplay);

    // What is made ready for a level, and cleared after it.
    Ref<ITask> CreatePrepareLevelData();
    Ref<ITask> CreatePrepareGameplayAssets(Ref<IGameParams> gameParams);
    Ref<ITask> CreateGameplayFillAutoPoolablePool();
    Ref<ITask> CreatePreloadGameplaySounds(Ref<IGameParams> gameParams);
    Ref<ITask> CreateCleanupGameplaySounds();

    // The finish.
    Ref<ITask> CreateCompleteLevel(FinishedGame finished);
    Ref<ITask> CreateFailLevelTask(FinishedGame finished);
    Ref<ITask> CreateAbandonLevel(Ref<Error> error);

    // Boosters and moves.
    Ref<ITask> CreateApplyBooster(Ref<IInventoryBooster> booster);
    Ref<ITask> CreatePurchaseBooster(const Ref<IInventoryBooster>& booster, Ref<IGameParams> gameParams);
    Ref<ITask> CreateShowBoosterPurchase(Ref<UIBoosterPurchaseWindow> window, Ref<IBoosterProduct> boosterProduct,
                                         Ref<IGameParams> gameParams);
    Ref<ITask> CreateKitOfMovesExtendedCheckout(Ref<IGameplay> gameplay, Ref<IKitOfMovesExtendedProduct> product);
};

}  // namespace calverin

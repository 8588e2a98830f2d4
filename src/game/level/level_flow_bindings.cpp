#include "game/level/level_flow_bindings.h"

#include "game/level/field_outside_area.h"
#include "game/level/finish/level_follow_ups.h"
#include "game/level/game_controller_impl.h"
#include "game/level/game_factory_impl.h"
#include "game/level/game_stat_controller.h"
#include "game/level/game_task_factory.h"
#include "game/level/game_ui_controller_impl.h"
#include "platform/scene/behaviour_registry.h"
#include "ui/windows/boosters/booster_purchase_window.h"
#include "ui/windows/hud/level/ui_accumulative_bonus.h"
#include "ui/windows/hud/level/ui_booster_view.h"
#include "ui/windows/hud/level/ui_game_panel.h"
#include "ui/windows/hud/level/ui_goal_renderer.h"
#include "ui/windows/hud/level/ui_settings_panel.h"

namespace calverin {

void BindLevelFlow(IDependencyContrainer& container) {
    container.BindSingleton<IGameController, GameController>()
        .BindSingleton<IGameViewController, GameController>()
        .BindSingleton<IGameFinisher, GameController>()
        .BindSingleton<IGameScreenHost, GameController>()
        .BindSingleton<IStopGameplay, GameController>()
        .BindSingleton<IGameUIController, GameUIController>()
        .BindSingleton<IApplyBooster, GameUIController>()
        .BindSingleton<IAddMovesOffer, GameUIController>()
        .BindSingleton<IGameStatController, GameStatController>()
        .BindSingleton<IGameFactory, GameFactory>()
        .BindSingleton<IFieldOutsideArea, FieldOutsideArea>()
        .BindSingleton<IGameTaskFactory, GameTaskFactory>()
        .BindSingleton<LevelFollowUps>();
}

void SetupGameController(IDependencyContrainer& container) {
    container.Shared<GameController>().Setup({
        .players = container.Shared<IPlayerController>(),
        .windows = container.Shared<IWindowController>(),
        .levelWindows = container.Shared<ILevelWindows>(),
        .purchases = container.Shared<IPurchaseController>(),
        .options = container.Shared<IOptionsController>(),
        .products = container.Shared<IProductStorageController>(),
        .resources = container.Shared<IResourceController>(),
        .tasks = container.Shared<IGameTaskFactory>(),
        .commonTasks = container.Shared<ICommonTaskFactory>(),
        .errorHandler = container.Shared<IErrorHandler>(),
    });
    container.Shared<LevelFollowUps>().Setup({
        .players = container.Shared<IPlayerController>(),
        .options = container.Shared<IOptionsController>(),
        .application = container.Shared<IApplicationController>(),
        .remoteSettings = container.Shared<IRemoteSettingsManager>(),
        .time = container.Shared<ITimeManager>(),
        .products = container.Shared<IProductStorageController>(),
        .gameView = container.Shared<IGameViewController>(),
        .prizes = container.Shared<IPrizeController>(),
        .enigma = container.Shared<IEnigmaController>(),
        .lives = container.Shared<ILivesController>(),
        .locationLife = container.Shared<ILocationLifeSimulationController>(),
        .investigations = container.Shared<IInvestigationController>(),
        .notebook = container.Shared<INotebookController>(),
        .commonTasks = container.Shared<ICommonTaskFactory>(),
    });
}

void SetupGameUIController(IDependencyContrainer& container) {
    GameController& game = container.Shared<GameController>();
    container.Shared<GameUIController>().Setup({
        .game = game,
        .gameView = game,
        .boosters = game,
        .ui = container.Shared<IUIController>(),
        .settings = container.Shared<ISettingsController>(),
        .levelWindows = container.Shared<ILevelWindows>(),
        .diagnostics = container.Shared<IDiagnosticController>(),
        .history = container.Shared<IGameplayHistoryController>(),
        .tasks = container.Shared<IGameTaskFactory>(),
    });
}

void SetupGameStatController(IDependencyContrainer& container) {
    container.Shared<GameStatController>().Setup();
}

void RegisterLevelHudBehaviours(BehaviourRegistry& registry) {
    registry.Add<UIGamePanel>("UIGamePanel");
    registry.Add<UIGoalRenderer>("UIGoalRenderer");
    registry.Add<UIGoalResultRenderer>("UIGoalResultRenderer");
    registry.Add<UIGoalRendererStateBehaviour>("UIGoalRendererStateBehaviour");
    registry.Add<UIBoosterView>("UIBoosterView");
    registry.Add<UISelectableBoosterView>("UISelectableBoosterView");
    registry.Add<UIBoosterViewStateBehaviour>("UIBoosterViewStateBehaviour");
    registry.Add<BoosterCounterStateBehaviour>("BoosterCounterStateBehaviour");
    registry.Add<UIAccumulativeBonus>("UIAccumulativeBonus");
    registry.Add<UISettingsPanel>("UISettingsPanel");
    registry.Add<UIBoosterPurchaseWindow>("UIBoosterPurchaseWindow");
}

}  // namespace calverin

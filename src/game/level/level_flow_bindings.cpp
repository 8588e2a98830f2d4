/*
 * Registers the singletons of the level flow, then hands its controllers their collaborators.
 * BindLevelFlow has to run first, because the set-up functions fetch these classes and most of
 * their arguments from the container. The game controller and the UI controller are each bound
 * under several interfaces but set up once, through the concrete type.
 */
#include "game/level/level_flow_bindings.h"

#include "game/level/board_host.h"
#include "game/level/field_outside_area.h"
#include "game/level/finish/level_follow_ups.h"
#include "game/level/game_controller_impl.h"
#include "game/level/game_factory_impl.h"
#include "game/level/game_stat_controller.h"
#include "game/level/game_task_factory.h"
#include "game/level/game_ui_controller_impl.h"
#include "game/level/game_ui_task_factory.h"

namespace calverin {

// A host must make its own bindings before this call, since the two checks look at the container
// only once, here.
void BindLevelFlow(IDependencyContrainer& container) {
    // A board that runs without the game's UI brings a host of its own.
    if (!container.ContainsBindingFor<IBoardHost>()) {
        container.BindSingleton<IBoardHost, BoardHost>();
    }
    container.BindSingleton<IGameController, GameController>();
    // HostedGameView serves as a marker: its presence alone is tested, and nothing is resolved
    // from it.
    if (!container.ContainsBindingFor<HostedGameView>()) {
        container.BindSingleton<IGameViewController, GameController>();
    }
    // Each interface of a controller needs its own binding. Set-up happens once on the concrete
    // type, so all of these must lead to that same instance; a separate one would be left without
    // collaborators.
    container.BindSingleton<IGameFinisher, GameController>()
        .BindSingleton<IGameScreenHost, GameController>()
        .BindSingleton<IStopGameplay, GameController>()
        .BindSingleton<IGameUIController, GameUIController>()
        .BindSingleton<IGameScreenPopups, GameUIController>()
        .BindSingleton<IApplyBooster, GameUIController>()
        .BindSingleton<IAddMovesOffer, GameUIController>()
        .BindSingleton<IGameStatController, GameStatController>()
        .BindSingleton<IGameFactory, GameFactory>()
        .BindSingleton<IFieldOutsideArea, FieldOutsideArea>()
        .BindSingleton<IGameTaskFactory, GameTaskFactory>()
        .BindSingleton<IPlayAnimationTaskFactory, GameTaskFactory>()
        .BindSingleton<IGameUITaskFactory, GameUITaskFactory>()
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
}

// The application and the two delegates come from the caller. Everything else is looked up in the
// container, so those interfaces must be bound by the time of this call.
void SetupLevelFollowUps(IDependencyContrainer& container, const Ref<IApplication>& application,
                         Delegate<Ref<ITask>()> createShowRateApp, Delegate<bool()> isTutorialInProgress) {
    container.Shared<LevelFollowUps>().Setup({
        .players = container.Shared<IPlayerController>(),
        .options = container.Shared<IOptionsController>(),
        .application = application,
        .createShowRateApp = std::move(createShowRateApp),
        .remoteSettings = container.Shared<IRemoteSettingsManager>(),
        .time = container.Shared<ITimeManager>(),
        .products = container.Shared<IProductStorageController>(),
        .gameView = container.Shared<IGameViewController>(),
        .prizes = container.Shared<IPrizeController>(),
        .enigma = container.Shared<IEnigmaActivation>(),
        .lives = container.Shared<ILivesController>(),
        .approvals = container.Shared<IApproveAnimationSource>(),
        .prologue = container.Shared<IPrologueProgress>(),
        .notebook = container.Shared<INotebookWindow>(),
        .isTutorialInProgress = std::move(isTutorialInProgress),
        .commonTasks = container.Shared<ICommonTaskFactory>(),
    });
}

void SetupGameUIController(IDependencyContrainer& container) {
    // One object fills three roles below. It is passed as the game view even when a host binds
    // IGameViewController itself, so the booster highlight takes the board's view from the game
    // controller in both arrangements.
    GameController& game = container.Shared<GameController>();
    // Designated initializers must follow the order in which Collaborators declares its fields, so
    // a new collaborator goes in the same place in both.
    container.Shared<GameUIController>().Setup({
        .game = game,
        .gameView = game,
        .boosters = game,
        .ui = container.Shared<IUIController>(),
        .settings = container.Shared<ISettingsController>(),
        .levelWindows = container.Shared<ILevelWindows>(),
        .diagnostics = container.Shared<IDiagnosticController>(),
        .history = container.Shared<IGameplayHistoryController>(),
        .tasks = container.Shared<IGameUITaskFactory>(),
    });
}

void SetupGameStatController(IDependencyContrainer& container) {
    container.Shared<GameStatController>().Setup();
}

}  // namespace calverin

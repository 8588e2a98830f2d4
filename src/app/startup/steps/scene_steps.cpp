/*
 * Prepares the objects that play will need: it fills the pool of reusable animations and tasks,
 * builds the root of the UI, and instantiates the game view. The pool task only returns a list of
 * actions for its base class to run. The other two keep a container in `Setup`, then create their
 * view through the prefab controller and hand it to the controller that will own its use.
 */
#include "app/startup/steps/scene_steps.h"

#include "core/feature/auxiliary_tasks.h"
#include "core/poolable.h"
#include "match3/level/game_view_controller.h"
#include "match3/view/scene/field_view.h"
#include "match3/view/scene/game_view.h"
#include "presentation/animation/basic_animations.h"
#include "presentation/audio/audio_tasks.h"
#include "story/scene/scene_view_bindings.h"
#include "support/performance/performance_controller.h"
#include "support/pool/game_object_pool.h"
#include "support/prefab/prefab_controller.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/controller/ui_task_factory.h"
#include "ui/framework/views/preloader_views.h"
#include "ui/framework/views/user_interface_view.h"

namespace calverin {

// Building the list fills nothing: each lambda does its share of the work when it is called.
// Separate entries let the work be split between calls, so a large fill is best added as an entry
// of its own.
std::vector<Action> StartupFillAutoPoolablePoolTask::GetExecutor() {
    return {
        [this] { _pool.Fill<TweenAnimation>(15); },
        [this] { _pool.Fill(AudioTaskFactory::PlaySoundEffectClass(), 45); },
        [this] { UITaskFactory::FillPool(_pool); },
        [this] { FillLocationScenePool(_pool); },
        [this] { _pool.Fill<SequenceAnimation>(10); },
        [this] { _pool.Fill<ParallelAnimation>(10); },
        [this] { _pool.Fill<ManualCompleteTask>(10); },
        [this] { _pool.Fill<WaitForEventAnimation>(10); },
        [this] { _pool.Fill<WaitForCompleteAnimation>(10); },
        [this] { _pool.Fill<SetActiveAnimation>(10); },
    };
}

StartupInitializeUITask::StartupInitializeUITask(IUIController& uiController, IPrefabController& prefabController,
                                                 IPerformanceController& performanceController)
    : _uiController(uiController), _prefabController(prefabController), _performanceController(performanceController) {}

void StartupInitializeUITask::Setup(const Ref<SceneObject>& uiContainer) {
    _container = RequireComponent<UserInterfaceViewContainer>(uiContainer);
    SetupComplete();
}

void StartupInitializeUITask::DoExecuteIfSetup() {
    const Ref<UserInterfaceView> view = CreateUserInterfaceView(_prefabController, *_container);
    _uiController.SetupUI(view);
    // The level preloader is optional: without one the device type is not set, and the step still
    // succeeds.
    if (view->levelPreloader()) {
        view->levelPreloader()->SetDeviceType(_performanceController.currentPerformance().deviceType);
    }
    Succeed();
}

StartupInitializeGameViewTask::StartupInitializeGameViewTask(IGameViewController& gameViewController,
                                                             IPrefabController& prefabController,
                                                             IGameObjectPool& gameObjectPool)
    : _gameViewController(gameViewController), _prefabController(prefabController), _gameObjectPool(gameObjectPool) {}

void StartupInitializeGameViewTask::Setup(Ref<SceneObject> commonContainer) {
    _commonContainer = Require(std::move(commonContainer), "commonContainer");
    SetupComplete();
}

void StartupInitializeGameViewTask::DoExecuteIfSetup() {
    // The view is instantiated from its own template name, with the container kept by `Setup`
    // passed along.
    const auto view = _prefabController.Instantiate<IGameView>(Asset::Prefab(std::string(IGameView::kTemplate), false),
                                                               _commonContainer);
    _gameViewController.SetupGameView(view);
    // The element pool belongs to the field inside the new view, so this has to follow the
    // instantiation.
    _gameObjectPool.Setup(view->fieldView()->elementPool());
    // The step ends with the view inactive, and nothing here shows it again.
    view->SetActive(false);
    Succeed();
}

}  // namespace calverin

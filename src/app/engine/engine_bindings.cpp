/*
 * Wires the engine layer into a container in stages. The bind functions say which class stands
 * behind each interface, and the setup functions then hand the bound objects to the controllers
 * that need them. `BindEngineManagers` comes first, as the controllers and the setups draw on what
 * it binds. Each setup must wait until its own controller and the arguments it fetches are bound.
 * Registering the behaviours needs no container and stands apart from that order.
 */
#include "app/engine/engine_bindings.h"

#include "app/activity/user_activity_controller.h"
#include "app/engine/application_manager.h"
#include "app/engine/application_state_manager.h"
#include "app/engine/coroutine_runner.h"
#include "app/engine/device_managers.h"
#include "app/engine/engine_web_request_manager.h"
#include "app/engine/file_managers.h"
#include "app/engine/init_reference_provider.h"
#include "app/engine/manager_object.h"
#include "app/engine/object_manager.h"
#include "app/engine/scene_manager.h"
#include "app/engine/update_manager.h"
#include "app/input/input_controller.h"
#include "app/input/input_manager.h"
#include "app/options/options_controller.h"
#include "app/options/options_model.h"
#include "app/options/options_object.h"
#include "app/settings/engine_player_prefs.h"
#include "app/settings/local_settings_manager.h"
#include "app/settings/remote_settings_manager.h"
#include "app/time/engine_time_manager.h"
#include "app/time/frame_clock.h"
#include "app/time/time_controller.h"
#include "platform/host/engine.h"
#include "platform/scene/behaviour_registry.h"
#include "support/pool/game_object_pool.h"
#include "support/pool/poolable_behaviour.h"
#include "support/prefab/prefab_component.h"
#include "support/prefab/prefab_controller.h"

namespace calverin {

void BindEngineManagers(IDependencyContrainer& container) {
    const Ref<EngineTimeManager> time = CreateManagerObject<EngineTimeManager>("TimeManager");
    // The time manager is kept in a local because two bindings come from it: the manager itself,
    // and the game clock that it owns. Both interfaces so speak of the same time.
    container.BindTo<ITimeManager>(time);
    container.BindTo<IGameClock>(time->gameClock());
    container.BindTo<IUpdateManager>(CreateManagerObject<EngineUpdateManager>("UpdateManager"));
    container.BindTo<IApplicationStateManager>(CreateManagerObject<EngineApplicationStateManager>("AppStateManager"));
    container.BindTo<ICoroutineRunner>(CreateManagerObject<CoroutineRunnerComponent>("CoroutineInvoker"));

    // From here on the container is given only types, while the managers above are bound as
    // objects that already exist when this function returns.
    container.BindSingleton<IApplicationManager, EngineApplicationManager>()
        .BindSingleton<IScreenManager, EngineScreenManager>()
        .BindSingleton<ISystemInfoManager, EngineSystemInfoManager>()
        .BindSingleton<IQualitySettingsManager, EngineQualitySettingsManager>()
        .BindSingleton<IEngineTimeManager, EngineFrameClock>()
        .BindSingleton<IAnimationTimeProvider, AnimationTimeProvider>()
        .BindSingleton<IObjectManager, EngineObjectManager>()
        .BindSingleton<ISceneManager, EngineSceneManager>()
        .BindSingleton<IResourceManager, EngineResourceManager>()
        .BindSingleton<IFileManager, FileManager>()
        .BindSingleton<IDirectoryManager, DirectoryManager>()
        .BindSingleton<IPlayerPrefs, EnginePlayerPrefs>()
        .BindSingleton<ILocalSettingsManager, LocalSettingsManager>()
        .BindSingleton<IRemoteSettingsManager, EngineRemoteSettingsManager>();
}

void BindEngineControllers(IDependencyContrainer& container) {
    // `TimeController` stands behind two interfaces, this one and `ITimerFactory`.
    // `SetupTimeController` reaches it through `ITimeController`.
    container.BindSingleton<ITimeController, TimeController>()
        .BindSingleton<ITimerFactory, TimeController>()
        .BindSingleton<IInputController, InputController>()
        .BindSingleton<IOptionsController, OptionsController>()
        // It tells the remote files of the pack by the assets address of the options.
        .BindSingleton<IWebRequestManager, EngineWebRequestManager>()
        .BindSingleton<IUserActivityController, UserActivityController>()
        .BindSingleton<IPrefabController, PrefabController>()
        .BindSingleton<IGameObjectPool, GameObjectPool>();
}

// Apart from the other bindings because the factory needs `ICommunityFactory`, which neither
// function above binds.
void BindOptionsFactory(IDependencyContrainer& container) {
    container.BindSingleton<IOptionsFactory, OptionsFactory>();
}

// The time manager is the scene object made in `BindEngineManagers`, so both bind functions must
// have run on this container.
void SetupTimeController(IDependencyContrainer& container) {
    container.Shared<ITimeController>().Setup(container.Shared<ITimeManager>());
}

// `BindOptionsFactory` must have run too: the factory is resolved here, at setup, and not when the
// controller is bound.
void SetupOptionsController(IDependencyContrainer& container) {
    container.Shared<IOptionsController>().Setup(container.Resolve<IOptionsFactory>());
}

// Only the object manager comes from this file's bindings. The resource controller and the path
// resolver have to be bound by others before this is called.
void SetupPrefabController(IDependencyContrainer& container) {
    container.Shared<IPrefabController>().Setup(container.Shared<IResourceController>(),
                                                container.Shared<IObjectManager>(), container.Shared<IPathResolver>());
}

// The registry knows a behaviour by the text given here, not by its C++ name. Renaming a class
// leaves the text as it is, and changing the text breaks lookups that use the old one.
void RegisterEngineBehaviours(BehaviourRegistry& registry) {
    registry.Add<InitReferenceProvider>("InitReferenceProvider");
    registry.Add<InputManager>("InputManager");
    registry.Add<OptionsObject>("OptionsObject");
    registry.Add<PoolableBehaviour>("PoolableBehaviour");
    registry.Add<PrefabComponent>("PrefabComponent");
}

}  // namespace calverin

/*
 * Wires the UI controllers in two steps: BindUIFramework declares which class serves which
 * interface, then a Setup function per controller hands it what it works with. The UI, window and
 * hint controllers refer to one another, so the bindings have to be in place before the first
 * Setup function runs. Registering the behaviours is separate and does not touch the container.
 */
#include "ui/framework/ui_framework_bindings.h"

#include "platform/scene/behaviour_registry.h"
#include "ui/framework/alerts/alert_window.h"
#include "ui/framework/alerts/default_error_handler.h"
#include "ui/framework/controller/ui_controller_impl.h"
#include "ui/framework/controller/ui_task_factory.h"
#include "ui/framework/hints/hint_controller.h"
#include "ui/framework/hints/new_mission_hint.h"
#include "ui/framework/screens/location_hud.h"
#include "ui/framework/views/location_screen_element.h"
#include "ui/framework/views/screen_views.h"
#include "ui/framework/views/user_interface_view.h"
#include "ui/framework/windows/show_window_task.h"
#include "ui/framework/windows/window_controller_impl.h"
#include "ui/framework/windows/window_task_factory.h"

namespace calverin {

// UIController serves four interfaces, so a user can ask for just the role it needs. LocationHud
// is bound by its own type, and its constructor also wants an IUserActivityController, which has
// to be bound elsewhere. Binding it does not start it: its own Setup still has to be called with
// its features before the UI root is ready.
void BindUIFramework(IDependencyContrainer& container) {
    container.BindSingleton<IUIController, UIController>()
        .BindSingleton<IUICoverSwitcher, UIController>()
        .BindSingleton<IVideoScreen, UIController>()
        .BindSingleton<IIntroScreen, UIController>()
        .BindSingleton<IWindowController, WindowController>()
        .BindSingleton<IHintController, HintController>()
        .BindSingleton<UITaskFactory>()
        .BindSingleton<WindowTaskFactory>()
        .BindSingleton<WindowServices>()
        .BindSingleton<LocationHud>()
        .BindSingleton<IErrorHandler, DefaultErrorHandler>();
}

// The window and hint controllers given here take IUIController in their own Setup, a circle that
// constructors could not close. Whichever of the three is set up first therefore receives others
// that are not set up yet. Services such as input, audio and time are not bound by BindUIFramework
// and must be bound before this runs.
void SetupUIController(IDependencyContrainer& container, Ref<IMainPreloaderView> mainPreloaderView) {
    container.Shared<UIController>().Setup(
        {
            .windowController = container.Shared<IWindowController>(),
            .hintController = container.Shared<IHintController>(),
            .inputController = container.Shared<IInputController>(),
            .audioController = container.Shared<IAudioController>(),
            .prefabController = container.Shared<IPrefabController>(),
            .cleanupController = container.Shared<ICleanupController>(),
            .applicationManager = container.Shared<IApplicationManager>(),
            .objectManager = container.Shared<IObjectManager>(),
            .timeManager = container.Shared<ITimeManager>(),
            .coroutineRunner = container.Shared<ICoroutineRunner>(),
            .taskFactory = container.Shared<UITaskFactory>(),
            .commonTaskFactory = container.Shared<ICommonTaskFactory>(),
            .uiAnimationFactory = container.Shared<IUIAnimationFactory>(),
            .container = container,
        },
        std::move(mainPreloaderView));
}

void SetupWindowController(IDependencyContrainer& container) {
    container.Shared<WindowController>().Setup(
        container.Shared<IUIController>(), container.Shared<IPrefabController>(), container.Shared<IObjectManager>(),
        container.Shared<WindowTaskFactory>(), container.Shared<IErrorHandler>());
}

void SetupHintController(IDependencyContrainer& container) {
    container.Shared<HintController>().Setup(container.Shared<IUIController>(), container.Shared<IPrefabController>(),
                                             container.Shared<IObjectManager>());
}

// The strings are what templates go by: changing one leaves the code building but cuts off the
// templates that use it.
void RegisterUIFrameworkBehaviours(BehaviourRegistry& registry) {
    registry.Add<UserInterfaceViewContainer>("UserInterfaceViewContainer");
    registry.Add<UserInterfaceView>("UserInterfaceView");
    registry.Add<LocationScreenView>("LocationScreenView");
    registry.Add<LocationScreenUIView>("LocationScreenUIView");
    registry.Add<GameScreenUIView>("GameScreenUIView");
    registry.Add<UILocationScreenElement>("UILocationScreenElement");
    registry.Add<UIAlertWindow>("UIAlertWindow");
    registry.Add<UINewMissionHint>("UINewMissionHint");
}

}  // namespace calverin

/*
 * Puts the console together from the shared services of the container, and registers the debugging
 * components under their names. The console is published as the installed instance only after its
 * view, application and lifetime are set up, so whoever finds it finds it complete.
 */
#include "debug/debug_bindings.h"

#include "app/engine/entity_controller.h"
#include "app/engine/object_manager.h"
#include "app/engine/scene_manager.h"
#include "app/startup/application_controller.h"
#include "debug/commands/commands.h"
#include "debug/console/console.h"
#include "debug/console/console_view.h"
#include "debug/tools/debug_behaviours.h"
#include "debug/tools/debug_obj_move.h"
#include "debug/tools/debug_ui.h"
#include "platform/scene/behaviour_registry.h"

namespace calverin {

Ref<IDisposable> InstallConsole(IDependencyContrainer& container) {
    const auto console = Make<debug::Console>(container.Shared<IResourceManager>(), container.Shared<IObjectManager>());
    console->CreateAndAttach(container.Shared<IDependencyInjection>(), debug::AllCommands());
    console->SetApplication(container.Shared<IApplicationController>().application());
    // A prefab that failed to load was only logged by `CreateAndAttach`; here the absent object
    // makes this throw, and no instance is set.
    console->MarkAsDontDestroyOnLoad(container.Shared<IEntityController>());
    // This keeps a weak reference, so the returned one is what holds the console.
    debug::Console::SetInstance(console);
    return console;
}

// The names are independent of the class names: `Alert` goes by `DebugAlert` and `Button` by
// `DebugButton`.
void RegisterDebugBehaviours(BehaviourRegistry& registry) {
    registry.Add<debug::ConsoleView>("ConsoleView");
    registry.Add<debug::DebugOpenConsoleComponent>("DebugOpenConsoleComponent");
    registry.Add<debug::Alert>("DebugAlert");
    registry.Add<debug::Button>("DebugButton");
    registry.Add<debug::DebugAnimationView>("DebugAnimationView");
    registry.Add<debug::DebugAnimatedViewPlay>("DebugAnimatedViewPlay");
    registry.Add<debug::DebugCountDownTimer>("DebugCountDownTimer");
    registry.Add<debug::DebugObjMove>("DebugObjMove");
    registry.Add<debug::DebugPlayerCommandComponent>("DebugPlayerCommandComponent");
    registry.Add<debug::SimpleSymbolShakeAnimation>("SimpleSymbolShakeAnimation");
}

}  // namespace calverin

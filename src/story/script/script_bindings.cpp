/*
 * Registers the script, scene save, dialog and character services in the container and then
 * connects their controllers. BindScripts binds each of them as a singleton, and the Setup
 * functions take objects out of the same container and pass them to one controller each, so
 * BindScripts has to run on a container first. The Setup functions also ask for services that
 * BindScripts does not bind, such as the player controller.
 */
#include "story/script/script_bindings.h"

#include "story/script/api/live_script_api.h"
#include "story/script/character/character_controller_impl.h"
#include "story/script/character/character_factory.h"
#include "story/script/character/character_tasks.h"
#include "story/script/dialog/dialog_controller_impl.h"
#include "story/script/replay/scene_save_controller.h"
#include "story/script/replay/scene_save_factory.h"
#include "story/script/replay/scene_save_tasks.h"
#include "story/script/runner/embedded_script_controller.h"

namespace calverin {

void BindScripts(IDependencyContrainer& container) {
    // The two task factories are bound without an interface, so SetupSceneSaveController and
    // SetupCharacterController ask for them by class.
    container.BindSingleton<IEmbeddedScriptApiFactory, EmbeddedScriptApiFactory>()
        .BindSingleton<IEmbeddedScriptController, EmbeddedScriptController>()
        .BindSingleton<ISceneSaveFactory, SceneSaveFactory>()
        .BindSingleton<SceneSaveTaskFactory>()
        .BindSingleton<ISceneSaveController, SceneSaveController>()
        .BindSingleton<IDialogController, DialogController>()
        .BindSingleton<ICharacterFactory, CharacterFactory>()
        .BindSingleton<CharacterTaskFactory>()
        .BindSingleton<ICharacterController, CharacterController>();
}

void SetupEmbeddedScriptController(IDependencyContrainer& container) {
    // The controller is asked for by its class, not its interface, so binding another
    // implementation in BindScripts needs a change here as well.
    container.Shared<EmbeddedScriptController>().Setup(container.Resolve<IEmbeddedScriptApiFactory>(),
                                                       container.Shared<IResourceController>());
}

void SetupSceneSaveController(IDependencyContrainer& container) {
    container.Shared<SceneSaveController>().Setup(container.Shared<SceneSaveTaskFactory>());
}

void SetupDialogController(IDependencyContrainer& container) {
    container.Shared<DialogController>().Setup(container.Resolve<DialogTaskFactory>(),
                                               container.Shared<IChapterController>(),
                                               container.Shared<IPlayerController>());
}

void SetupCharacterController(IDependencyContrainer& container) {
    // The braces fill the parameter by position, so the order of these six has to follow its
    // declaration.
    container.Shared<CharacterController>().Setup({
        container.Shared<IWindowController>(),
        container.Shared<ISceneViewController>(),
        container.Shared<IPlayerController>(),
        container.Shared<ICharacterFactory>(),
        container.Shared<ICharacterViewTaskFactory>(),
        container.Shared<CharacterTaskFactory>(),
    });
}

}  // namespace calverin

/*
 * Starts the engine's scene load in a coroutine, looks at it once a frame until it is done, and
 * then ends the task.
 */
#include "resources/loading/load_scene_task.h"

#include "app/engine/coroutine_runner.h"
#include "app/engine/scene_manager.h"
#include "localization/lang.h"

namespace calverin {

void LoadSceneTask::Setup(std::string scenePath) {
    _scenePath = RequireNotEmpty(std::move(scenePath), "scenePath");
    SetupComplete();
}

void LoadSceneTask::DoExecuteIfSetup() {
    _routine = _coroutineRunner.InvokeCoroutine(Load());
}

Routine LoadSceneTask::Load() {
    // Keeps the task alive while the routine is suspended, since it uses members after each wait.
    const Ref<LoadSceneTask> self = Self(this);
    const Ref<SceneLoad> load = _sceneManager.AsyncLoadScene(_scenePath, LoadSceneMode::Single);
    while (load && !load->isDone()) {
        co_await NextFrame();
    }
    // No load object at all skips the wait and counts as a failure, like a load that ends with an
    // error text.
    if (!load || !load->error().empty()) {
        FailWith(ResourceErrorCode::LOAD_FAILED, "Load scene <" + _scenePath + "> failed",
                 Lang::resourceErrorLoadFailedMsg);
        co_return;
    }
    Trace("LoadScene completed: ", _scenePath);
    Succeed();
}

}  // namespace calverin

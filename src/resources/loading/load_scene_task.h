// Replaces the loaded scenes by another. An interrupted task stops waiting, and the engine's load goes on.
#pragma once

#include "core/injection/container.h"
#include "platform/scene/routine.h"
#include "resources/resource_task.h"

namespace calverin {

class ICoroutineRunner;
class ISceneManager;

class LoadSceneTask final : public ResourceTask {
public:
    using Inject = Deps<ISceneManager, ICoroutineRunner>;
    LoadSceneTask(ISceneManager& sceneManager, ICoroutineRunner& coroutineRunner)
        : _sceneManager(sceneManager), _coroutineRunner(coroutineRunner) {}

    void Setup(std::string scenePath);

private:
    void DoExecuteIfSetup() override;
    void DoInterrupt() override { _routine.Stop(); }
    Routine Load();

    ISceneManager& _sceneManager;
    ICoroutineRunner& _coroutineRunner;
    std::string _scenePath;
    RoutineHandle _routine;
};

}  // namespace calverin

// Loads the sounds that a level can play before it starts, and drops them from the cache when the game screen is left.
#pragma once

#include "app/model/preparation_tasks.h"
#include "core/tasks/task_holder.h"
#include "match3/rules/base/game_tasks.h"
#include "resources/sound_effect.h"

namespace calverin {

class ICleanupController;
class IGameParams;
class IResourceController;

/// The sounds of one level, or without parameters those of any.
std::vector<SoundEffect> GetGameplaySounds(const IGameParams* gameParams);

using GameplayServiceSoundTaskBase = DomainTask<GameplayErrorCode, LogSection::Gameplay, ProgressByFrameTaskBase>;

/// A sound that fails to load is logged and skipped.
class PreloadGameplaySoundsTask final : public GameplayServiceSoundTaskBase {
public:
    using Inject = Deps<IResourceController, ICoroutineRunner, ITimeManager, IApplicationManager>;
    PreloadGameplaySoundsTask(IResourceController& resourceController, ICoroutineRunner& runner,
                              ITimeManager& timeManager, IApplicationManager& applicationManager)
        : GameplayServiceSoundTaskBase(runner, timeManager, applicationManager),
          _resourceController(resourceController) {}

    void Setup(Ref<IGameParams> gameParams);

private:
    void DoExecute() override;
    void DoInterrupt() override;
    std::vector<Action> GetExecutor() override;
    void AllExecutorsCompleted() override;
    void Load(SoundEffect sound);
    void OnPreloadSoundsComplete(const TaskResult& result);
    void SucceedIfLoaded();

    IResourceController& _resourceController;
    Ref<IGameParams> _gameParams;
    Ref<TaskHolder> _tasks = Make<TaskHolder>();
    int _runningLoads = 0;
    bool _allExecutorsCompleted = false;
};

class CleanupGameplaySoundsTask final : public GameplayServiceSoundTaskBase {
public:
    using Inject = Deps<IResourceController, ICleanupController, ICoroutineRunner, ITimeManager, IApplicationManager>;
    CleanupGameplaySoundsTask(IResourceController& resourceController, ICleanupController& cleanupController,
                              ICoroutineRunner& runner, ITimeManager& timeManager,
                              IApplicationManager& applicationManager)
        : GameplayServiceSoundTaskBase(runner, timeManager, applicationManager),
          _resourceController(resourceController),
          _cleanupController(cleanupController) {}

private:
    std::vector<Action> GetExecutor() override;
    void AllExecutorsCompleted() override;

    IResourceController& _resourceController;
    ICleanupController& _cleanupController;
};

}  // namespace calverin

// The board of one attempt with the pipeline that plays it, apart from the application that shows and drives it.
#pragma once

#include "match3/level/pipeline/pipeline.h"

namespace calverin {

class IActivateBooster;

/// The references must outlive the board's `Stop`.
struct BoardSetup {
    Contexts& contexts;
    Ref<IRandomGenerator> random;
    IGameParams& params;
    PlayLevelParams playLevelParams;
    const IGameplayOptions& gameplayOptions;
    const IRewardOptions& rewardOptions;
    LevelTriggers triggers;
    IGameplayHistoryController& history;
    IApplyBooster& applyBooster;
    IGameplayFinisher& finisher;
    IDependencyContrainer& container;
};

class RunningBoard {
public:
    /// Seeds the views' generator with the first draw of the rules' one, and begins the history.
    explicit RunningBoard(const BoardSetup& setup);
    RunningBoard(const RunningBoard&) = delete;
    RunningBoard& operator=(const RunningBoard&) = delete;

    const LevelScope& level() const { return _level; }
    /// Empty before `Start` and after `Stop`.
    const Ref<ecs::Systems>& systems() const { return _systems; }
    Ref<IActivateBooster> activateBooster() const;

    /// Builds the pipeline and the board; the errors of either pass to the caller.
    void Start(const PipelineVariant& variant);
    /// One frame. An exception abandons the rest of its phase only, and is logged.
    void Update();
    /// Tears the pipeline down, and leaves the contexts as they are.
    void Stop();

private:
    Ref<IRandomGenerator> _random;
    Ref<IRandomGenerator> _viewRandom;
    Ref<EntityFactory> _entityFactory;
    LevelScope _level;
    Ref<ecs::Systems> _systems;
};

}  // namespace calverin

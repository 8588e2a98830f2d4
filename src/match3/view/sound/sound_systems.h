// Plays the requests for sounds, and pauses them with the level.
#pragma once

#include "core/tasks/task_holder.h"
#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"

namespace calverin {

class IGameplayErrorHandler;
class IGameplaySoundFactory;

/// A request's limit caps the starts of one pass; sounds that still play from earlier ones do not count.
class SoundEffectPlaySystem final : public GroupReactiveSystem<ViewEntity> {
public:
    explicit SoundEffectPlaySystem(const LevelScope& level);

    void TearDown() override { _holder->Interrupt(); }

private:
    void DoExecute(const ViewEntities& requests) override;
    void Play(ViewEntity& request);
    void OnSoundComplete(const TaskResult& result);

    ViewContext& _views;
    IGameplaySoundFactory& _soundFactory;
    IGameplayErrorHandler& _errorHandler;
    Ref<TaskHolder> _holder = Make<TaskHolder>();
};

class SoundEffectPauseSystem final : public GroupEventSystem {
public:
    explicit SoundEffectPauseSystem(const LevelScope& level);

    void Initialize() override;

private:
    void OnPaused();
    void OnResumed();
    void OnSoundStarted(ViewEntity& request, const ecs::Component&);

    ViewGroup _playingSounds;
    StateGroup _pause;
};

}  // namespace calverin

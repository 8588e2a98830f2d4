/*
 * Turns request entities in the view context into sound tasks, and pauses and resumes those tasks
 * with the level. The play system hangs each task it starts on its request as a component and
 * marks the request destroyed when the task ends, which takes it out of the groups of both
 * systems. The pause system finds the running tasks through that same component, so the two
 * systems share only the entities and never call each other.
 */
#include "match3/view/sound/sound_systems.h"

#include <map>

#include "match3/level/gameplay_error_handler.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/view/sound/gameplay_sound_factory.h"
#include "match3/view/sound/sound_tasks.h"

namespace calverin {

// A request that already holds its sound no longer matches, so adding the component in `Play` is
// what keeps it from being started twice.
SoundEffectPlaySystem::SoundEffectPlaySystem(const LevelScope& level)
    : GroupReactiveSystem(
          level.view,
          AllOf(ViewMatcher::PlaySoundEffect).NoneOf(ViewMatcher::Destroyed, ViewMatcher::GameplaySoundEffect)),
      _views(level.view),
      _soundFactory(level.Shared<IGameplaySoundFactory>()),
      _errorHandler(level.Shared<IGameplayErrorHandler>()) {}

void SoundEffectPlaySystem::DoExecute(const ViewEntities& requests) {
    // Unlimited requests raise the count too: after two of them, a request for the same effect
    // with limit 2 is destroyed unplayed.
    std::map<SoundEffect, int> started;
    for (ViewEntity& request : requests) {
        const auto [effect, limit] = request.playSoundEffect();
        if (effect == SoundEffect::None) {
            LogWarn(Concat("Not possible play SoundEffect.None, entity = ", request));
            request.setDestroyed(true);
        } else if (limit == 0 || started[effect] < limit) {
            ++started[effect];
            Play(request);
        } else {
            request.setDestroyed(true);
        }
    }
}

void SoundEffectPlaySystem::Play(ViewEntity& request) {
    const Ref<IGameplaySoundEffect> sound =
        _soundFactory.CreateGameplaySoundEffect(request.playSoundEffect().effect, GetId(request));
    request.AddGameplaySoundEffect({sound});
    // The task may end inside this call and destroy the request through `OnSoundComplete`, hence
    // the check before the component is replaced.
    _holder->Execute(sound, Bind<&SoundEffectPlaySystem::OnSoundComplete>(this));
    // Only a sound that has started can be paused, so those who wait for one hear of it again.
    if (!request.isDestroyed()) {
        request.ReplaceGameplaySoundEffect({sound});
    }
}

void SoundEffectPlaySystem::OnSoundComplete(const TaskResult& result) {
    if (result.error()) {
        _errorHandler.HandleError(result.error(), nullptr, true);
    }
    // The task knows its request by id, so a request that has gone meanwhile shows as a failed
    // lookup. A failed sound also gets here, and its request is destroyed like any other.
    const int entityId = As<IGameplaySoundEffect>(result.task())->entityId();
    if (ViewEntity* request = _views.GetEntityWithId(entityId)) {
        request->setDestroyed(true);
    } else {
        LogWarn(Concat("Entity of sound effect not found, entityId = ", entityId));
    }
}

SoundEffectPauseSystem::SoundEffectPauseSystem(const LevelScope& level)
    : _playingSounds(level.view.GetGroup(AllOf(ViewMatcher::GameplaySoundEffect).NoneOf(ViewMatcher::Destroyed))),
      _pause(level.state.GetGroup(StateMatcher::GameplayPause)) {}

void SoundEffectPauseSystem::Initialize() {
    _subscriptions.Add(_pause, Bind<&SoundEffectPauseSystem::OnPaused>(this),
                       Bind<&SoundEffectPauseSystem::OnResumed>(this));
    _subscriptions.Add(_playingSounds, Bind<&SoundEffectPauseSystem::OnSoundStarted>(this));
}

void SoundEffectPauseSystem::OnPaused() {
    for (const ViewEntity& request : _playingSounds) {
        request.gameplaySoundEffect().sound->Pause();
    }
}

void SoundEffectPauseSystem::OnResumed() {
    for (const ViewEntity& request : _playingSounds) {
        request.gameplaySoundEffect().sound->Resume();
    }
}

void SoundEffectPauseSystem::OnSoundStarted(ViewEntity& request, const ecs::Component&) {
    // The component's first arrival finds the task not yet executing, and its `Pause` does nothing
    // then; the replacement after the start is what silences a sound begun during a pause.
    if (!_pause.empty()) {
        request.gameplaySoundEffect().sound->Pause();
    }
}

}  // namespace calverin

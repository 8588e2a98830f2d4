/*
 * Moves a behaviour through its life: awake, running, destroyed. `RefreshRunning` works out from
 * the flags whether it should run and calls a hook only when that changes; enabling, activation
 * and destruction all pass through it. Destruction has two halves: `Remove` takes the behaviour
 * off its object, and `Finish` calls `OnDestroy`, either at once or after a wait in the scene's
 * list of doomed behaviours.
 */
#include "platform/scene/behaviour.h"

#include "platform/host/engine.h"
#include "platform/host/guard.h"
#include "platform/scene/routine_scheduler.h"
#include "platform/scene/scene.h"
#include "platform/scene/update_list.h"

namespace platform {

Behaviour::Behaviour() = default;

Behaviour::~Behaviour() = default;

Engine& Behaviour::engine() const {
    return Engine::Current();
}

void Behaviour::setEnabled(bool enabled) {
    // Without an object, this is a constructor choosing how the behaviour begins.
    if (std::exchange(_enabled, enabled) != enabled && _object) {
        Self(this)->RefreshRunning();
    }
}

void Behaviour::Destroy() {
    Scene* const scene = object()._scene;
    // Held here because `Remove` makes the object disown the behaviour, which may drop the last
    // other reference to it.
    const Ref<Behaviour> self = Self(this);
    // `Remove` is true only the first time, so a second call does not queue the behaviour again.
    if (Remove() && scene) {
        scene->_doomedBehaviours.push_back(self);
    }
}

void Behaviour::DestroyImmediate() {
    const Ref<Behaviour> self = Self(this);
    Remove();
    Finish();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    Scene* const scene = object()._scene;
    if (_destroyed || !scene) {
        return {};
    }
    std::erase_if(_routines, [](const RoutineHandle& started) { return !started.isRunning(); });
    // Listed before its first step, which may already stop all routines.
    RoutineHandle handle = _routines.emplace_back(scene->_routines->Add(Self(this), std::move(routine)));
    // `handle` is a copy, so it is still there to return if the first step empties `_routines`.
    scene->_routines->Begin(handle);
    return handle;
}

void Behaviour::StopAllRoutines() {
    // The list is emptied before the first `Stop`, so a call that comes back here finds nothing to
    // stop twice.
    for (const RoutineHandle& routine : std::exchange(_routines, {})) {
        routine.Stop();
    }
}

void Behaviour::OnUpdate() {
    object()._scene->_updates->Dismiss(*this);
}

void Behaviour::OnLateUpdate() {
    object()._scene->_lateUpdates->Dismiss(*this);
}

void Behaviour::Call(void (Behaviour::*hook)()) {
    Guarded([&] { (this->*hook)(); });
}

void Behaviour::Notify(void (Behaviour::*hook)()) {
    if (!_destroyed) {
        Call(hook);
    }
}

void Behaviour::ApplyActivity(const std::vector<Ref<Behaviour>>& behaviours) {
    for (const Ref<Behaviour>& behaviour : behaviours) {
        behaviour->Awaken();
    }
    for (const Ref<Behaviour>& behaviour : behaviours) {
        behaviour->RefreshRunning();
    }
}

void Behaviour::Awaken() {
    if (!_awake && !_destroyed && object().isActiveInHierarchy()) {
        // Set before the hook, so that an activation caused by `OnAwake` does not wake it again.
        _awake = true;
        Call(&Behaviour::OnAwake);
    }
}

void Behaviour::RefreshRunning() {
    const bool running = _enabled && _awake && !_destroyed && object().isActiveInHierarchy();
    // Disabling a behaviour on an inactive object goes from false to false and calls nothing, so
    // `OnEnable` and `OnDisable` take turns.
    if (std::exchange(_running, running) == running) {
        return;
    }
    if (running) {
        object()._scene->Enlist(*this);
        Call(&Behaviour::OnEnable);
    } else {
        object()._scene->Delist(*this);
        Call(&Behaviour::OnDisable);
    }
}

bool Behaviour::Remove() {
    if (std::exchange(_destroyed, true)) {
        return false;
    }
    // With `_destroyed` set, this can only switch the behaviour off.
    RefreshRunning();
    StopAllRoutines();
    object().Disown(*this);
    return true;
}

void Behaviour::Finish() {
    // After `Remove` these three steps find nothing left to do; they matter for a behaviour that
    // comes here without it.
    _destroyed = true;
    RefreshRunning();
    StopAllRoutines();
    if (std::exchange(_awake, false)) {
        Call(&Behaviour::OnDestroy);
    }
}

void Behaviour::Abandon() {
    _destroyed = true;
    // Cleared directly rather than through `RefreshRunning`, so neither `OnDisable` nor
    // `OnDestroy` is called.
    _awake = _running = false;
    StopAllRoutines();
}

}  // namespace platform

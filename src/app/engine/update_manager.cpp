/*
 * Guards the update list that `OnUpdate` runs through: null is ignored on both ways in, a second
 * registration throws, and cancelling an unknown updatable only warns.
 */
#include "app/engine/update_manager.h"

#include "core/log.h"

namespace calverin {

void EngineUpdateManager::RegisterForUpdate(const Ref<IUpdatable>& updatable) {
    if (!updatable) {
        return;
    }
    if (_updateList.Contains(updatable)) {
        throw ArgumentException("Attempt to register an updatable, that has been registered already!", "updatable");
    }
    _updateList.Add(updatable);
}

void EngineUpdateManager::CancelUpdate(const Ref<IUpdatable>& updatable) {
    // The removal itself happens in this condition; null short-circuits before it.
    if (updatable && !_updateList.Remove(updatable)) {
        ULog::Warn(Concat("Attempt to cancel update with an updatable,that hasn't been registered yet: ", updatable));
    }
}

void EngineUpdateManager::OnUpdate() {
    _updateList.ForEach([](const Ref<IUpdatable>& updatable) { updatable->Update(); });
}

}  // namespace calverin

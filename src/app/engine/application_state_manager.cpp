/*
 * Passes each report of background or foreground to the registered handlers. The focus and pause
 * events both end in `SetBackground`, which does not compare with the previous state.
 */
#include "app/engine/application_state_manager.h"

namespace calverin {

void EngineApplicationStateManager::AddStateHandler(const Ref<IApplicationStateHandler>& stateHandler) {
    // A null handler is ignored, so the loop in `SetBackground` can call through each entry
    // without a test.
    if (!stateHandler) {
        return;
    }
    if (_handlers.Contains(stateHandler)) {
        throw ArgumentException("Attempt to register state handler has been registered already!", "stateHandler");
    }
    _handlers.Add(stateHandler);
}

void EngineApplicationStateManager::RemoveStateHandler(const Ref<IApplicationStateHandler>& stateHandler) {
    _handlers.Remove(stateHandler);
}

void EngineApplicationStateManager::SetBackground(bool isBackground) {
    Trace(LogSection::Application, "Application background state: ", isBackground);
    _handlers.ForEach([isBackground](const Ref<IApplicationStateHandler>& handler) {
        if (isBackground) {
            handler->OnApplicationBackground();
        } else {
            handler->OnApplicationForeground();
        }
    });
}

}  // namespace calverin

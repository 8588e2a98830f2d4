// Tells the game when it goes to the background and when it comes back.
#pragma once

#include "app/engine/entity_behaviour.h"
#include "support/collections/safe_storage.h"

namespace calverin {

/// Hears every change of focus and every pause, and so the same state several times in a row.
class IApplicationStateHandler : public virtual Object {
public:
    virtual void OnApplicationBackground() = 0;
    virtual void OnApplicationForeground() = 0;
};

class IApplicationStateManager : public virtual IDisposable {
public:
    /// Keeps the handler until it is removed. Throws for one that is there already.
    virtual void AddStateHandler(const Ref<IApplicationStateHandler>& stateHandler) = 0;
    virtual void RemoveStateHandler(const Ref<IApplicationStateHandler>& stateHandler) = 0;
};

class EngineApplicationStateManager final : public DisposableEntityBehaviour, public IApplicationStateManager {
public:
    void AddStateHandler(const Ref<IApplicationStateHandler>& stateHandler) override;
    void RemoveStateHandler(const Ref<IApplicationStateHandler>& stateHandler) override;

private:
    void OnFocusChanged(bool hasFocus) override { SetBackground(!hasFocus); }
    void OnPauseChanged(bool isPaused) override { SetBackground(isPaused); }
    void SetBackground(bool isBackground);
    void DoManagedDispose() override { _handlers.Clear(); }

    SafeStorage<Ref<IApplicationStateHandler>> _handlers;
};

}  // namespace calverin

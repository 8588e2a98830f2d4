// The game's frame loop: everything that is registered is updated once a frame, in the order of registering.
#pragma once

#include "app/engine/entity_behaviour.h"
#include "core/updatable.h"
#include "support/collections/safe_storage.h"

namespace calverin {

class EngineUpdateManager final : public DisposableEntityBehaviour, public IUpdateManager {
public:
    void RegisterForUpdate(const Ref<IUpdatable>& updatable) override;
    void CancelUpdate(const Ref<IUpdatable>& updatable) override;

private:
    void OnUpdate() override;
    void DoManagedDispose() override { _updateList.Clear(); }

    SafeStorage<Ref<IUpdatable>> _updateList;
};

}  // namespace calverin

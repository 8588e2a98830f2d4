// Announces each gain of coins in the bonus phase, with the cell that earned it.
#pragma once

#include "match3/model/contexts.h"
#include "platform/ecs/reactive_system.h"

namespace calverin {

/// Registers through `StateEntity::AddAnyBonusCoinsListener`.
class IAnyBonusCoinsListener {
public:
    virtual void OnAnyBonusCoins(StateEntity& entity, int coins, Position position) = 0;

protected:
    ~IAnyBonusCoinsListener() = default;
};

class AnyBonusCoinsEventSystem final : public ecs::ReactiveSystem<StateEntity> {
public:
    explicit AnyBonusCoinsEventSystem(Contexts& contexts);

private:
    bool Filter(const StateEntity& entity) const override;
    void DoExecute(const StateEntities& gains) override;

    StateGroup _listeners;
};

class StateEventSystems final : public ecs::Systems {
public:
    explicit StateEventSystems(Contexts& contexts);
};

}  // namespace calverin

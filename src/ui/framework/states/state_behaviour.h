// A view whose look depends on a state only sets the state; elements that its template lists do the rest.
//
//   NAMED_ENUM(DoorState, None, Shut = 1, Ajar = 2, Open = 4);
//   class DoorStateBehaviour final : public StateBehaviour<DoorState> {};
#pragma once

#include <cstdint>
#include <vector>

#include "app/engine/entity_behaviour.h"
#include "core/callback_list.h"
#include "platform/scene/fields.h"

namespace calverin {

/// Shows its object in the states of its mask, and in the state 0. Fields: stateMask.
class StateElement : public DisposableEntityBehaviour {
public:
    static void DescribeFields(FieldList& fields);

    std::uint32_t stateMask() const { return _stateMask; }
    void setStateMask(std::uint32_t mask) { _stateMask = mask; }
    void SetState(std::uint32_t flag);

protected:
    virtual void StateDidChange(std::uint32_t flag) { object().SetActive(IsInState(flag)); }
    bool IsInState(std::uint32_t flag) const { return (flag & _stateMask) == flag; }

    void OnStart() override { StateDidChange(_stateFlag); }

private:
    std::uint32_t _stateMask = 0;
    std::uint32_t _stateFlag = 0;
};

class StateBehaviourBase : public DisposableEntityBehaviour {
public:
    static void DescribeFields(FieldList& fields);

protected:
    void ApplyToElements(std::uint32_t flag);
    void DoManagedDispose() override;

private:
    std::vector<Ref<StateElement>> _elements;
};

/// Each state is one bit. Fields: currentState, elements.
template <NamedEnum TState>
class StateBehaviour : public StateBehaviourBase {
public:
    using StateChangeCallback = Delegate<void(TState oldState, TState newState)>;

    static void DescribeFields(FieldList& fields) {
        StateBehaviourBase::DescribeFields(fields);
        fields.Add("currentState", &StateBehaviour::_currentState);
    }

    TState currentState() const { return _currentState; }
    void SetState(TState state) {
        if (state == _currentState) {
            return;
        }
        const TState oldState = std::exchange(_currentState, state);
        ApplyCurrentState();
        OnStateChange(oldState);
        _callbacks.Invoke(oldState, _currentState);
    }

    void AddStateChangeCallback(StateChangeCallback callback) { _callbacks.Add(std::move(callback)); }
    void RemoveStateChangeCallback(const StateChangeCallback& callback) { _callbacks.Remove(callback); }

    std::string ToString() const override { return DefaultToString("StateBehaviour<" + ShortName<TState>() + ">"); }

protected:
    /// After the elements, before the callbacks.
    virtual void OnStateChange(TState /*oldState*/) {}

    void OnStart() override { ApplyCurrentState(); }
    void DoManagedDispose() override {
        StateBehaviourBase::DoManagedDispose();
        _callbacks.Clear();
    }

private:
    void ApplyCurrentState() { ApplyToElements(static_cast<std::uint32_t>(_currentState)); }

    TState _currentState{};
    CallbackList<TState, TState> _callbacks;
};

}  // namespace calverin

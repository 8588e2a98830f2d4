// The state object, and the components that show its state. Their lists have one entry for each state, in its order.
#pragma once

#include "base/math.h"
#include "presentation/scene/state/state_object.h"

namespace platform {
class Collider2D;
class Sprite;
class SpriteRenderer;
}  // namespace platform

namespace calverin {

class IIsoCharacter2DView;
class IIsoView;

/// Fields: states, currentState.
class StateObject final : public DisposableEntityBehaviour, public IStateObject {
public:
    static void DescribeFields(FieldList& fields);

    Event<const std::string&>& currentStateChanged() override { return _currentStateChanged; }
    const std::string& currentState() const override { return _currentState; }
    void setCurrentState(std::string_view state) override;
    int currentIndex() const override { return IndexOf(_currentState); }
    const std::vector<std::string>& states() const override { return _states; }

    std::string ToString() const override;

private:
    int IndexOf(std::string_view state) const;
    std::string statesText() const;
    void DoManagedDispose() override;

    std::vector<std::string> _states;
    std::string _currentState;
    Event<const std::string&> _currentStateChanged;
};

/// Follows the state while enabled, and catches up when enabled again. Field: stateObject.
class StateComponentBase : public DisposableEntityBehaviour {
public:
    static void DescribeFields(FieldList& fields);

    std::string ToString() const override { return typeName() + "{}"; }

protected:
    virtual void OnStateObjectCurrentStateChanged(const std::string& currentState) = 0;

    /// The current state's entry, or `T{}` when it has none.
    template <class T>
    T EntryOf(const std::vector<T>& entries) const {
        const auto index = static_cast<std::size_t>(_stateObject->currentIndex());
        return index < entries.size() ? entries[index] : T{};
    }

private:
    void OnEnable() override;
    void OnDisable() override;
    void WillDispose() override;

    Weak<IStateObject> _stateObject;
};

/// Fields: targetObject, which must not be this object or one above it; activeStates, by name.
class ActiveChangeState final : public StateComponentBase {
public:
    static void DescribeFields(FieldList& fields);

private:
    void OnStateObjectCurrentStateChanged(const std::string& currentState) override;

    Weak<SceneObject> _targetObject;
    std::vector<std::string> _activeStates;
};

/// Field: colliders.
class Collider2DState final : public StateComponentBase {
public:
    static void DescribeFields(FieldList& fields);

private:
    void OnStateObjectCurrentStateChanged(const std::string& currentState) override;

    std::vector<Ref<Collider2D>> _colliders;
};

/// Fields: characterView, variants.
class IsoCharacter2DSkinVariantState final : public StateComponentBase {
public:
    static void DescribeFields(FieldList& fields);

private:
    void OnStateObjectCurrentStateChanged(const std::string& currentState) override;

    Weak<IIsoCharacter2DView> _characterView;
    std::vector<std::string> _variants;
};

/// Fields: isoView; isoSizes, in which zero leaves the size as it is.
class IsoViewSizeState final : public StateComponentBase {
public:
    static void DescribeFields(FieldList& fields);

private:
    void OnStateObjectCurrentStateChanged(const std::string& currentState) override;

    Weak<IIsoView> _isoView;
    std::vector<Vec3> _isoSizes;
};

/// Moves its own object. Field: positions.
class LocalPositionState final : public StateComponentBase {
public:
    static void DescribeFields(FieldList& fields);

private:
    void OnStateObjectCurrentStateChanged(const std::string& currentState) override;

    std::vector<Vec3> _positions;
};

/// Shows one sprite of a list, from the first change of the index on. Fields: sprites, spriteRenderer; spriteIndex,
/// which a state machine may key to change the index as the setter does.
class SpriteSwitcher final : public DisposableEntityBehaviour {
public:
    static void DescribeFields(FieldList& fields);

    int spriteIndex() const { return _spriteIndex; }
    /// Refuses an index outside the list.
    void setSpriteIndex(int index);

    std::string ToString() const override { return "SpriteSwitcher{}"; }

private:
    void OnAwake() override { _spriteIndex = _keyedIndex; }
    void OnFieldAnimated() override;
    void DoManagedDispose() override;

    std::vector<Ref<Sprite>> _sprites;
    Ref<SpriteRenderer> _spriteRenderer;
    int _spriteIndex = 0;
    /// What the template or an animation wrote, which the index follows.
    int _keyedIndex = 0;
};

}  // namespace calverin

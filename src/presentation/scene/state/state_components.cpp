/*
 * Keeps the named state of a scene object and makes other components show it. A change of state
 * raises an event, which the components hear while enabled; on being enabled they also apply the
 * state as it stands. A handler matches the state's name or takes the entry at the state's index
 * from its own list. The sprite switcher stands apart: its index comes from a call or an animated
 * field.
 */
#include "presentation/scene/state/state_components.h"

#include "platform/render/renderers/sprite_renderer.h"
#include "platform/scene/collider.h"
#include "platform/scene/fields.h"
#include "presentation/views/iso/iso_character_view.h"
#include "presentation/views/iso/iso_view.h"

namespace calverin {

void StateObject::DescribeFields(FieldList& fields) {
    fields.Add("states", &StateObject::_states);
    fields.Add("currentState", &StateObject::_currentState);
}

void StateObject::setCurrentState(std::string_view state) {
    if (state == _currentState) {
        return;
    }
    if (IndexOf(state) < 0) {
        throw InvalidOperationException(
            Concat("State <", state, "> is not declared (", statesText(), ") ", ToString(), ", ", object().path()));
    }
    // Set before the event, because handlers that call `EntryOf` read the index from this object
    // and not from the argument.
    _currentState = state;
    // A copy, since a handler may switch the state again.
    _currentStateChanged.Raise(std::string(_currentState));
}

std::string StateObject::ToString() const {
    return Concat("StateObject{states=", statesText(), ", currentState=", _currentState, "}");
}

int StateObject::IndexOf(std::string_view state) const {
    // A name that is listed twice gives its first place, so entries for the second are never
    // chosen.
    const auto found = std::find(_states.begin(), _states.end(), state);
    return found == _states.end() ? -1 : static_cast<int>(found - _states.begin());
}

std::string StateObject::statesText() const {
    return Concat("[", Join(_states, ", "), "]");
}

void StateObject::DoManagedDispose() {
    _states.clear();
    _currentState.clear();
    _currentStateChanged.Clear();
}

void StateComponentBase::DescribeFields(FieldList& fields) {
    fields.Add("stateObject", &StateComponentBase::_stateObject);
}

void StateComponentBase::OnEnable() {
    const Ref<IStateObject> stateObject = _stateObject.Lock();
    if (!stateObject) {
        LogUtil::Warn(Concat("Target state object is not set: ", ToString(), ", ", object().path()),
                      "StateComponentBase");
        return;
    }
    stateObject->currentStateChanged().Add(Bind<&StateComponentBase::OnStateObjectCurrentStateChanged>(this));
    // Makes up for changes that were raised while this component was not subscribed.
    OnStateObjectCurrentStateChanged(stateObject->currentState());
}

void StateComponentBase::OnDisable() {
    if (_stateObject) {
        _stateObject->currentStateChanged().Remove(Bind<&StateComponentBase::OnStateObjectCurrentStateChanged>(this));
    }
}

void StateComponentBase::WillDispose() {
    // Ends the subscription while the state object can still be reached; once the reference is
    // cleared, a later `OnDisable` does nothing.
    OnDisable();
    _stateObject = nullptr;
}

void ActiveChangeState::DescribeFields(FieldList& fields) {
    StateComponentBase::DescribeFields(fields);
    fields.Add("targetObject", &ActiveChangeState::_targetObject);
    fields.Add("activeStates", &ActiveChangeState::_activeStates);
}

void ActiveChangeState::OnStateObjectCurrentStateChanged(const std::string& currentState) {
    if (_targetObject) {
        // A state that is not listed switches the target off. If that also disabled this
        // component, its subscription would end and no later state could switch the target on
        // again.
        _targetObject->SetActive(std::count(_activeStates.begin(), _activeStates.end(), currentState) > 0);
    }
}

void Collider2DState::DescribeFields(FieldList& fields) {
    StateComponentBase::DescribeFields(fields);
    fields.Add("colliders", &Collider2DState::_colliders);
}

void Collider2DState::OnStateObjectCurrentStateChanged(const std::string&) {
    // Compared by reference and not by position, so a collider may serve several states: with [A,
    // B, A] and index 2, A is on and B off. Without an entry, `current` is null and all of them go
    // off.
    const Ref<Collider2D> current = EntryOf(_colliders);
    for (const Ref<Collider2D>& collider : _colliders) {
        if (collider) {
            collider->setEnabled(collider == current);
        }
    }
}

void IsoCharacter2DSkinVariantState::DescribeFields(FieldList& fields) {
    StateComponentBase::DescribeFields(fields);
    fields.Add("characterView", &IsoCharacter2DSkinVariantState::_characterView);
    fields.Add("variants", &IsoCharacter2DSkinVariantState::_variants);
}

void IsoCharacter2DSkinVariantState::OnStateObjectCurrentStateChanged(const std::string&) {
    if (_characterView) {
        _characterView->setVariantName(EntryOf(_variants));
    }
}

void IsoViewSizeState::DescribeFields(FieldList& fields) {
    StateComponentBase::DescribeFields(fields);
    fields.Add("isoView", &IsoViewSizeState::_isoView);
    fields.Add("isoSizes", &IsoViewSizeState::_isoSizes);
}

void IsoViewSizeState::OnStateObjectCurrentStateChanged(const std::string&) {
    // A missing entry comes back as zero too, so the view then keeps the size it had in the state
    // before.
    if (const Vec3 size = EntryOf(_isoSizes); _isoView && size != Vec3(0)) {
        _isoView->setIsoSize(size);
    }
}

void LocalPositionState::DescribeFields(FieldList& fields) {
    StateComponentBase::DescribeFields(fields);
    fields.Add("positions", &LocalPositionState::_positions).Required();
}

void LocalPositionState::OnStateObjectCurrentStateChanged(const std::string&) {
    // A state without an entry moves the object to its local origin.
    object().setLocalPosition(EntryOf(_positions));
}

void SpriteSwitcher::DescribeFields(FieldList& fields) {
    fields.Add("sprites", &SpriteSwitcher::_sprites);
    fields.Add("spriteRenderer", &SpriteSwitcher::_spriteRenderer);
    // Bound to `_keyedIndex`, since a write straight to `_spriteIndex` would make the setter see
    // no change and leave the old sprite.
    fields.Add("spriteIndex", &SpriteSwitcher::_keyedIndex);
}

void SpriteSwitcher::setSpriteIndex(int index) {
    if (index == _spriteIndex) {
        return;
    }
    if (_spriteRenderer && !_sprites.empty()) {
        // A negative index becomes a huge unsigned number, so one comparison covers both ends.
        if (static_cast<std::size_t>(index) >= _sprites.size()) {
            // Takes back the refused value, so that the field agrees with the index in force.
            _keyedIndex = _spriteIndex;
            throw ArgumentOutOfRangeException("index");
        }
        _spriteRenderer->setSprite(_sprites[index]);
    }
    _spriteIndex = _keyedIndex = index;
}

void SpriteSwitcher::OnFieldAnimated() {
    setSpriteIndex(_keyedIndex);
}

void SpriteSwitcher::DoManagedDispose() {
    _sprites.clear();
    _spriteRenderer = nullptr;
    _spriteIndex = _keyedIndex = 0;
}

}  // namespace calverin

/*
 * Hands a state's bit down from a behaviour to the elements it lists, where an element reacts only
 * if the bit differs from its last one.
 */
#include "ui/framework/states/state_behaviour.h"

#include "app/engine/reference_fields.h"

namespace calverin {

void StateElement::DescribeFields(FieldList& fields) {
    fields.Add("stateMask", &StateElement::_stateMask);
}

void StateElement::SetState(std::uint32_t flag) {
    if (flag != _stateFlag) {
        _stateFlag = flag;
        StateDidChange(flag);
    }
}

void StateBehaviourBase::DescribeFields(FieldList& fields) {
    fields.Add("elements", &StateBehaviourBase::_elements);
}

void StateBehaviourBase::ApplyToElements(std::uint32_t flag) {
    for (const Ref<StateElement>& element : _elements) {
        // A list entry may be empty, or its element destroyed before the behaviour; both are
        // skipped.
        if (element && !element->isDestroyed()) {
            element->SetState(flag);
        }
    }
}

void StateBehaviourBase::DoManagedDispose() {
    DisposeField(_elements);
}

}  // namespace calverin

/*
 * Passes a colour name on to the state object from the template, and disposes of that object
 * together with the view.
 */
#include "presentation/scene/elements/casket_tail.h"

#include "app/engine/reference_fields.h"
#include "platform/scene/fields.h"
#include "presentation/scene/state/state_object.h"

namespace calverin {

void CasketTail::DescribeFields(FieldList& fields) {
    fields.Add("stateObject", &CasketTail::_stateObject);
}

void CasketTail::SetState(std::string_view state) {
    // Comes before the null test, so an empty name is refused even when there is no state object.
    RequireNotEmpty(state, "state");
    if (_stateObject) {
        _stateObject->setCurrentState(state);
    }
}

void CasketTail::DoManagedDispose() {
    View::DoManagedDispose();
    DisposeField(_stateObject);
}

}  // namespace calverin

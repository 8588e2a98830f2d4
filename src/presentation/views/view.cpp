/*
 * Switches a view's object, calling the hook after real changes only, also during disposal.
 */
#include "presentation/views/view.h"

namespace calverin {

void View::SetActive(bool value) {
    if (value != isSelfActive()) {
        object().SetActive(value);
        ActiveDidChange();
    }
}

void View::DoManagedDispose() {
    SetActive(true);
    StopAllRoutines();
}

}  // namespace calverin

/*
 * Gives the editor's code its shared refusal, its error reporting and a listener call that is
 * answered on the spot.
 */
#include "editor/match3_tasks.h"

#include "localization/localized_string.h"

namespace calverin::editor {

void ThrowNotNeeded() {
    throw NotImplementedException(std::string(kNotNeeded));
}

void Match3TaskBase::FailWith(int code, std::string description, Ref<Error> parentError) {
    // Built first, because the next line moves `description` away.
    const LocalizedString message(description);
    TaskBase::FailWith(code, std::move(description), message, std::move(parentError));
}

void Match3AutoSucceedTask::AddEventListener(AnimationEventListener listener) {
    if (listener) {
        listener("Ready");
    }
}

}  // namespace calverin::editor

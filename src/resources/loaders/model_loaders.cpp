/*
 * Attaches the models' resources when the task runs, loads them as one sequence and takes over its
 * outcome; with no load in the sequence the task succeeds at once.
 */
#include "resources/loaders/model_loaders.h"

#include "core/tasks/composite_task.h"

namespace calverin {

void LoadModelsResourceTaskBase::DoExecute() {
    const Ref<TaskSequence> loads = Make<TaskSequence>();
    for (const Ref<IAnyResource>& resource : AttachResources(_resources)) {
        loads->Append(_resources.CreateResourceLoader(resource));
    }
    if (loads->size() == 0) {
        Succeed();
    } else {
        ExecuteChildTaskAndComplete(loads);
    }
}

}  // namespace calverin

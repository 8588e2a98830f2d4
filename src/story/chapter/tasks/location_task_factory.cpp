/*
 * Both methods build their task through the injecting `Create`, moving the arguments on to it, and
 * return it as a plain `ITask`.
 */
#include "story/chapter/tasks/location_task_factory.h"

#include "story/chapter/tasks/location_tasks.h"

namespace calverin {

Ref<ITask> LocationTaskFactory::CreateSetupLocation(Ref<ILocation> location) {
    return Create<SetupLocationTask>(std::move(location));
}

Ref<ITask> LocationTaskFactory::CreateChangeLocation(Ref<ILocation> location, Ref<IPreloaderView> preloaderView) {
    return Create<ChangeLocationTask>(std::move(location), std::move(preloaderView));
}

}  // namespace calverin

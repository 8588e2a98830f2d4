// Makes the tasks that bring a location's scene in.
#pragma once

#include "core/feature/factory.h"
#include "core/tasks/task.h"

namespace calverin {

class ILocation;
class IPreloaderView;

class LocationTaskFactory final : public FactoryByDependencyInjection {
public:
    using FactoryByDependencyInjection::FactoryByDependencyInjection;

    Ref<ITask> CreateSetupLocation(Ref<ILocation> location);
    /// `preloaderView` may be empty.
    Ref<ITask> CreateChangeLocation(Ref<ILocation> location, Ref<IPreloaderView> preloaderView);
};

}  // namespace calverin

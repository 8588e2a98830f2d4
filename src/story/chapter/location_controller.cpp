/*
 * Keeps the loaded chapter's locations and the current one, and passes changes of location to the
 * task factory. Setup creates the collection that `InitLocations` fills and `GetLocation`
 * searches, so it must run before either.
 */
#include "story/chapter/location_controller.h"

#include <span>

#include "story/chapter/location_factory.h"
#include "story/chapter/tasks/location_task_factory.h"

namespace calverin {

void LocationController::Setup(LocationTaskFactory& locationTaskFactory, ILocationFactory& locationFactory) {
    _locationTaskFactory = &locationTaskFactory;
    _locations = locationFactory.CreateLocations();
    SetupComplete();
}

// -1 stands both for no current location and for a uid without a leading number.
int LocationController::GetCurrentLocationId() const {
    return _currentLocation ? GetLocationId(_currentLocation->uid()) : -1;
}

std::string LocationController::currentLocationUid() const {
    return _currentLocation ? _currentLocation->uid() : std::string();
}

Ref<ITask> LocationController::CreateChangeLocation(Ref<ILocation> location, Ref<IPreloaderView> preloaderView) {
    CheckIsSetupCompleted();
    return _locationTaskFactory->CreateChangeLocation(std::move(location), std::move(preloaderView));
}

void LocationController::InitLocations(const std::vector<Ref<ILocation>>& list) {
    // Tested before the clearing, so an empty list leaves the known locations in place.
    RequireNotEmpty(std::span(list), "list");
    _locations->Dispose();
    for (const Ref<ILocation>& location : list) {
        // A repeated uid throws midway: the old locations are gone by then, and those added before
        // the repeat remain.
        _locations->AddLocation(location);
    }
}

Ref<ILocation> LocationController::GetLocation(std::string_view locationUid) const {
    return _locations->GetLocation(RequireNotEmpty(locationUid, "locationUid"));
}

void LocationController::DoManagedDispose() {
    _locations = nullptr;
    _currentLocation = nullptr;
}

}  // namespace calverin

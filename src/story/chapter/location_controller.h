// The owner of the loaded chapter's locations, and of the one that the player is on.
#pragma once

#include "core/feature/controller.h"
#include "game/level/start/level_background.h"
#include "presentation/audio/audio_controller.h"
#include "story/chapter/location.h"

namespace calverin {

class ILocationFactory;
class IPreloaderView;
class LocationTaskFactory;

struct LocationErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.Location";
    enum { UNKNOWN, SCENES_NOT_DEFINED, PREPARE_LOCATION_FAILED, CHANGE_LOCATION_FAILED };
};

class ILocationController : public virtual IController, public ILocationIdProvider, public virtual ICurrentLocationUid {
public:
    /// Empty until the first change has succeeded. It outlasts its chapter, up to the next change.
    virtual const Ref<ILocation>& currentLocation() const = 0;
    /// For the change task only.
    virtual void setCurrentLocation(Ref<ILocation> location) = 0;
    virtual const Ref<ILocations>& locations() const = 0;

    /// Loads the location's scene in place of the loaded one, behind `preloaderView` if there is one.
    virtual Ref<ITask> CreateChangeLocation(Ref<ILocation> location, Ref<IPreloaderView> preloaderView = nullptr) = 0;

    /// Replaces the known locations. Refuses an empty list, and a uid that it repeats.
    virtual void InitLocations(const std::vector<Ref<ILocation>>& list) = 0;
    /// Empty for one that the chapter does not have. Refuses an empty uid.
    virtual Ref<ILocation> GetLocation(std::string_view locationUid) const = 0;
};

class LocationController final : public Controller, public ILocationController {
public:
    void Setup(LocationTaskFactory& locationTaskFactory, ILocationFactory& locationFactory);

    const Ref<ILocation>& currentLocation() const override { return _currentLocation; }
    void setCurrentLocation(Ref<ILocation> location) override { _currentLocation = std::move(location); }
    const Ref<ILocations>& locations() const override { return _locations; }
    int GetCurrentLocationId() const override;
    std::string currentLocationUid() const override;

    Ref<ITask> CreateChangeLocation(Ref<ILocation> location, Ref<IPreloaderView> preloaderView) override;
    void InitLocations(const std::vector<Ref<ILocation>>& list) override;
    Ref<ILocation> GetLocation(std::string_view locationUid) const override;

private:
    LogSection defaultLogSection() const override { return LogSection::Location; }
    void DoManagedDispose() override;

    LocationTaskFactory* _locationTaskFactory = nullptr;
    Ref<ILocations> _locations;
    Ref<ILocation> _currentLocation;
};

}  // namespace calverin

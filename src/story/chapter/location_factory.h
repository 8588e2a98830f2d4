// Makes the models of locations.
#pragma once

#include "core/feature/factory.h"
#include "story/chapter/location.h"

namespace calverin {

// Only named here, as the interface takes it by reference; code that builds one needs its full
// definition.
struct LocationData;

/// Values that a model refuses throw `ArgumentException`.
class ILocationFactory : public virtual IDisposable {
public:
    // Both arguments are taken by value, so a caller that is done with them can move them in and
    // spare a copy.
    virtual Ref<ILocation> CreateLocation(std::string uid, std::vector<std::string> scenes) = 0;
    virtual Ref<ILocation> CreateLocation(const LocationData& data) = 0;
    /// The caption may be empty.
    virtual Ref<ILocationInfo> CreateLocationInfo(Ref<ILocation> location, std::string localizedTime,
                                                  std::string localizedCaption) = 0;
    virtual Ref<ILocations> CreateLocations() = 0;
};

// Has no fields of its own, so what a call makes depends on its arguments and not on earlier
// calls.
class LocationFactory final : public Factory, public ILocationFactory {
public:
    Ref<ILocation> CreateLocation(std::string uid, std::vector<std::string> scenes) override;
    Ref<ILocation> CreateLocation(const LocationData& data) override;
    Ref<ILocationInfo> CreateLocationInfo(Ref<ILocation> location, std::string localizedTime,
                                          std::string localizedCaption) override;
    // A new set is made per call, so two callers do not share one.
    Ref<ILocations> CreateLocations() override { return Make<Locations>(); }
};

}  // namespace calverin

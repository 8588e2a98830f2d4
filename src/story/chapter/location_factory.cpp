/*
 * Turns plain values into location models, moving its by-value arguments into their constructors.
 */
#include "story/chapter/location_factory.h"

#include "story/chapter/chapter_data.h"

namespace calverin {

Ref<ILocation> LocationFactory::CreateLocation(std::string uid, std::vector<std::string> scenes) {
    return Make<Location>(std::move(uid), std::move(scenes));
}

Ref<ILocation> LocationFactory::CreateLocation(const LocationData& data) {
    // Goes through the overload above, so both forms build a location alike. The record is const,
    // so it is left unchanged and can be used again.
    return CreateLocation(data.uid, data.scenes);
}

Ref<ILocationInfo> LocationFactory::CreateLocationInfo(Ref<ILocation> location, std::string localizedTime,
                                                       std::string localizedCaption) {
    return Make<LocationInfo>(std::move(location), std::move(localizedTime), std::move(localizedCaption));
}

}  // namespace calverin

/*
 * Keeps locations and finds them by uid, reads the number out of a uid, and holds the caption for
 * an arrival. Constructors refuse missing values, so the empty fields of a location appear only
 * after its disposal.
 */
#include "story/chapter/location.h"

#include <algorithm>

#include "base/format.h"

namespace calverin {

Location::Location(std::string uid, std::vector<std::string> scenes)
    : _uid(RequireNotEmpty(std::move(uid), "uid")), _scenes(RequireNotEmpty(std::move(scenes), "scenes")) {}

std::string Location::ToString() const {
    return Concat("Location{uid=", _uid, ", scenes=[", Join(_scenes, ", "), "]}");
}

void Location::DoManagedDispose() {
    _uid.clear();
    _scenes.clear();
}

// "0012_Harbour" gives 12, while "12_Harbour", "0012_" and "001234" give -1. Since
// "0000_CalverinApartment" gives 0, callers must compare with -1 and not treat 0 as missing.
int GetLocationId(std::string_view uid) {
    constexpr std::size_t kDigits = 4;
    const bool hasName = uid.size() > kDigits + 1;
    // The first character that is no digit must be at index 4, which proves that exactly four
    // digits lead. The length test asks for at least one character after the underscore.
    if (!hasName || uid.find_first_not_of("0123456789") != kDigits || uid[kDigits] != '_') {
        return -1;
    }
    // Four digits always fit an `int`, and `std::stoi` reads base 10 by default, so leading zeros
    // do not make the number octal.
    return std::stoi(std::string(uid.substr(0, kDigits)));
}

LocationInfo::LocationInfo(Ref<ILocation> location, std::string localizedTime, std::string localizedCaption)
    : _location(Require(std::move(location), "location")),
      _localizedTime(RequireNotEmpty(std::move(localizedTime), "localizedTime")),
      _localizedCaption(std::move(localizedCaption)) {}

std::string LocationInfo::ToString() const {
    return Concat("LocationInfo{location=", _location,
                  ", localizedTime=", _localizedTime.empty() ? "null" : _localizedTime,
                  ", locationCaption=", _localizedCaption.empty() ? "null" : _localizedCaption, "}");
}

// `uid()` tests the location, so it returns an empty string from here on.
void LocationInfo::DoManagedDispose() {
    _location = nullptr;
    _localizedTime.clear();
    _localizedCaption.clear();
}

void Locations::AddLocation(Ref<ILocation> location) {
    const std::string& uid = Require(location, "location")->uid();
    if (uid.empty()) {
        throw ArgumentException("Location uid is null or empty.", "location");
    }
    const Ref<ILocation> known = GetLocation(uid);
    // Adding the same object twice changes nothing; only a different object with a known uid is
    // refused.
    if (!known) {
        _locations.push_back(std::move(location));
    } else if (known != location) {
        throw ArgumentException(Concat("Location with uid <", uid, "> already exist."), "location");
    }
}

// Searches from the front and compares the present uids, so a location that was disposed while in
// the list is no longer found.
Ref<ILocation> Locations::GetLocation(std::string_view uid) const {
    RequireNotEmpty(uid, "uid");
    const auto found = std::find_if(_locations.begin(), _locations.end(),
                                    [uid](const Ref<ILocation>& location) { return location->uid() == uid; });
    return found == _locations.end() ? nullptr : *found;
}

std::string Locations::ToString() const {
    return Concat("Locations{count=", count(), "}");
}

}  // namespace calverin

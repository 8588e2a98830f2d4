// The places on which a chapter is played. A uid is four digits, an underscore and a name: "0000_CalverinApartment".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/models/model.h"

namespace calverin {

class ILocation : public virtual IModel {
public:
    virtual const std::string& uid() const = 0;
    /// Never empty. Only a location of one scene can be entered.
    virtual const std::vector<std::string>& scenes() const = 0;
};

class Location final : public Model, public ILocation {
public:
    /// Refuses an empty uid or list.
    Location(std::string uid, std::vector<std::string> scenes);

    const std::string& uid() const override { return _uid; }
    const std::vector<std::string>& scenes() const override { return _scenes; }

    std::string ToString() const override;

private:
    void DoManagedDispose() override;

    std::string _uid;
    std::vector<std::string> _scenes;
};

/// The number with which a uid begins, or -1 for a uid of another form.
int GetLocationId(std::string_view uid);

/// What the caption says when the story arrives at a place.
class ILocationInfo : public virtual IModel {
public:
    virtual const Ref<ILocation>& location() const = 0;
    /// May be empty.
    virtual const std::string& locationCaption() const = 0;
    virtual const std::string& localizedTime() const = 0;
    virtual std::string uid() const = 0;
};

class LocationInfo final : public Model, public ILocationInfo {
public:
    /// Refuses an absent location or an empty time.
    LocationInfo(Ref<ILocation> location, std::string localizedTime, std::string localizedCaption);

    const Ref<ILocation>& location() const override { return _location; }
    const std::string& locationCaption() const override { return _localizedCaption; }
    const std::string& localizedTime() const override { return _localizedTime; }
    std::string uid() const override { return _location ? _location->uid() : std::string(); }

    std::string ToString() const override;

private:
    void DoManagedDispose() override;

    Ref<ILocation> _location;
    std::string _localizedTime;
    std::string _localizedCaption;
};

class ILocations : public virtual IModel {
public:
    virtual int count() const = 0;

    /// Refuses a second location with the same uid.
    virtual void AddLocation(Ref<ILocation> location) = 0;
    /// Empty for an unknown uid. Refuses an empty one.
    virtual Ref<ILocation> GetLocation(std::string_view uid) const = 0;
};

/// Disposal empties it, and leaves the locations as they are.
class Locations final : public Model, public ILocations {
public:
    int count() const override { return static_cast<int>(_locations.size()); }

    void AddLocation(Ref<ILocation> location) override;
    Ref<ILocation> GetLocation(std::string_view uid) const override;

    std::string ToString() const override;

private:
    void DoManagedDispose() override { _locations.clear(); }

    std::vector<Ref<ILocation>> _locations;
};

}  // namespace calverin

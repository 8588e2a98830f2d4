// A resource: the remote model of one descriptor. Its data is a `std::string` for scripts, texts and comics data, a
// `LevelData` for a level, and else an object (`Sprite`, `AudioClip`, `IVideoPlayer`), which `data()` gives as a `Ref`.
#pragma once

#include "app/model/remote_model.h"
#include "resources/asset.h"

namespace platform {
class AudioClip;
class Sprite;
}  // namespace platform

namespace calverin {

class IVideoPlayer;
struct LevelData;

/// What a resource of `Data` holds.
template <class Data>
using ResourceContent =
    std::conditional_t<std::is_same_v<Data, std::string> || std::is_same_v<Data, LevelData>, Data, Ref<Data>>;

/// A resource, whatever its data.
class IAnyResource : public virtual IRemoteModel {
public:
    virtual const Asset& asset() const = 0;
    /// Drops the data and goes back to `None`, telling nobody.
    virtual void Reset() = 0;
    /// False while an object's data is empty, whatever the state says.
    virtual bool hasData() const = 0;
};

template <class Data>
class IResource : public IAnyResource {
public:
    /// Empty unless loaded.
    virtual const ResourceContent<Data>& data() const = 0;
};

template <class Data>
class Resource final : public RemoteModelOf<ResourceContent<Data>>, public IResource<Data> {
    using Base = RemoteModelOf<ResourceContent<Data>>;

public:
    explicit Resource(Asset asset) : _asset(std::move(asset)) {}

    const Asset& asset() const override { return _asset; }
    const ResourceContent<Data>& data() const override { return Base::data(); }
    void Reset() override { Base::Reset(); }
    bool hasData() const override {
        if constexpr (kIsRef<ResourceContent<Data>>) {
            return static_cast<bool>(Base::data());
        } else {
            return true;
        }
    }

    std::string ToString() const override {
        return Concat("Resource<", ShortName<Data>(), ">{name=", _asset.name(), ", state=", this->state(), "}");
    }

private:
    Asset _asset;
};

/// False for no resource, and for one that is marked loaded without its object.
inline bool IsResourceLoaded(const Ref<IAnyResource>& resource) {
    return resource && resource->IsLoaded() && resource->hasData();
}

}  // namespace calverin

// A resource: the remote model of one descriptor. Its data is a `std::string` for scripts, texts and comics data, a
// `LevelData` for a level, and else an object (`Sprite`, `AudioClip`, `IVideoPlayer`), which `data()` gives as a `Ref`.
#pragma once

#include "resources/asset.h"

namespace calverin {

/// A remote model with an `asset()`.
class IAnyResource;
template <class Data>
class IResource;
template <class Data>
class Resource;

/// False for no resource.
bool IsResourceLoaded(const Ref<IAnyResource>& resource);

}  // namespace calverin

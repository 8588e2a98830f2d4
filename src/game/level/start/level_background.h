// What the level start reads of the story to choose the game background.
#pragma once

#include <string>

#include "base/object.h"

namespace calverin {

/// Implemented by the owner of the locations.
class ICurrentLocationUid : public virtual Object {
public:
    /// Empty while there is no current location.
    virtual std::string currentLocationUid() const = 0;
};

/// Implemented by the owner of the current investigation.
class IChapterBackgrounds : public virtual Object {
public:
    /// Whether the current investigation's chapter gives its locations game backgrounds of their own; false without an
    /// investigation.
    virtual bool HasLocationBackgrounds() const = 0;
};

}  // namespace calverin

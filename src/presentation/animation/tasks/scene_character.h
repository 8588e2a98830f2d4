// A character as the animation tasks know it: by the uid that names its view in a location scene.
#pragma once

#include <string>

#include "base/object.h"

namespace calverin {

/// The story's characters are these.
class ISceneCharacter : public virtual Object {
public:
    virtual const std::string& uid() const = 0;
};

}  // namespace calverin

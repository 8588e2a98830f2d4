// The location scene that is current, as the animation tasks look their views up in it.
#pragma once

#include "base/object.h"

namespace calverin {

class ISceneView;

/// The scene view controller is one.
class ISceneViewProvider : public virtual Object {
public:
    /// Empty until the first location scene has been set up.
    virtual const Ref<ISceneView>& view() const = 0;
};

}  // namespace calverin

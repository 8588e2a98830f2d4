// What playing a video needs of the screen: the camera it is shown on and the cover behind it.
#pragma once

#include "base/object.h"

namespace platform {
class Camera;
}

namespace calverin {

/// Implemented by whoever holds the user interface's root. Before the root exists there is no camera, and showing or
/// hiding the cover does nothing.
class IVideoScreen : public virtual Object {
public:
    virtual Ref<Camera> videoCamera() const = 0;
    virtual void ShowVideoCover() = 0;
    virtual void HideVideoCover() = 0;
};

}  // namespace calverin

// The gestures on a location, and the two things that input asks of the rest of the game.
#pragma once

#include <vector>

#include "base/event.h"
#include "base/math.h"

namespace platform {
class Camera;
}

namespace calverin {

class IView;

struct MouseButtonAction {
    /// The world point that was hit; the origin when nothing was.
    Vec3 position{0.0f};
    Vec3 screenPosition{0.0f};
    std::vector<Ref<IView>> viewsUnderMouse;
};

class IGestureSource : public virtual Object {
public:
    Event<const MouseButtonAction&> onMouseDown;
    Event<const MouseButtonAction&> onMouseUp;
    /// After `onMouseUp`, when the release is near the press.
    Event<const MouseButtonAction&> onMouseClick;
    /// The previous and the new screen position. A held mouse raises it every frame, moved or not.
    Event<const Vec3&, const Vec3&> onPointerDrag;
    /// The ratio of the fingers' new distance to their old; the wheel raises it too.
    Event<float> onPinch;

protected:
    void ClearGestureHandlers() {
        onMouseDown.Clear();
        onMouseUp.Clear();
        onMouseClick.Clear();
        onPointerDrag.Clear();
        onPinch.Clear();
    }
};

/// The scene view controller, as input sees it.
class ILocationCameraProvider : public virtual Object {
public:
    /// Empty while no location is loaded.
    virtual Ref<Camera> FindLocationCamera() const = 0;
};

/// The tutorial popup controller, as input sees it.
class IInputBlocker : public virtual Object {
public:
    /// Whether input is blocked at that point of the world.
    virtual bool CheckBlockPosition(const Vec3& position) const = 0;
};

}  // namespace calverin

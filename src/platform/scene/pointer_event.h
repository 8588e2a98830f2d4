// What the pointer does to scene objects: the event, the handlers that a behaviour may implement, and hit testing.
#pragma once

#include <vector>

#include "base/math.h"
#include "base/object.h"
#include "platform/scene/scene_object.h"

namespace platform {

/// A way of looking at the world; cameras implement it.
class IViewpoint : public virtual Object {
public:
    /// The world point, with z 0, under a screen point (pixels, origin bottom left).
    virtual Vec3 WorldPointAt(Vec2 screenPosition) const = 0;
    virtual bool SeesLayer(int layer) const = 0;
    /// Whether the screen point lies in what it shows.
    virtual bool SeesScreenPoint(Vec2) const { return true; }
};

struct RaycastHit {
    explicit operator bool() const { return static_cast<bool>(object); }

    Ref<SceneObject> object;
    Vec3 worldPosition{0.0f};
    /// Through which the object was seen, if any.
    Ref<IViewpoint> viewpoint;
};

/// Says what lies under a screen point; see `EventSystem::AddRaycaster`.
class IRaycaster {
public:
    /// Appends the hits, the foremost first.
    virtual void Raycast(Vec2 screenPosition, std::vector<RaycastHit>& hits) = 0;

protected:
    ~IRaycaster() = default;
};

/// The pointer and the gesture in progress. Positions are screen pixels, origin bottom left.
struct PointerEvent {
    /// Mutes the gesture: no further drag or end-drag is sent for it.
    void ClearDragTarget() { dragTarget = nullptr; }

    Vec2 position{0.0f};
    /// Since the pointer's previous event.
    Vec2 delta{0.0f};
    Vec2 pressPosition{0.0f};
    /// The world point under the pointer. While it is held, this is seen as the press was, whatever lies there now.
    Vec3 worldPosition{0.0f};
    RaycastHit currentHit;
    RaycastHit pressHit;
    Ref<SceneObject> dragTarget;
    bool isDragging = false;
};

// An event goes to the nearest object, at or above the hit, that has an enabled handler for it, and there to every
// such handler. Enter and exit go to the hit and all its ancestors.

class IPointerEnterHandler : public virtual Object {
public:
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};

class IPointerExitHandler : public virtual Object {
public:
    virtual void OnPointerExit(PointerEvent& event) = 0;
};

class IPointerDownHandler : public virtual Object {
public:
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

/// Goes to the object that took the press, wherever the pointer is by then.
class IPointerUpHandler : public virtual Object {
public:
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

/// Follows the up, when press and release lead to the same handler and no other object began to drag in between.
class IPointerClickHandler : public virtual Object {
public:
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

/// Takes, while it refuses them, the presses on its object and all below it, so that such a press goes nowhere: nothing
/// below is pressed, dragged, let go or clicked by it, and nothing behind it either.
class IPressFilter : public virtual Object {
public:
    virtual bool AcceptsPress() const = 0;
};

/// Whether a filter at or above the object refuses a press on it now.
bool IsPressRefused(const SceneObject* object);

/// A drag begins once the held pointer is `EventSystem::kDragThreshold` from the press.
class IDragHandler : public virtual Object {
public:
    virtual void OnBeginDrag(PointerEvent&) {}
    /// At every move of the pointer, that of the beginning included, however many come in a frame.
    virtual void OnDrag(PointerEvent& event) = 0;
    virtual void OnEndDrag(PointerEvent&) {}
};

}  // namespace platform

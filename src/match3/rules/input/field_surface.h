// What the rules ask of the scene in order to take pointer input. Points given to the handlers are in cells.
#pragma once

#include "base/math.h"
#include "core/trigger.h"
#include "match3/model/position.h"

namespace calverin {

class IApplicationStateManager;

class IElementDownHandler : public virtual Object {
public:
    virtual void OnPointerDown(Vec2 point) = 0;
};

/// A false answer ends the gesture.
class IElementDragHandler : public virtual Object {
public:
    virtual bool OnBeginDrag(Vec2 point) = 0;
    virtual bool OnDrag(Vec2 point) = 0;
    virtual void OnCancelDrag() = 0;
};

/// The rules' side of the field view.
class IFieldSurface : public virtual Object {
public:
    virtual void setColliderSize(Vec2 size) = 0;
    virtual void setColliderOffset(Vec2 offset) = 0;

    /// A handler is not owned, and is set to null before it goes.
    virtual void setDownHandler(IElementDownHandler* handler) = 0;
    virtual void setDragHandler(IElementDragHandler* handler) = 0;

    /// The centre of the cell, in the world.
    virtual Vec3 FieldPointToView(Position cell) const = 0;

    /// In between, going to the background cancels a drag.
    virtual void StartHandleApplicationState(IApplicationStateManager& stateManager) = 0;
    virtual void FinishHandleApplicationState() = 0;
};

/// The rules' side of the UI's intercepting area.
class IFieldOutsideArea : public virtual ITrigger {
public:
    /// Fires for every tap that misses the field's collider; null switches it off.
    virtual void InterceptOutside(IFieldSurface* field) = 0;
};

}  // namespace calverin

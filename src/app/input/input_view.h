// The view that gives input its gestures on the location, as input sees it.
#pragma once

#include "app/engine/entity_behaviour.h"
#include "app/input/gestures.h"

namespace calverin {

/// Implemented by the scene's input view. What lands on the UI makes no gesture.
class IInputView : public virtual IDisposableEntityBehaviour, public IGestureSource {
public:
    /// The switch of the UI's event system.
    virtual bool isEventInputEnabled() const = 0;
    virtual void setEventInputEnabled(bool enabled) = 0;

    /// Until then the view reacts to nothing.
    virtual void Setup(ILocationCameraProvider& sceneViewController) = 0;
};

}  // namespace calverin

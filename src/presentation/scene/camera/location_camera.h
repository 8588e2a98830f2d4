// The camera through which a location is seen. Its zoom is the default size over the current one, so larger is closer.
#pragma once

#include "presentation/scene/camera/camera_behaviour.h"

namespace calverin {

class IEngineTimeManager;
class IIsoView;

/// A room fills any screen, and a wider one than 16:9 sees less of its height. While a conversation is on, a screen
/// that shops sell as 21:9 fills edge to edge (2560x1080 is 64:27, 3440x1440 43:18), and a wider one shows the widest
/// view between black side bars, since a shorter one would leave the heads of those who talk under the letterbox and
/// the panel; the letterbox keeps to that picture.
constexpr float kWidestLocationAspect = 43.0f / 18;

/// While a conversation frames its lines: the view that the story gave the camera, which its end goes back to, and the
/// one that the framing last left it at, as a position and an orthographic size each.
struct DialogFramingHold {
    Vec3 storyPosition{0};
    float storySize = 0;
    Vec3 framedPosition{0};
    float framedSize = 0;
    /// What `zoomBeforeFraming` held before the conversation framed a line.
    std::optional<float> zoomBeforeFraming;
};

/// Where an operation takes a zoom, 0 or less stands for the current size; set as the zoom, it gives the default size.
class ILocationCamera : public virtual ICameraDisplay,
                        public virtual IIsoMovable,
                        public virtual IPositionObject,
                        public virtual IZoomObject {
public:
    virtual float defaultSize() const = 0;
    /// The limits of a pinch. The first call of `freeMaxSize` lowers the default size to it, if that is greater.
    virtual float freeMinSize() const = 0;
    virtual float freeMaxSize() = 0;
    /// The band along the borders from which a released camera drifts back.
    virtual float freeSecondaryBordersSize() const = 0;
    /// The polygon, in world units, that the view never leaves.
    virtual const std::vector<Vec2>& moveBorders() const = 0;

    /// Remembered for the camera's tasks: where the last move to a view aimed, and the zoom that the borders refused.
    virtual std::optional<Vec3> targetIsoPosition() const = 0;
    virtual void setTargetIsoPosition(std::optional<Vec3> position) = 0;
    virtual float targetZoom() const = 0;
    virtual void setTargetZoom(float zoom) = 0;
    /// While a view that framed a choice of the story holds, the zoom that the story had before it: the story's next
    /// move goes back to it unless that asks for a zoom of its own, as a move from the story's own view would.
    virtual std::optional<float> zoomBeforeFraming() const = 0;
    virtual void setZoomBeforeFraming(std::optional<float> zoom) = 0;
    virtual const std::optional<DialogFramingHold>& dialogFramingHold() const = 0;
    virtual void setDialogFramingHold(std::optional<DialogFramingHold> hold) = 0;

    /// The ratios are the shares of the screen that are left out at each side.
    virtual bool IsViewInScreenRect(const IIsoView& view, float widthRatio, float heightRatio) const = 0;
    /// Where the camera must stand instead, if its view would cross a border.
    virtual std::optional<Vec3> CheckIntersectionWithMapBorders(const Vec3& toPosition, float toZoom) const = 0;
    /// The zoom, raised as far as it takes to keep the view inside the borders.
    virtual float ZoomInsideMapBordersByTarget(const Vec3& toPosition, float toZoom) const = 0;

    /// Whether a conversation is on, which draws the room as `kWidestLocationAspect` tells.
    virtual void HoldConversationPicture(bool isHeld) { static_cast<void>(isHeld); }

    virtual void SetupFreeMovement(IEngineTimeManager& timeManager) = 0;
    virtual void ToggleFreeMovement(bool enable) = 0;
    virtual void FreeMovementDrag(const Vec3& prevScreenPosition, const Vec3& newScreenPosition) = 0;
    virtual void FreeMovementZoom(float relativeDelta) = 0;
};

}  // namespace calverin

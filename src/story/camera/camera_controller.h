// Where the game moves, zooms and shakes the location's camera, and decides whether the player may.
#pragma once

#include "base/math.h"
#include "core/feature/controller.h"
#include "core/holder.h"

namespace calverin {

class IIsoView;

struct CameraErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.Camera";
    enum { UNKNOWN, SCENE_VIEW_NOT_FOUND, CAMERA_COMPONENT_NOT_FOUND, POINT_NOT_FOUND, CAMERA_ZOOM_FAILED };
};

/// Its questions throw `InvalidOperationException` while no location is loaded. A zoom of 0 keeps the current one.
class ICameraController : public virtual IController {
public:
    virtual bool isDefaultZoom() const = 0;
    /// The iso point nearest to `coords` at which the view stays inside the borders.
    virtual Vec2 GetMoveCoords(Vec2 coords, float zoom) const = 0;
    /// The ratios are the shares of the screen that are left out at each side.
    virtual bool IsViewInScreenRect(const IIsoView& view, float widthRatio, float heightRatio) const = 0;

    /// The player may pan and pinch once every owner has enabled it as often as it disabled it.
    virtual void ToggleFreeMovement(const HoldKey& lockOwner, bool enable) = 0;

    /// With a negative `zoomTimeSeconds` the zoom takes as long as the move.
    virtual Ref<ITask> CreateCameraMoveToView(std::string entityName, float timeSeconds, float zoom = 0,
                                              float zoomTimeSeconds = -1, bool zoomWithEasing = false) = 0;
    virtual Ref<ITask> CreateCameraMoveToViewBySpeed(std::string entityName, float speedMultiply, float zoom,
                                                     bool zoomWithEasing) = 0;
    /// To an iso point.
    virtual Ref<ITask> CreateCameraMove(const Vec3& position, float timeSeconds) = 0;
    /// `targetPosition` is the world point at which the camera will stand, if that is not where it is.
    virtual Ref<ITask> CreateCameraZoom(float zoom, float timeSeconds, bool useEasing = false,
                                        std::optional<Vec3> targetPosition = {}) = 0;
    /// Ends on the named view, or without a name where it began.
    virtual Ref<ITask> CreateShakeCamera(float timeShake, float strength, int vibrato, bool fadeOut, bool relative,
                                         std::string targetEntityName = {}) = 0;
};

}  // namespace calverin

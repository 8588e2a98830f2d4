// The player's panning and pinching: a fling coasts on, and the size and the place spring back into their limits.
#pragma once

#include <deque>

#include "story/camera/camera_borders.h"

namespace calverin {

class IEngineTimeManager;
class ILocationCamera;

/// Gestures only record what they ask for. The update applies it, so each frame ends inside the borders. The band along
/// the borders and the limits of the size hold only the player's own view: a view that the story left the camera at,
/// before free movement began or since the last update, stands as it is until a gesture moves it.
class FreeCameraMovement {
public:
    FreeCameraMovement(IEngineTimeManager& timeManager, ILocationCamera& camera);

    void MovementDrag(const Vec3& prevScreenPosition, const Vec3& newScreenPosition);
    /// The ratio of the fingers' new distance to their old.
    void MovementZoom(float relativeDelta);
    void MovementUpdate();

private:
    struct VelocitySample {
        Vec2 velocity;
        float time;
    };

    float SizeSpring(float size, float deltaTime) const;
    Vec2 SecondaryBordersPull(Vec2 target, float size, float deltaTime) const;
    Vec2 Coast(float deltaTime);
    void Apply(Vec2 start, Vec2 target, float size);
    void TakeStorysView();

    IEngineTimeManager& _timeManager;
    ILocationCamera& _camera;
    VisibleArea _visibleArea;
    /// Both are empty in a frame without that gesture.
    std::optional<Vec2> _requestedMove;
    std::optional<float> _requestedSizeChange;
    std::deque<VelocitySample> _velocityQueue;
    Vec2 _inertialVelocity{0};
    /// Where the last update left the camera, and at what size.
    std::optional<std::pair<Vec2, float>> _left;
    bool _isPlayersView = false;
};

}  // namespace calverin

// The behaviour on a location's camera.
#pragma once

#include "presentation/scene/camera/location_camera.h"
#include "story/camera/free_camera_movement.h"

namespace platform {
class IsoWorld;
}

namespace calverin {

/// Fields: camera, defaultSize, moveBorders, minSize, maxSize, secondaryBordersSize; isoWorld, by default the scene's;
/// isFree (true), without which the player can never move it.
class LocationCameraBehaviour final : public CameraBehaviour, public ILocationCamera {
public:
    static constexpr float FREE_MOVEMENT_DEFAULT_MIN_SIZE = 3.6f;
    static constexpr float FREE_MOVEMENT_DEFAULT_MAX_SIZE = 7.2f;
    static constexpr float SECONDARY_BORDERS_ADDED_SIZE = 0.75f;

    static void DescribeFields(FieldList& fields);

    float zoom() const override { return GetCamera() ? defaultSize() / orthographicSize() : 0; }
    void setZoom(float zoom) override;
    Vec3 position() const override { return object().position(); }
    void setPosition(const Vec3& position) override { object().setPosition(position); }
    Vec3 isoPosition() const override;
    void setIsoPosition(const Vec3& position) override;

    /// The template's, until the sizes are first fitted to the screen's shape: see `freeMaxSize`.
    float defaultSize() const override { return _fit ? _fit->defaultSize : _defaultSize; }
    /// On a screen narrower than 16:9 the sizes grow by `NarrowScale`, so that it sees the width that a 16:9 one sees,
    /// or, on one taller than 4:3, the height that a 4:3 one sees.
    /// On one wider than the widest conversation picture the closest view comes in by `BeyondWidestScale`, as the
    /// largest does there, so that the player can still come as much closer; it never stands above the largest.
    float freeMinSize() const override;
    float freeMaxSize() override;
    // The band grows and shrinks with the sizes, so that beside the view it is as wide on every screen as on a 16:9
    // one: a wider screen, let go by a border, comes to rest seeing as far to that side.
    float freeSecondaryBordersSize() const override { return _secondaryBordersSize * NarrowScale() * WideScale(); }
    const std::vector<Vec2>& moveBorders() const override { return _moveBorders; }

    std::optional<Vec3> targetIsoPosition() const override { return _targetIsoPosition; }
    void setTargetIsoPosition(std::optional<Vec3> position) override { _targetIsoPosition = position; }
    float targetZoom() const override { return _targetZoom; }
    void setTargetZoom(float zoom) override { _targetZoom = zoom; }
    std::optional<float> zoomBeforeFraming() const override { return _zoomBeforeFraming; }
    void setZoomBeforeFraming(std::optional<float> zoom) override { _zoomBeforeFraming = zoom; }
    const std::optional<DialogFramingHold>& dialogFramingHold() const override { return _dialogFramingHold; }
    void setDialogFramingHold(std::optional<DialogFramingHold> hold) override { _dialogFramingHold = hold; }

    bool IsViewInScreenRect(const IIsoView& view, float widthRatio, float heightRatio) const override;
    std::optional<Vec3> CheckIntersectionWithMapBorders(const Vec3& toPosition, float toZoom) const override;
    float ZoomInsideMapBordersByTarget(const Vec3& toPosition, float toZoom) const override;

    void SetupFreeMovement(IEngineTimeManager& timeManager) override;
    void ToggleFreeMovement(bool enable) override;
    void FreeMovementDrag(const Vec3& prevScreenPosition, const Vec3& newScreenPosition) override;
    void FreeMovementZoom(float relativeDelta) override;
    void HoldConversationPicture(bool isHeld) override;

private:
    void OnAwake() override;
    void OnLateUpdate() override;
    void OnScreenChanged() override;
    /// Fits the sizes to the screen's shape, keeping the zoom, and the framing that a conversation holds with it.
    void FitToScreen();
    Vec2 HalfExtentsAt(float zoom) const;
    /// `LocationCameraHelper::NarrowScale` at the camera's aspect.
    float NarrowScale() const;
    /// How much shorter than a 16:9 screen of its width this one is; 1 for a 16:9 screen or a narrower one.
    float WideScale() const;
    /// The same against the widest conversation picture; 1 for a screen of that shape or a narrower one.
    float BeyondWidestScale() const;
    /// How much shorter than a screen of its width and the shape `widest` this one is; 1 for one no wider.
    float ShortnessPast(float widest) const;
    /// The largest size at the screen's shape, which `freeMaxSize` keeps once fitted.
    float LargestSize() const;
    void UpdateFreeMovement();
    void DoManagedDispose() override;

    float _defaultSize = 0;
    std::vector<Vec2> _moveBorders;
    float _minSize = 0;
    float _maxSize = 0;
    float _secondaryBordersSize = SECONDARY_BORDERS_ADDED_SIZE;
    Weak<IsoWorld> _isoWorld;
    bool _isFree = true;

    /// The iso position that was set last, which holds for as long as the camera is where that put it.
    Vec3 _isoPosition{0};
    std::optional<Vec3> _lastPosition;
    std::optional<Vec3> _targetIsoPosition;
    float _targetZoom = 0;
    std::optional<float> _zoomBeforeFraming;
    std::optional<DialogFramingHold> _dialogFramingHold;
    /// The sizes as fitted to the shape of the screen, from the template's; none until first asked for.
    struct ShapeFit {
        float defaultSize = 0;
        float maxSize = 0;
    };
    std::optional<ShapeFit> _fit;

    IEngineTimeManager* _timeManager = nullptr;
    bool _isFreeMovementToggled = true;
    std::optional<FreeCameraMovement> _freeMovement;
};

}  // namespace calverin

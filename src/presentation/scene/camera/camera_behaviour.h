// The game's view of an engine camera: the user interface's, the board's, or the base of a location's.
#pragma once

#include "platform/render/camera.h"
#include "presentation/views/view.h"

namespace calverin {

/// The names of the cameras' scene objects.
namespace CameraName {
inline constexpr char CAMERA[] = "Camera";
inline constexpr char UI[] = "UICamera";
}  // namespace CameraName

/// Without an engine camera every answer is zero.
class ICamera : public virtual Object {
public:
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;
    virtual float orthographicSize() const = 0;
    /// Throws without an engine camera.
    virtual void setOrthographicSize(float size) = 0;
    virtual float aspect() const = 0;
    virtual Ref<Camera> GetCamera() const = 0;

    virtual Vec3 ScreenToWorldPoint(const Vec3& position) const = 0;
    virtual Vec3 ViewportToWorldPoint(const Vec3& position) const = 0;
    virtual Vec3 ViewportToScreenPoint(const Vec3& position) const = 0;
    virtual Ray ScreenPointToRay(const Vec3& point) const = 0;
    virtual Vec3 WorldToScreenPoint(const Vec3& position) const = 0;
};

class ICameraDisplay : public virtual ICamera, public virtual IDisplayBehaviour {};

/// Marks the board's camera.
class IGameCamera : public virtual ICameraDisplay {};

/// Field: camera.
class CameraBehaviour : public DisposableEntityBehaviour, public virtual IGameCamera {
public:
    static void DescribeFields(FieldList& fields);

    int pixelWidth() const final { return _camera ? _camera->pixelWidth() : 0; }
    int pixelHeight() const final { return _camera ? _camera->pixelHeight() : 0; }
    float orthographicSize() const final { return _camera ? _camera->orthographicSize() : 0; }
    void setOrthographicSize(float size) final;
    float aspect() const final { return _camera ? _camera->aspect() : 0; }
    Ref<Camera> GetCamera() const final { return _camera; }

    Vec3 ScreenToWorldPoint(const Vec3& position) const final;
    Vec3 ViewportToWorldPoint(const Vec3& position) const final;
    Vec3 ViewportToScreenPoint(const Vec3& position) const final;
    Ray ScreenPointToRay(const Vec3& point) const final;
    Vec3 WorldToScreenPoint(const Vec3& position) const final;

    bool isSelfActive() const final { return object().isActiveSelf(); }
    bool isActiveInHierarchy() const final { return object().isActiveInHierarchy(); }
    void SetActive(bool value) final { object().SetActive(value); }

protected:
    void DoManagedDispose() override { _camera = nullptr; }

private:
    Ref<Camera> _camera;
};

/// Keeps the camera on its object seeing at least the width of a 16:9 view of the height that its template gives, so a
/// narrower screen sees all of that width and more height, as the user interface does. Cameras that show one another's
/// objects, such as the board's and the user interface's, must all have one.
class CameraWidthFitter final : public EntityBehaviour {
public:
    static constexpr float kReferenceAspect = 16.0f / 9;

    /// The orthographic size that it gives a camera of this aspect whose template size is `size`.
    static float FittedSize(float size, float aspect);

private:
    void OnAwake() override;
    void OnScreenChanged() override { Fit(); }
    void Fit() const;

    Ref<Camera> _camera;
    float _size = 0;
};

namespace CameraExtension {
/// The part of the world that the camera sees.
Rect GetWorldBounds(const ICameraDisplay& camera);
}  // namespace CameraExtension

}  // namespace calverin

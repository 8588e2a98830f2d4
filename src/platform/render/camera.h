// Orthographic cameras. Screen points are pixels and viewport points are fractions, both from the bottom left.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/geometry.h"
#include "platform/render/texture.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/pointer_event.h"

namespace platform {

class DrawList;
class DrawOrder;

/// With `Nothing`, a camera draws over those before it.
NAMED_ENUM(CameraClear, Nothing, SolidColor);

struct Ray {
    Vec3 origin{};
    Vec3 direction{};
};

/// One bit for each object layer. A template lists their names or numbers: ["Default", "UI"].
struct LayerMask {
    std::uint32_t bits = ~0U;
};

/// Looks along +z from its object's position; the object's rotation and scale do not count. It draws whatever is on
/// its layers, at any z. Enabled cameras draw to the screen in the order of their depth, and give
/// pointer events to the colliders that they see. One given a widest aspect draws to no wider a part of a screen than
/// that, in its middle, between black side bars; its pixels, viewport and pointer events are those of that part.
class Camera final : public Behaviour, public IViewpoint {
public:
    static void DescribeFields(FieldList& fields);

    /// The enabled cameras, from the first drawn to the last.
    static std::vector<Ref<Camera>> All();

    /// Half the visible height in world units.
    float orthographicSize() const { return _orthographicSize; }
    void setOrthographicSize(float size) { _orthographicSize = size; }
    float depth() const { return _depth; }
    void setDepth(float depth) { _depth = depth; }
    /// One bit for each object layer that it draws.
    std::uint32_t cullingMask() const { return _cullingMask.bits; }
    void setCullingMask(std::uint32_t mask) { _cullingMask.bits = mask; }
    bool SeesLayer(int layer) const override { return (cullingMask() >> layer & 1) != 0; }
    CameraClear clear() const { return _clear; }
    void setClear(CameraClear clear) { _clear = clear; }
    const Color& backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(const Color& color) { _backgroundColor = color; }
    /// Width over height; 0 for none.
    float widestAspect() const { return _widestAspect; }
    void setWidestAspect(float aspect) { _widestAspect = aspect; }
    /// Takes all of the settings above, and the position.
    void CopyFrom(const Camera& other);

    /// While it has a target, the camera takes its size from it and leaves the screen alone.
    const Ref<RenderTexture>& targetTexture() const { return _targetTexture; }
    void setTargetTexture(Ref<RenderTexture> target) { _targetTexture = std::move(target); }
    /// Renders into the target now, enabled or not. Throws InvalidOperationException without a target.
    void Render();
    /// Submits what it sees.
    void Draw(const DrawOrder& order, DrawList& list) const;

    /// A picture in front of all that the camera draws, as large as fits inside the view: a playing video.
    const Ref<Texture>& nearPlaneTexture() const { return _nearPlaneTexture; }
    void setNearPlaneTexture(Ref<Texture> texture) { _nearPlaneTexture = std::move(texture); }

    /// The part of the screen, or of the target, that it draws to, in whole pixels from the bottom left.
    Rect pixelRect() const;
    PixelSize pixelSize() const;
    int pixelWidth() const { return pixelSize().width; }
    int pixelHeight() const { return pixelSize().height; }
    float aspect() const;
    /// The part of the world that it sees.
    Rect worldRect() const;
    Affine worldToPixels() const;

    /// The z of a screen or viewport point is its distance in front of the camera.
    Vec3 WorldToScreenPoint(const Vec3& point) const;
    Vec3 WorldToViewportPoint(const Vec3& point) const;
    Vec3 ScreenToWorldPoint(const Vec3& point) const;
    Vec3 ScreenToViewportPoint(const Vec3& point) const;
    Vec3 ViewportToWorldPoint(const Vec3& point) const;
    Vec3 ViewportToScreenPoint(const Vec3& point) const;
    Ray ScreenPointToRay(Vec2 point) const;
    Vec3 WorldPointAt(Vec2 screenPosition) const override;
    bool SeesScreenPoint(Vec2 screenPosition) const override;

private:
    void OnEnable() override;
    void OnDisable() override;

    float _orthographicSize = 5;
    float _depth = 0;
    LayerMask _cullingMask;
    CameraClear _clear = CameraClear::SolidColor;
    Color _backgroundColor = Color::Black();
    float _widestAspect = 0;
    Ref<RenderTexture> _targetTexture;
    Ref<Texture> _nearPlaneTexture;
};

}  // namespace platform

// A fill with rounded holes, through which parts of the screen are pointed out and can be touched.
#pragma once

#include <vector>

#include "ui/framework/covers/covers.h"
#include "ui/framework/covers/fill_cover_holes.h"

namespace calverin {

/// While enabled it catches every touch but those in a hole that does not block them. Holes stay until `Clear`.
class FillCover final : public SolidFill, public IRaycastFilter {
public:
    static constexpr float kRadiusDefault = 16;
    static constexpr std::size_t kMaxHolesCount = 20;

    /// Also draws the holes that were cut before it.
    void Setup(Ref<Camera> uiCamera);

    /// `value` is in world space, and the radius in canvas units: the default when negative.
    void AddHole(const Rect& value, bool blocksRaycasts, float cornerRadius);
    void AddHole(const Rect& value, float cornerRadius = -1) { AddHole(value, false, cornerRadius); }
    void Clear();
    const std::vector<FillCoverHole>& holes() const { return _holes; }

    /// On any hole, blocking or not.
    bool IsPointerOnHole(Vec2 screenPoint) const;
    /// Whether it would catch a touch at this world position; false before `Setup`.
    bool CheckBlockPosition(const Vec3& worldPosition);
    bool IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) override;

private:
    void DoManagedDispose() override { _uiCamera = nullptr; }
    void RebuildMaterial();

    std::vector<FillCoverHole> _holes;
    Weak<Camera> _uiCamera;
};

}  // namespace calverin

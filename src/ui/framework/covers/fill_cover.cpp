/*
 * Cuts holes into a cover and keeps drawing and touch in step with them. Each hole is stored
 * twice: in the cover's own space for touch tests, and in screen pixels for the shader. Cutting or
 * clearing holes rebuilds the material from the whole list, whereas touch tests read the list
 * directly. A hole cut before there is a camera has an empty screen rectangle, which marks it as
 * waiting for `Setup`.
 */
#include "ui/framework/covers/fill_cover.h"

#include "base/format.h"
#include "core/log.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas/canvas.h"

namespace calverin {

namespace {

// Only two opposite corners are projected, so the result fits a rectangle whose sides run parallel
// to the screen's.
Rect ScreenRectOf(const Camera& camera, const Vec3& worldMin, const Vec3& worldMax) {
    return Rect::FromMinMax(camera.WorldToScreenPoint(worldMin), camera.WorldToScreenPoint(worldMax));
}

bool IsDrawable(const FillCoverHole& hole) {
    return hole.hole.width > 0 && hole.hole.height > 0;
}

}  // namespace

void FillCover::Setup(Ref<Camera> uiCamera) {
    _uiCamera = uiCamera;
    // Also true when there are no holes. Holes that already have a screen rectangle keep it, even
    // when the camera is a new one.
    if (!uiCamera || std::all_of(_holes.begin(), _holes.end(), IsDrawable)) {
        return;
    }
    for (FillCoverHole& hole : _holes) {
        if (!IsDrawable(hole)) {
            // The world rectangle was not kept, so it is worked out again from the local one with
            // the cover's present transform.
            const Vec3 min = object().TransformPoint(Vec3(hole.rect.min(), 0));
            const Vec3 max = object().TransformPoint(Vec3(hole.rect.max(), 0));
            hole.hole = ScreenRectOf(*uiCamera, min, max);
        }
    }
    RebuildMaterial();
}

// Without a camera there is no telling where a hole lies on the screen. It still lets touches through, and is drawn
// once the cover is set up.
void FillCover::AddHole(const Rect& value, bool blocksRaycasts, float cornerRadius) {
    const Vec3 min(value.min(), 0);
    const Vec3 max(value.max(), 0);
    const Ref<Camera> camera = _uiCamera.Lock();
    if (!camera) {
        ULog::Error(ToString() + ": a hole is cut before the UI camera is set up, and is not drawn until it is.");
    }
    const Rect onScreen = camera ? ScreenRectOf(*camera, min, max) : Rect{};
    const Rect local = Rect::FromMinMax(object().InverseTransformPoint(min), object().InverseTransformPoint(max));
    const Ref<Canvas> surface = canvas();
    // Canvas units become pixels: the default of 16 at a scale factor of 2 gives 32. A radius of 0
    // is not replaced, and gives square corners.
    const float radius = (cornerRadius < 0 ? kRadiusDefault : cornerRadius) * (surface ? surface->scaleFactor() : 1);

    // Throws on a rectangle without an area, before the material is touched.
    _holes.emplace_back(local, blocksRaycasts, radius, onScreen);
    // The surplus hole stays in the list and still counts in touch tests; it is only left out of
    // the drawing.
    if (_holes.size() > kMaxHolesCount) {
        ULog::Error(Concat("Unsupported holes count: ", _holes.size(), ", maximum allowed: ", kMaxHolesCount));
    }
    RebuildMaterial();
}

void FillCover::Clear() {
    _holes.clear();
    RebuildMaterial();
}

bool FillCover::IsPointerOnHole(Vec2 screenPoint) const {
    const Vec2 point = ScreenToLocal(rectTransform(), screenPoint, _uiCamera.get());
    return std::any_of(_holes.begin(), _holes.end(),
                       [&](const FillCoverHole& hole) { return hole.rect.Contains(point); });
}

bool FillCover::CheckBlockPosition(const Vec3& worldPosition) {
    return _uiCamera && IsRaycastLocationValid(_uiCamera->WorldToScreenPoint(worldPosition), _uiCamera.get());
}

bool FillCover::IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) {
    const Vec2 point = ScreenToLocal(rectTransform(), screenPoint, eventCamera);
    // True means that the cover catches the touch. Where a blocking and a non-blocking hole
    // overlap, the touch goes through.
    return std::none_of(_holes.begin(), _holes.end(),
                        [&](const FillCoverHole& hole) { return !hole.isBlockRaycasts && hole.rect.Contains(point); });
}

void FillCover::RebuildMaterial() {
    static const Shader& shader = Shader::Find("Calverin/UI/SpriteWithHoles");
    std::vector<FillCoverHole> drawn;
    std::copy_if(_holes.begin(), _holes.end(), std::back_inserter(drawn), IsDrawable);
    const FillCoverMaterialData data = GenerateMaterialData(drawn, kMaxHolesCount);
    const Ref<Material> withHoles = Make<Material>(shader);
    withHoles->SetVectorArray("_Holes", data.holes);
    withHoles->SetVectorArray("_Corners", data.corners);
    withHoles->SetVectorArray("_InverseAndRadius", data.inverseAndRadius);
    // The arrays are always `kMaxHolesCount` long, so the count tells which entries are filled.
    withHoles->SetInt("_HolesCount", static_cast<int>(data.count));
    setMaterial(withHoles);
}

}  // namespace calverin

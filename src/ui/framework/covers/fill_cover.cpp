#include "ui/framework/covers/fill_cover.h"

#include "base/format.h"
#include "core/log.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas/canvas.h"

namespace calverin {

void FillCover::Setup(Ref<Camera> uiCamera) {
    _uiCamera = uiCamera;
}

void FillCover::AddHole(const Rect& value, bool blocksRaycasts, float cornerRadius) {
    const Vec3 min(value.min(), 0);
    const Vec3 max(value.max(), 0);
    const Rect onScreen = Rect::FromMinMax(_uiCamera->WorldToScreenPoint(min), _uiCamera->WorldToScreenPoint(max));
    const Rect local = Rect::FromMinMax(object().InverseTransformPoint(min), object().InverseTransformPoint(max));
    const Ref<Canvas> surface = canvas();
    const float radius = (cornerRadius < 0 ? kRadiusDefault : cornerRadius) * (surface ? surface->scaleFactor() : 1);

    _holes.emplace_back(local, blocksRaycasts, radius, onScreen);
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
    return std::none_of(_holes.begin(), _holes.end(),
                        [&](const FillCoverHole& hole) { return !hole.isBlockRaycasts && hole.rect.Contains(point); });
}

void FillCover::RebuildMaterial() {
    static const Shader& shader = Shader::Find("Calverin/UI/SpriteWithHoles");
    const FillCoverMaterialData data = GenerateMaterialData(_holes, kMaxHolesCount);
    const Ref<Material> withHoles = Make<Material>(shader);
    withHoles->SetVectorArray("_Holes", data.holes);
    withHoles->SetVectorArray("_Corners", data.corners);
    withHoles->SetVectorArray("_InverseAndRadius", data.inverseAndRadius);
    withHoles->SetInt("_HolesCount", static_cast<int>(data.count));
    setMaterial(withHoles);
}

}  // namespace calverin

/*
 * Finds where a rendered object of the location appears to the UI's camera, by taking its world
 * bounds through screen space into that camera's world and then widening them by padding given in
 * UI pixels. Both cameras are looked up anew at each call, so a change of scene leaves nothing
 * stale here.
 */
#include "tutorial/steps/location_target.h"

#include "platform/host/engine.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"
#include "presentation/scene/camera/location_camera.h"

namespace calverin {
namespace {

constexpr float kHalfReferenceHeight = 540;

}  // namespace

void TutorialTargetMeshRenderer::DescribeFields(FieldList& fields) {
    fields.Add("meshRenderer", &TutorialTargetMeshRenderer::_meshRenderer).Required();
    fields.Add("boundsPadding", &TutorialTargetMeshRenderer::_boundsPadding);
    fields.Add("cornerRadius", &TutorialTargetMeshRenderer::_cornerRadius);
    fields.Add("paddingOffset", &TutorialTargetMeshRenderer::_paddingOffset);
}

Rect TutorialTargetMeshRenderer::GetBounds() const {
    const Scene& scene = Engine::Current().scene();
    const Ref<ILocationCamera> location = scene.FindComponent<ILocationCamera>();
    const Ref<SceneObject> ui = scene.Find("UICamera");
    const Ref<Camera> locationCamera = location ? location->GetCamera() : nullptr;
    const Ref<Camera> uiCamera = ui ? ui->GetComponent<Camera>() : nullptr;
    if (!locationCamera || !uiCamera) {
        return {};
    }
    // Only two opposite corners go through this, both taken at depth 0.
    const auto project = [&](Vec2 point) {
        return Vec2(uiCamera->ScreenToWorldPoint(locationCamera->WorldToScreenPoint(Vec3(point, 0))));
    };
    // An orthographic size is half the height of the view, hence the half height here: at a size
    // of 5.4, one pixel is 0.01 world units.
    const float pixel = uiCamera->orthographicSize() / kHalfReferenceHeight;
    // With a padding of 10 and an offset of (-5, 0, 5, 0), the shifts are (-15, -10) and (15, 10).
    const Vec2 minShift = Vec2(_paddingOffset.x, _paddingOffset.y) - _boundsPadding;
    const Vec2 maxShift = Vec2(_paddingOffset.z, _paddingOffset.w) + _boundsPadding;
    const Rect bounds = _meshRenderer->bounds();
    return Rect::FromMinMax(project(bounds.min()) + minShift * pixel, project(bounds.max()) + maxShift * pixel);
}

}  // namespace calverin

#include "story/location/life/speech_cloud_position_limiter.h"

#include "platform/scene/fields.h"
#include "presentation/scene/camera/camera_behaviour.h"

namespace calverin {

void UISpeechCloudPositionLimiter::DescribeFields(FieldList& fields) {
    fields.Add("rects", &UISpeechCloudPositionLimiter::_rects);
    fields.Add("cameraOffset", &UISpeechCloudPositionLimiter::_cameraOffset);
}

const std::vector<Rect>& UISpeechCloudPositionLimiter::GetLimitingRects(const ICamera& locationCamera, Vec3& cameraMin,
                                                                        Vec3& cameraMax) {
    const Ref<Camera> uiCamera = _uiCamera.Lock();
    if (!uiCamera) {
        throw InvalidOperationException(ToString() + " Setup is required!");
    }
    const auto toLocation = [&](const SceneObject& space, Vec2 point) {
        return Vec2(locationCamera.ScreenToWorldPoint(uiCamera->WorldToScreenPoint(space.TransformPoint({point, 0}))));
    };
    const auto corner = [&](const Vec3& viewportPoint, Vec2 inset) {
        const Vec2 shift = toLocation(object(), inset) - toLocation(object(), Vec2(0));
        return locationCamera.ScreenToWorldPoint(uiCamera->ViewportToScreenPoint(viewportPoint)) + Vec3(shift, 0);
    };
    cameraMin = corner(Vec3(0), Vec2(_cameraOffset.left, _cameraOffset.bottom));
    cameraMax = corner(Vec3(1), Vec2(-_cameraOffset.right, -_cameraOffset.top));

    _list.clear();
    for (const Weak<RectTransform>& area : _rects) {
        const Rect rect = area->rect();
        _list.push_back(
            Rect::FromMinMax(toLocation(area->object(), rect.min()), toLocation(area->object(), rect.max())));
    }
    return _list;
}

}  // namespace calverin

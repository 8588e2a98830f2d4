// The part of the HUD that tells speech clouds where they may stand.
#pragma once

#include "platform/ui/layout/layout_group.h"
#include "ui/framework/components/ui_component.h"
#include "ui/framework/views/hud_views.h"

namespace calverin {

/// Fields: rects, the areas that clouds keep free; cameraOffset, their margins at the screen's edges in its own units.
class UISpeechCloudPositionLimiter final : public UIComponent, public IUISpeechCloudPositionLimiter {
public:
    static void DescribeFields(FieldList& fields);

    void Setup(Ref<Camera> uiCamera) override { _uiCamera = Require(std::move(uiCamera), "uiCamera"); }
    const std::vector<Rect>& GetLimitingRects(const ICamera& locationCamera, Vec3& cameraMin, Vec3& cameraMax) override;

private:
    std::vector<Weak<RectTransform>> _rects;
    RectOffset _cameraOffset;
    Weak<Camera> _uiCamera;
    std::vector<Rect> _list;
};

}  // namespace calverin

// The properties through which animations move, turn, size and fade an element of the UI.
#pragma once

#include "ui/framework/components/ui_component.h"

namespace calverin {

/// Fields: canvasGroup, without which every use of the alpha is an error line.
class UITransformComponent : public UIComponent, public virtual IAlphaObject, public virtual IScaleObject {
public:
    static void DescribeFields(FieldList& fields);

    /// The anchored position, unlike that of other components.
    Vec3 position() const override { return {anchoredPosition(), 0}; }
    void setPosition(const Vec3& value) override { setAnchoredPosition(value); }
    Vec3 worldPosition() const { return object().position(); }
    void setWorldPosition(const Vec3& value) { object().setPosition(value); }
    Vec3 PointToWorldSpace(const Vec3& point) const { return object().TransformPoint(point); }

    /// Degrees about z.
    float rotationAngle() const { return object().eulerAngles().z; }
    void setRotationAngle(float degrees);
    Vec3 scale() const override { return object().localScale(); }
    void setScale(const Vec3& value) override { object().setLocalScale(value); }
    Vec3 size() const { return {sizeDelta(), 0}; }
    void setSize(const Vec3& value) { setSizeDelta(value); }

    float alpha() const override;
    void setAlpha(float value) override;

private:
    bool CheckCanvasGroup() const;

    Ref<CanvasGroup> _canvasGroup;
    float _alpha = 0;
};

}  // namespace calverin

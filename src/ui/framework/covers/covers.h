// What dims, hides or shields the things beneath it.
#pragma once

#include "ui/framework/controls/clickable_area.h"
#include "ui/framework/covers/cover_mode.h"

namespace calverin {

class ICollider2D;
class UIPopup;
class UITransformComponent;

/// A rectangle of one colour.
class SolidFill : public UIControl<Graphic>, public virtual IAlphaObject {
public:
    float alpha() const override { return color().a; }
    void setAlpha(float value) override { setColor(color().WithAlpha(value)); }
};

/// The dark behind windows. Its mode decides how much of the HUD it lies over.
/// Fields: subAnchor (its parent when `Partial`), topAnchor (when `Show` or `Cover`), transformComponent.
class UICover final : public UIComponent {
public:
    static void DescribeFields(FieldList& fields);

    /// Refused when it has an anchor already.
    void SetupAnchors(const Ref<SceneObject>& subAnchor, const Ref<SceneObject>& topAnchor);

    CoverMode mode() const { return _mode; }
    void setMode(CoverMode mode);
    /// What its fades work on; may be empty.
    const Ref<UITransformComponent>& transformComponent() const { return _transformComponent; }

    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

private:
    void DoManagedDispose() override;
    SceneObject* AnchorFor(CoverMode mode) const;

    Weak<SceneObject> _subAnchor;
    Weak<SceneObject> _topAnchor;
    CoverMode _mode = CoverMode::None;
    Ref<UITransformComponent> _transformComponent;
};

/// Lies behind a playing video.
class VideoCover final : public UIComponent {
public:
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
};

/// Catches every touch but those whose first collider is its target.
class UIRaycastInterceptingArea final : public ClickableArea, public IRaycastFilter {
public:
    Ref<ICollider2D> targetCollider() const { return _targetCollider.Lock(); }
    void setTargetCollider(const Ref<ICollider2D>& target) { _targetCollider = target; }

    bool IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) override;

private:
    Weak<ICollider2D> _targetCollider;
};

/// Fields: tutorialPopup.
class UITutorialPopupLayer final : public UIComponent {
public:
    static void DescribeFields(FieldList& fields);

    const Ref<UIPopup>& tutorialPopup() const { return _tutorialPopup; }

private:
    void DoManagedDispose() override;

    Ref<UIPopup> _tutorialPopup;
};

}  // namespace calverin

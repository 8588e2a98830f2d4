// The game's button, its variants in look, and the behaviour that greys its lettering.
#pragma once

#include <optional>
#include <vector>

#include "core/trigger.h"
#include "platform/ui/controls/button.h"
#include "ui/framework/components/highlight_target.h"
#include "ui/framework/components/ui_sounds.h"
#include "ui/framework/labels/ui_text.h"

namespace calverin {

/// A trigger that clicks audibly. Fields, after those of Selectable: labelDisplay, and for the tutorial's highlight
/// boundsPadding, cornersRadius and offset (in pixels of a screen 1080 high).
class UIButton : public UIControl<Button>, public TriggerSource, public virtual ITutorialTargetObject {
public:
    using InteractabilityCallback = Delegate<void(bool interactable)>;

    static void DescribeFields(FieldList& fields);

    const std::string& label() const { return _label.text(); }
    void setLabel(std::string text) { _label.SetText(std::move(text), *this); }
    const Ref<UIRichText>& labelDisplay() const { return _label.display; }
    void setLabelDisplay(Ref<UIRichText> display) { _label.SetDisplay(std::move(display), *this); }

    /// False lets the pointer through, and leaves the button's look as it is.
    bool blockRaycasts() const;
    void setBlockRaycasts(bool value);

    /// A change is reported while the button is enabled, or else when it next is.
    void AddInteractabilityChangeCallback(InteractabilityCallback callback);
    void RemoveInteractabilityChangeCallback(const InteractabilityCallback& callback);

    Rect GetBounds() const override;
    float cornersRadius() const override { return _cornersRadius; }

    std::string ToString() const override { return "UIButton{name=" + name() + "}"; }

protected:
    virtual void OnClick();
    virtual void InteractabilityDidChange(bool /*interactable*/) {}

    void OnAwake() override;
    void DoStateTransition(SelectionState state, bool instant) override;
    void DoManagedDispose() override;
    void ReportInteractability();

private:
    Ref<Camera> uiCamera() const;

    InvocationList<bool> _interactabilityCallbacks;
    TextSlot _label;
    float _boundsPadding = 0;
    float _cornersRadius = -1;
    Vec2 _offset{};
    bool _wasInteractable = false;
    UISoundLookup _sounds;
    mutable Weak<Camera> _uiCamera;
};

/// Tints several graphics in place of its target. Fields: extraGraphics, alias.
class UIMultiButton final : public UIButton, public IViewAlias {
public:
    static void DescribeFields(FieldList& fields);

    const std::string& alias() const override { return _alias; }

private:
    void DoStateTransition(SelectionState state, bool instant) override;
    void Tint(SelectionState state, bool instant);

    std::vector<Ref<Graphic>> _extraGraphics;
    std::string _alias;
};

/// Always has the size of the sprite that it shows.
class UIAdaptiveSizeButton final : public UIButton {
private:
    void DoStateTransition(SelectionState state, bool instant) override;
};

/// Fields: button, target (a label), normalMaterial, disabledMaterial.
class UIButtonTextInteractabilityBehaviour final : public DisposableEntityBehaviour {
public:
    static void DescribeFields(FieldList& fields);

private:
    void OnEnable() override;
    void OnDisable() override;
    void DoManagedDispose() override { OnDisable(); }
    void Apply(bool interactable);

    Weak<UIButton> _button;
    Ref<Label> _target;
    std::optional<FontMaterial> _normalMaterial;
    std::optional<FontMaterial> _disabledMaterial;
};

}  // namespace calverin

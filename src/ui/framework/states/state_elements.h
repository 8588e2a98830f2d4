// The state elements that do more than show and hide their object.
#pragma once

#include <bit>

#include "platform/ui/layout/layout_group.h"
#include "ui/framework/components/ui_transform_component.h"
#include "ui/framework/fitters/ui_window_header.h"
#include "ui/framework/labels/ui_localization.h"
#include "ui/framework/labels/ui_text.h"
#include "ui/framework/states/state_behaviour.h"

namespace calverin {

/// Enables a behaviour in place of showing its object. Fields: component.
class ComponentEnabledStateElement final : public StateElement {
public:
    static void DescribeFields(FieldList& fields);

private:
    void StateDidChange(std::uint32_t flag) override;

    Weak<Behaviour> _component;
};

/// While its object is active, gives its target entry k of `arrayFields` in the state of bit k.
/// Fields: arrayFields, isChangeActive (true: it also shows and hides its object).
template <class TField>
class ComponentFieldStateElement : public StateElement {
public:
    static void DescribeFields(FieldList& fields) {
        StateElement::DescribeFields(fields);
        fields.Add("arrayFields", &ComponentFieldStateElement::_arrayFields);
        fields.Add("isChangeActive", &ComponentFieldStateElement::_isChangeActive);
    }

protected:
    virtual void SetFieldValue(const TField& value) = 0;

    void StateDidChange(std::uint32_t flag) override {
        if (_isChangeActive) {
            StateElement::StateDidChange(flag);
        }
        const auto bits = static_cast<std::size_t>(std::bit_width(flag));
        if (object().isActiveSelf() && bits > 0 && bits <= _arrayFields.size()) {
            SetFieldValue(_arrayFields[bits - 1]);
        }
    }

private:
    std::vector<TField> _arrayFields;
    bool _isChangeActive = true;
};

/// One that sets a value on another behaviour. Fields: target.
template <class TField, class Target>
class TargetStateElement : public ComponentFieldStateElement<TField> {
public:
    static void DescribeFields(FieldList& fields) {
        ComponentFieldStateElement<TField>::DescribeFields(fields);
        fields.Add("target", &TargetStateElement::_target).Required();
    }

protected:
    virtual void Apply(Target& target, const TField& value) = 0;

private:
    void SetFieldValue(const TField& value) final {
        if (const Ref<Target> target = _target.Lock()) {
            Apply(*target, value);
        }
    }

    Weak<Target> _target;
};

/// Fields: resize (to each sprite's own size).
class ImageFieldStateElement final : public TargetStateElement<Ref<Sprite>, UIImage> {
public:
    static void DescribeFields(FieldList& fields);

private:
    void Apply(UIImage& image, const Ref<Sprite>& sprite) override;

    bool _resize = false;
};

struct LayoutGroupStateData {
    static void DescribeFields(FieldList& fields);

    RectOffset padding;
    float spacing = 0;
};

class LayoutGroupStateElement final : public TargetStateElement<LayoutGroupStateData, LayoutGroup> {
    void Apply(LayoutGroup& group, const LayoutGroupStateData& data) override;
};

class UILocalizationFieldStateElement final : public TargetStateElement<std::string, UILocalizationText> {
    void Apply(UILocalizationText& text, const std::string& key) override;
};

class UISizeStateElement final : public TargetStateElement<Vec2, UITransformComponent> {
    void Apply(UITransformComponent& transform, const Vec2& size) override;
};

class UIRichTextColorStateElement final : public TargetStateElement<Color, UIRichText> {
    void Apply(UIRichText& label, const Color& color) override;
};

class WindowHeaderStateElement final : public TargetStateElement<UIWindowHeaderState, UIWindowHeader> {
    void Apply(UIWindowHeader& header, const UIWindowHeaderState& state) override { header.setCurrentState(state); }
};

/// Plays the skeleton on its object, without restarting what plays already. An empty name is the skeleton's only
/// animation. Fields: isLoop (true).
class PlayAnimationStateElement final : public ComponentFieldStateElement<std::string> {
public:
    static void DescribeFields(FieldList& fields);

private:
    void StateDidChange(std::uint32_t flag) override;
    void SetFieldValue(const std::string& animationName) override;
    void DoManagedDispose() override { Stop(); }
    void Stop();

    bool _isLoop = true;
};

}  // namespace calverin

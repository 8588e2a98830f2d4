/*
 * Turns a state's bit into an effect on a component, such as enabling it, giving it a value or
 * playing an animation. SetState leads to StateDidChange, where the field elements' base picks an
 * entry of arrayFields, and Apply or SetFieldValue puts that entry to use.
 */
#include "ui/framework/states/state_elements.h"

#include "support/log/log_util.h"
#include "ui/framework/components/ui_animated.h"

namespace calverin {

void ComponentEnabledStateElement::DescribeFields(FieldList& fields) {
    StateElement::DescribeFields(fields);
    fields.Add("component", &ComponentEnabledStateElement::_component);
}

// State 0 passes IsInState whatever the mask, so it enables the component. With mask 6, flag 4
// enables it and flag 1 disables it.
void ComponentEnabledStateElement::StateDidChange(std::uint32_t flag) {
    if (_component) {
        _component->setEnabled(IsInState(flag));
    }
}

void ImageFieldStateElement::DescribeFields(FieldList& fields) {
    TargetStateElement::DescribeFields(fields);
    fields.Add("resize", &ImageFieldStateElement::_resize);
}

void ImageFieldStateElement::Apply(UIImage& image, const Ref<Sprite>& sprite) {
    image.setSprite(sprite);
    // The sprite has to be in place first, since the native size is the sprite's.
    if (_resize) {
        image.SetNativeSize();
    }
}

void LayoutGroupStateData::DescribeFields(FieldList& fields) {
    fields.Add("padding", &LayoutGroupStateData::padding);
    fields.Add("spacing", &LayoutGroupStateData::spacing);
}

void LayoutGroupStateElement::Apply(LayoutGroup& group, const LayoutGroupStateData& data) {
    group.setSpacing(data.spacing);
    group.setPadding(data.padding);
}

void UILocalizationFieldStateElement::Apply(UILocalizationText& text, const std::string& key) {
    text.setCurrentKey(key);
}

void UISizeStateElement::Apply(UITransformComponent& transform, const Vec2& size) {
    transform.setSize(Vec3(size, 0));
}

void UIRichTextColorStateElement::Apply(UIRichText& label, const Color& color) {
    label.setColor(color);
}

void PlayAnimationStateElement::DescribeFields(FieldList& fields) {
    ComponentFieldStateElement::DescribeFields(fields);
    fields.Add("isLoop", &PlayAnimationStateElement::_isLoop);
}

void PlayAnimationStateElement::StateDidChange(std::uint32_t flag) {
    if (!IsInState(flag)) {
        Stop();
    }
    // Flag 4 picks entry 2, as its bit width is 3. Flag 0 picks none, so what plays goes on.
    ComponentFieldStateElement::StateDidChange(flag);
}

void PlayAnimationStateElement::SetFieldValue(const std::string& animationName) {
    const Ref<IUIAnimated> animated = GetComponent<IUIAnimated>();
    if (!animated) {
        LogUtil::Error(ToString() + ": animated display is not set", typeName());
        return;
    }
    const std::string playing = animated->currentAnimationName();
    // An empty name accepts whatever is playing. While "idle" plays, an empty name or "idle"
    // returns here, and "walk" goes on to start.
    if (!playing.empty() && (animationName.empty() || animationName == playing)) {
        return;
    }
    if (_isLoop) {
        animated->PlayLoop(animationName);
    } else {
        animated->Play(animationName);
    }
}

void PlayAnimationStateElement::Stop() {
    // Disposal ends here too, so an object without an animated component is passed over quietly,
    // not logged as in SetFieldValue.
    if (const Ref<IUIAnimated> animated = GetComponent<IUIAnimated>()) {
        animated->Stop();
    }
}

}  // namespace calverin

/*
 * Reduces the pointer flags, the focus, the control's own switch and the canvas groups above it to
 * one SelectionState, and shows that as a tint or a sprite and as a drawn scale. Pointer handlers
 * set their flags and then call RefreshState, which works out the state afresh and passes it to
 * DoStateTransition. The scale follows a spring computed on demand from its start time, so it
 * needs no update each frame.
 */
#include "platform/ui/controls/selectable.h"

#include "platform/host/engine.h"
#include "platform/scene/fields.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/canvas/ui_parts.h"
#include "platform/ui/graphics/image.h"

namespace platform {
namespace {

// By then the swing left is below e^-6.4, about 0.002 of the way, so the jump to the target is
// hardly visible.
constexpr float kSpringSeconds = 0.4f;

/// From 0 to 1: fast at first, a little too far, then at rest.
float SpringProgress(float seconds) {
    constexpr float kDamping = 16;
    constexpr float kRadiansPerSecond = 26;
    // Starts at 0, is about 1.17 after 0.1 s, then settles on 1.
    return 1 - std::exp(-kDamping * seconds) * std::cos(kRadiansPerSecond * seconds);
}

// One running group that refuses is enough, however far up. Disabled groups and objects without a
// RectTransform are passed over.
bool GroupsAllowInteraction(const SceneObject* object) {
    for (; object; object = object->parent()) {
        const RectTransform* rect = RectTransform::Find(*object);
        if (rect && IsRunning(rect->parts().group) && !rect->parts().group->interactable()) {
            return false;
        }
    }
    return true;
}

}  // namespace

void ColorBlock::DescribeFields(FieldList& fields) {
    fields.Add("normalColor", &ColorBlock::normalColor);
    fields.Add("highlightedColor", &ColorBlock::highlightedColor);
    fields.Add("pressedColor", &ColorBlock::pressedColor);
    fields.Add("selectedColor", &ColorBlock::selectedColor);
    fields.Add("disabledColor", &ColorBlock::disabledColor);
    fields.Add("colorMultiplier", &ColorBlock::colorMultiplier);
    fields.Add("fadeDuration", &ColorBlock::fadeDuration);
}

Color ColorBlock::For(SelectionState state) const {
    // The order must match SelectionState, whose number is the index: Pressed is 2 and gives
    // pressedColor.
    return std::array{normalColor, highlightedColor, pressedColor, selectedColor, disabledColor}.at(ToNumber(state));
}

void SpriteState::DescribeFields(FieldList& fields) {
    fields.Add("highlightedSprite", &SpriteState::highlightedSprite);
    fields.Add("pressedSprite", &SpriteState::pressedSprite);
    fields.Add("selectedSprite", &SpriteState::selectedSprite);
    fields.Add("disabledSprite", &SpriteState::disabledSprite);
}

Ref<Sprite> SpriteState::For(SelectionState state) const {
    // The empty first entry stands for Normal, which clears the override.
    return std::array{Ref<Sprite>(), highlightedSprite, pressedSprite, selectedSprite, disabledSprite}.at(
        ToNumber(state));
}

void Selectable::DescribeFields(FieldList& fields) {
    fields.Add("interactable", &Selectable::_interactable);
    fields.Add("transition", &Selectable::_transition);
    fields.Add("targetGraphic", &Selectable::_targetGraphic);
    fields.Add("colors", &Selectable::_colors);
    fields.Add("sprites", &Selectable::_sprites);
    fields.Add("pressedScale", &Selectable::_pressedScale);
}

void Selectable::setInteractable(bool interactable) {
    if (_interactable != interactable) {
        _interactable = interactable;
        RefreshState();
    }
}

bool Selectable::IsInteractable() const {
    return _interactable && isActiveAndEnabled() && GroupsAllowInteraction(&object());
}

SelectionState Selectable::selectionState() const {
    // The order of the tests is the precedence. A press dragged off the control stops showing as
    // Pressed until the pointer is back inside, and a focused control stays Selected rather than
    // Highlighted under the pointer.
    if (!_interactable || !GroupsAllowInteraction(&object())) {
        return SelectionState::Disabled;
    }
    if (_isPointerDown && _isPointerInside) {
        return SelectionState::Pressed;
    }
    if (isSelected()) {
        return SelectionState::Selected;
    }
    return _isPointerInside ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::setTargetGraphic(Ref<Graphic> graphic) {
    _targetGraphic = std::move(graphic);
    RefreshState(true);
}

void Selectable::setColors(const ColorBlock& colors) {
    _colors = colors;
    RefreshState(true);
}

void Selectable::setSprites(SpriteState sprites) {
    _sprites = std::move(sprites);
    RefreshState(true);
}

float Selectable::drawnScale() const {
    const auto seconds = static_cast<float>(engine().time().unscaledTime() - _springStart);
    // Unclamped, so that the overshoot shows: on the way from 1 to 0.9, it gives about 0.883 after
    // 0.1 s.
    return seconds >= kSpringSeconds ? _springTo : LerpUnclamped(_springFrom, _springTo, SpringProgress(seconds));
}

void Selectable::RefreshState(bool instant) {
    if (isActiveAndEnabled()) {
        const SelectionState state = selectionState();
        SpringTo(state == SelectionState::Pressed ? _pressedScale : 1);
        DoStateTransition(state, instant);
    }
}

void Selectable::OnPointerEnter(PointerEvent&) {
    _isPointerInside = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEvent&) {
    _isPointerInside = false;
    RefreshState();
}

void Selectable::OnPointerDown(PointerEvent&) {
    // Lets a press show as Pressed even if no enter came before it.
    _isPointerInside = true;
    _isPointerDown = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEvent&) {
    _isPointerDown = false;
    RefreshState();
}

void Selectable::OnAwake() {
    UIBehaviour::OnAwake();
    if (!_targetGraphic) {
        _targetGraphic = GetComponent<Graphic>();
    }
}

void Selectable::OnEnable() {
    RefreshState(true);
}

void Selectable::OnDisable() {
    _isPointerInside = false;
    _isPointerDown = false;
    // With both ends at 1, drawnScale gives 1 whatever the start time.
    _springFrom = 1;
    _springTo = 1;
    // The qualified name keeps a subclass's override from running here.
    Selectable::DoStateTransition(SelectionState::Normal, true);
}

void Selectable::OnParentChanged() {
    // Other canvas groups may now be above the control.
    RefreshState(true);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (_transition == SelectableTransition::ColorTint && _targetGraphic) {
        _targetGraphic->CrossFadeColor(_colors.For(state) * _colors.colorMultiplier,
                                       instant ? 0 : _colors.fadeDuration);
    } else if (const auto image = TryAs<Image>(_targetGraphic);
               image && _transition == SelectableTransition::SpriteSwap) {
        image->setOverrideSprite(_sprites.For(state));
    }
}

void Selectable::SpringTo(float scale) {
    // A refresh with the same target leaves a running spring alone.
    if (scale != _springTo) {
        // Read before the fields it depends on change, so a release in mid-spring goes on from the
        // scale drawn at that moment.
        _springFrom = drawnScale();
        _springTo = scale;
        _springStart = engine().time().unscaledTime();
    }
}

}  // namespace platform

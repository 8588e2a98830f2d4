// The base of the controls: follows the pointer and shows the resulting state.
//
// Template fields: interactable (true), transition ("None", "ColorTint", "SpriteSwap"), targetGraphic (by default the
// object's own), colors (the members of ColorBlock), sprites (those of SpriteState), pressedScale (1).
#pragma once

#include "base/enum.h"
#include "platform/scene/pointer_event.h"
#include "platform/ui/canvas/ui_behaviour.h"

namespace platform {

class Graphic;
class Sprite;

NAMED_ENUM(SelectionState, Normal, Highlighted, Pressed, Selected, Disabled);
NAMED_ENUM(SelectableTransition, None, ColorTint, SpriteSwap);

struct ColorBlock {
    static void DescribeFields(FieldList& fields);
    /// Without the multiplier.
    Color For(SelectionState state) const;

    Color normalColor;
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.8f, 0.8f, 0.8f, 1};
    Color selectedColor;
    Color disabledColor{0.6f, 0.6f, 0.6f, 1};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

/// An empty sprite leaves the image's own.
struct SpriteState {
    static void DescribeFields(FieldList& fields);
    Ref<Sprite> For(SelectionState state) const;

    Ref<Sprite> highlightedSprite;
    Ref<Sprite> pressedSprite;
    Ref<Sprite> selectedSprite;
    Ref<Sprite> disabledSprite;
};

class Selectable : public UIBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    static void DescribeFields(FieldList& fields);

    bool interactable() const { return _interactable; }
    /// On an enabled control, a change calls `DoStateTransition` before this returns.
    virtual void setInteractable(bool interactable);
    /// Whether it takes input now: it is enabled and interactable, and so are the canvas groups above it.
    bool IsInteractable() const;
    SelectionState selectionState() const;

    SelectableTransition transition() const { return _transition; }
    void setTransition(SelectableTransition transition) { _transition = transition; }
    const Ref<Graphic>& targetGraphic() const { return _targetGraphic; }
    void setTargetGraphic(Ref<Graphic> graphic);
    const ColorBlock& colors() const { return _colors; }
    void setColors(const ColorBlock& colors);
    void setSprites(SpriteState sprites);

    /// While held, the object and all below it are drawn at this scale; their transforms and hit areas stay.
    void setPressedScale(float scale) { _pressedScale = scale; }
    /// The scale at which they are drawn now.
    float drawnScale() const;

    /// Shows the present state, if the control is enabled.
    void RefreshState(bool instant = false);

    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    /// Called on enabling, when the pointer enters, leaves, presses or lets go, and when interactability changes.
    virtual void DoStateTransition(SelectionState state, bool instant);
    /// Whether the control holds the keyboard.
    virtual bool isSelected() const { return false; }

private:
    void SpringTo(float scale);

    bool _interactable = true;
    SelectableTransition _transition = SelectableTransition::ColorTint;
    Ref<Graphic> _targetGraphic;
    ColorBlock _colors;
    SpriteState _sprites;
    float _pressedScale = 1;

    bool _isPointerInside = false;
    bool _isPointerDown = false;
    float _springFrom = 1;
    float _springTo = 1;
    double _springStart = 0;
};

}  // namespace platform

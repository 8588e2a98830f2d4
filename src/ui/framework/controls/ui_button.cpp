/*
 * Turns the platform button's clicks into a sound and a trigger, and its state transitions into
 * reports of interactability. Every transition ends in ReportInteractability, which filters out
 * those that changed nothing, then calls the subclass hook and after it the registered callbacks.
 * The variants override the transition to change the look but keep that report, and the text
 * behaviour is one of the listeners.
 */
#include "ui/framework/controls/ui_button.h"

#include "app/engine/reference_fields.h"
#include "platform/host/engine.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas/canvas_group.h"

namespace calverin {
namespace {

// Half of the 1080 reference height, to match orthographicSize, which is half the height that the
// camera sees. At a size of 5.4, an offset of 100 pixels becomes 100 * 5.4 / 540 = 1 world unit.
constexpr float kHalfReferenceHeight = 540;

}  // namespace

void UIButton::DescribeFields(FieldList& fields) {
    Button::DescribeFields(fields);
    fields.Add("labelDisplay", &UIButton::_label, &TextSlot::display);
    fields.Add("boundsPadding", &UIButton::_boundsPadding);
    fields.Add("cornersRadius", &UIButton::_cornersRadius);
    fields.Add("offset", &UIButton::_offset);
}

// A button without a CanvasGroup counts as blocking.
bool UIButton::blockRaycasts() const {
    const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
    return !group || group->blocksRaycasts();
}

void UIButton::setBlockRaycasts(bool value) {
    // Comparing first avoids adding a CanvasGroup needlessly: setting true on a button that has
    // none changes nothing.
    if (value != blockRaycasts()) {
        object().GetOrAddComponent<CanvasGroup>()->setBlocksRaycasts(value);
    }
}

void UIButton::AddInteractabilityChangeCallback(InteractabilityCallback callback) {
    _interactabilityCallbacks.Add(std::move(callback));
}

void UIButton::RemoveInteractabilityChangeCallback(const InteractabilityCallback& callback) {
    _interactabilityCallbacks.Remove(callback);
}

Rect UIButton::GetBounds() const {
    Rect bounds = GetWorldBounds(object(), _boundsPadding);
    if (const Ref<Camera> camera = uiCamera()) {
        const Vec2 shift = _offset * camera->orthographicSize() / kHalfReferenceHeight;
        bounds.x += shift.x;
        bounds.y += shift.y;
    }
    return bounds;
}

void UIButton::OnClick() {
    _sounds.Play(*this, SoundEffect::ButtonClick);
    FireTrigger();
}

void UIButton::OnAwake() {
    Button::OnAwake();
    // OnClick is virtual, so a subclass's override receives the click through this one
    // subscription.
    onClick.Add(Bind<&UIButton::OnClick>(this));
}

void UIButton::DoStateTransition(SelectionState state, bool instant) {
    Button::DoStateTransition(state, instant);
    ReportInteractability();
}

void UIButton::DoManagedDispose() {
    ClearTriggerCallbacks();
    _interactabilityCallbacks.Clear();
    DisposeField(_label.display);
}

void UIButton::ReportInteractability() {
    // The stored state starts as false, so a button that begins interactable reports true on its
    // first transition, while one that begins disabled reports nothing until it is enabled.
    if (interactable() == _wasInteractable) {
        return;
    }
    // Stored before anyone is told, so that a transition caused by a listener does not report the
    // same change again.
    _wasInteractable = interactable();
    InteractabilityDidChange(_wasInteractable);
    _interactabilityCallbacks.Invoke(interactable());
}

Ref<Camera> UIButton::uiCamera() const {
    // The camera is found by name once and held weakly; when it is gone, the next call searches
    // again.
    if (!_uiCamera) {
        if (const Ref<SceneObject> holder = engine().scene().Find("UICamera")) {
            _uiCamera = holder->GetComponent<Camera>();
        }
    }
    return _uiCamera.Lock();
}

void UIMultiButton::DescribeFields(FieldList& fields) {
    UIButton::DescribeFields(fields);
    fields.Add("extraGraphics", &UIMultiButton::_extraGraphics);
    fields.Add("alias", &UIMultiButton::_alias);
}

void UIMultiButton::DoStateTransition(SelectionState state, bool instant) {
    // UIButton's transition is deliberately bypassed, so the target graphic is tinted only if it
    // is also among the extras. An inactive button skips the tint but still reports.
    if (isActiveInHierarchy()) {
        Tint(state, instant);
    }
    ReportInteractability();
}

void UIMultiButton::Tint(SelectionState state, bool instant) {
    if (transition() != SelectableTransition::ColorTint) {
        throw InvalidOperationException(ToString() + ": only the ColorTint transition is supported.");
    }
    if (!targetGraphic()) {
        return;
    }
    for (const Ref<Graphic>& graphic : _extraGraphics) {
        graphic->CrossFadeColor(colors().For(state) * colors().colorMultiplier, instant ? 0 : colors().fadeDuration);
    }
}

void UIAdaptiveSizeButton::DoStateTransition(SelectionState state, bool instant) {
    UIButton::DoStateTransition(state, instant);
    // The base transition runs first because it may change the sprite, whose native size the
    // button then takes over.
    if (const Ref<Graphic>& graphic = targetGraphic()) {
        graphic->SetNativeSize();
        setSizeDelta(graphic->rectTransform().sizeDelta());
    }
}

void UIButtonTextInteractabilityBehaviour::DescribeFields(FieldList& fields) {
    fields.Add("button", &UIButtonTextInteractabilityBehaviour::_button);
    fields.Add("target", &UIButtonTextInteractabilityBehaviour::_target);
    fields.Add("normalMaterial", &UIButtonTextInteractabilityBehaviour::_normalMaterial);
    fields.Add("disabledMaterial", &UIButtonTextInteractabilityBehaviour::_disabledMaterial);
}

void UIButtonTextInteractabilityBehaviour::OnEnable() {
    if (_button) {
        // Changes are not heard while this behaviour is disabled, so enabling it subscribes and
        // also applies the current state.
        _button->AddInteractabilityChangeCallback(Bind<&UIButtonTextInteractabilityBehaviour::Apply>(this));
        Apply(_button->interactable());
    }
}

void UIButtonTextInteractabilityBehaviour::OnDisable() {
    if (_button) {
        _button->RemoveInteractabilityChangeCallback(Bind<&UIButtonTextInteractabilityBehaviour::Apply>(this));
    }
}

void UIButtonTextInteractabilityBehaviour::Apply(bool interactable) {
    // The label is left alone unless both materials are set, so it cannot get stuck in one of
    // them.
    if (_target && _normalMaterial && _disabledMaterial) {
        _target->setFontMaterial(interactable ? *_normalMaterial : *_disabledMaterial);
    }
}

}  // namespace calverin

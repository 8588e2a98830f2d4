/*
 * Lists the variants of an object, shows which one is selected and passes the player's choice to a
 * context. Setup hands the variants to the data group, whose entries draw them and call the
 * context's Select at a tap; the same tap also fires the window's own trigger. The confirm and
 * cancel buttons both end in Complete, which differs only in its flag. The content measures where
 * the panel stands, in the world and on the screen.
 */
#include "ui/windows/story/customization_window.h"

#include "app/engine/reference_fields.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/rect_transform.h"
#include "platform/ui/controls/selectable.h"
#include "presentation/animation/animated.h"
#include "ui/framework/controls/ui_image.h"
#include "ui/framework/lists/data_group.h"

namespace calverin {

void CustomizableObjectStateRenderer::DescribeFields(FieldList& fields) {
    // All three are used without a check later on, which is why they are required.
    fields.Add("iconDisplay", &CustomizableObjectStateRenderer::_iconDisplay).Required();
    fields.Add("stateBehaviour", &CustomizableObjectStateRenderer::_stateBehaviour).Required();
    fields.Add("clickableArea", &CustomizableObjectStateRenderer::_clickableArea).Required();
}

void CustomizableObjectStateRenderer::OnStart() {
    _clickableArea->AddTriggerCallback(Bind<&CustomizableObjectStateRenderer::OnClicked>(this));
}

void CustomizableObjectStateRenderer::OnDataChanged(const PropertyChangedEventArgs& /*change*/) {
    const Ref<ICustomizableObjectState> variant = data();
    // An entry can be without data. It then loses its icon and goes back to the common state, so
    // nothing of the former variant stays visible.
    _iconDisplay->setResource(variant ? variant->iconRes() : nullptr);
    _stateBehaviour->SetState(variant && variant->selected() ? CustomizableObjectRendererState::Selected
                                                             : CustomizableObjectRendererState::Common);
}

void CustomizableObjectStateRenderer::OnClicked() {
    // A tap on an entry that has no variant, or whose context is gone, does nothing.
    if (data() && context()) {
        context()->Select(data());
    }
}

void CustomizableObjectStateRenderer::DoManagedDispose() {
    DisposeFields(_iconDisplay, _stateBehaviour, _clickableArea);
}

Rect UICustomizationContent::GetCanvasBounds() const {
    // The search takes in inactive objects too. Its result is used unchecked, so the content has
    // to sit below a canvas.
    return GetWorldBounds(object().GetComponentInParent<Canvas>(Inactive::Include)->object());
}

std::vector<Rect> UICustomizationContent::GetShownScreenParts() const {
    const Ref<Camera> camera = object().GetComponentInParent<Canvas>(Inactive::Include)->worldCamera();
    const RectTransform* own = RectTransform::Find(object());
    // The content's own size divides its world size below, so a width or height of zero must leave
    // here first. An empty list therefore means that nothing could be measured.
    if (!camera || !own || own->rect().width <= 0 || own->rect().height <= 0) {
        return {};
    }
    // A button that has vanished as the window last closed, or pops in as it opens, stands at its full size, as it
    // is seen once the window waits.
    const Vec2 scale = GetWorldBounds(object()).size() / own->rect().size();
    std::vector<Rect> parts;
    // Adds the screen rectangle of one part, and skips a part that has no rect transform or no
    // area.
    const auto add = [&](const SceneObject& part) {
        const RectTransform* transform = RectTransform::Find(part);
        if (!transform || transform->rect().width <= 0 || transform->rect().height <= 0) {
            return;
        }
        // The centre goes through the part's own transform, but the size is scaled by the
        // content's, so a button shrunk to nothing still counts in full. If the content is 800
        // wide and spans 8 world units, the scale is 0.01, and a button 100 wide reaches 0.5 units
        // to each side of its centre.
        const Vec3 centre = part.TransformPoint(Vec3(transform->rect().center(), 0));
        const Vec2 half = transform->rect().size() * scale / 2.0f;
        const Vec2 a(camera->WorldToScreenPoint(centre - Vec3(half, 0)));
        const Vec2 b(camera->WorldToScreenPoint(centre + Vec3(half, 0)));
        // The two corners are sorted by axis, because the projection need not keep the lower one
        // lower on the screen.
        parts.push_back(Rect::FromMinMax(glm::min(a, b), glm::max(a, b)));
    };
    // Its plaque and row, what holds each button, and each button, which may reach beyond what holds it.
    for (const Ref<SceneObject>& child : object().children()) {
        if (child->isActiveInHierarchy()) {
            add(*child);
        }
    }
    // A button also lies within the child that holds it, so the parts may overlap and their areas
    // must not be summed up.
    for (const Ref<Selectable>& button : object().GetComponentsInChildren<Selectable>()) {
        add(button->object());
    }
    return parts;
}

void UICustomizationWindow::DescribeFields(FieldList& fields) {
    UIWindow::DescribeFields(fields);
    fields.Add("confirmButton", &UICustomizationWindow::_confirmButton).Required();
    fields.Add("cancelButton", &UICustomizationWindow::_cancelButton).Required();
    // The two animated parts are optional and are merely handed out, so whoever asks for them may
    // get an empty reference.
    fields.Add("confirmAnimated", &UICustomizationWindow::_confirmAnimated);
    fields.Add("cancelAnimated", &UICustomizationWindow::_cancelAnimated);
    fields.Add("content", &UICustomizationWindow::_content).Required();
    fields.Add("dataGroup", &UICustomizationWindow::_dataGroup).Required();
    fields.Add("stateBehavior", &UICustomizationWindow::_stateBehavior).Required();
    fields.Add("alias", &UICustomizationWindow::_alias);
}

void UICustomizationWindow::OnInitialize() {
    // The entries belong to the data group, so the window hooks itself to each one as the group
    // reports it, not here.
    _dataGroup->rendererAdded.Add(Bind<&UICustomizationWindow::OnRendererAdded>(this));
    _confirmButton->AddTriggerCallback(Bind(this, [this] { Complete(/*cancel=*/false); }));
    _cancelButton->AddTriggerCallback(Bind(this, [this] { Complete(/*cancel=*/true); }));
}

void UICustomizationWindow::setContext(const Ref<ICustomizableObjectStateContext>& context) {
    // The window holds its context weakly and does not keep it alive. The data group gets it as
    // well, since the entries call Select on it themselves.
    _context = context;
    _dataGroup->SetContext(context);
}

void UICustomizationWindow::Setup(Ref<IModelList<Ref<ICustomizableObjectState>>> states, bool storyMode) {
    // Each Setup makes a new trigger, so callbacks from an earlier showing do not carry over.
    // Callbacks have to be added after Setup: before it, or once the window has closed, there is
    // no trigger and they are silently dropped.
    _trigger = Make<Trigger>();
    _dataGroup->SetDataProvider(states);
    SetStoryMode(storyMode);
}

void UICustomizationWindow::SetStoryMode(bool storyMode) {
    _stateBehavior->SetState(storyMode ? CustomizeWindowState::Story : CustomizeWindowState::Custom);
}

void UICustomizationWindow::AddTriggerCallback(TriggerDidExecuteCallback callback) {
    if (_trigger) {
        _trigger->AddTriggerCallback(std::move(callback));
    }
}

void UICustomizationWindow::RemoveTriggerCallback(const TriggerDidExecuteCallback& callback) {
    // Removing a callback after the window has closed is allowed and does nothing, as its trigger
    // went with the closing.
    if (_trigger) {
        _trigger->RemoveTriggerCallback(callback);
    }
}

void UICustomizationWindow::OnRendererAdded(DataGroup& /*group*/, DataRendererBase& renderer) {
    // A trigger holds a callback only once, however often its entry is used again.
    if (const auto entry = TryAs<CustomizableObjectStateRenderer>(Self(&renderer))) {
        entry->clickableArea()->AddTriggerCallback(Bind<&UICustomizationWindow::OnVariantClicked>(this));
    }
}

void UICustomizationWindow::OnVariantClicked() {
    // The local reference keeps the trigger alive during the call, even if a callback closes the
    // window and so empties the field.
    if (const Ref<Trigger> trigger = _trigger) {
        trigger->Invoke();
    }
}

void UICustomizationWindow::Complete(bool cancel) {
    // The weak context may have gone before the button is pressed; the press is then ignored.
    if (_context) {
        _context->Complete(cancel);
    }
}

void UICustomizationWindow::DoManagedDispose() {
    // The fields go before the base class disposes of its own part. The trigger is not among them,
    // as closing the window drops it.
    DisposeFields(_confirmButton, _cancelButton, _confirmAnimated, _cancelAnimated, _content, _dataGroup,
                  _stateBehavior);
    UIWindow::DoManagedDispose();
}

}  // namespace calverin

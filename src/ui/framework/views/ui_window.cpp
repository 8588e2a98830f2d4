/*
 * Carries a window through its life: `Initialize` once, then for each showing `WillShow`,
 * `OnShown`, `WillClose` and `OnClosed`, which move the state and, except for `WillClose`, run a
 * hook. `Close` stays outside that sequence: it stores a result and tells its listeners, and the
 * state changes only when the driver goes on to close the window. `OnClosed` then hands the stored
 * result to the closed callbacks and to its caller.
 */
#include "ui/framework/views/ui_window.h"

#include "app/engine/reference_fields.h"
#include "platform/scene/fields.h"
#include "platform/ui/canvas/canvas_group.h"
#include "ui/framework/controls/ui_button.h"

namespace calverin {

void UIWindow::DescribeFields(FieldList& fields) {
    UIPopup::DescribeFields(fields);
    fields.Add("sound", &UIWindow::_sound);
    fields.Add("closeButton", &UIWindow::_closeButton);
}

void UIWindow::setCloseButton(Ref<UIButton> button) {
    if (_initialized) {
        throw InvalidOperationException("Attempt to set close button after initialization!");
    }
    _closeButton = std::move(button);
}

float UIWindow::alpha() const {
    const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
    // Without a `CanvasGroup` the alpha is only a remembered number; with one, the group's own
    // value wins, even if something else changed it.
    return group ? group->alpha() : _alpha;
}

void UIWindow::setAlpha(float alpha) {
    _alpha = alpha;
    if (const Ref<CanvasGroup> group = GetComponent<CanvasGroup>()) {
        group->setAlpha(alpha);
    }
}

void UIWindow::Close(ResultData closeData, Ref<Error> error) {
    // Stored before the listeners run, so one that closes the window at once already finds it in
    // `OnClosed`. A later `Close` overwrites it.
    _closeResult = Result(std::move(error), closeData);
    _closeButtonInvocationList.Invoke(*this, closeData);
}

void UIWindow::AddShownCallback(WindowShownCallback callback) {
    _shownInvocationList.Add(std::move(callback));
}

void UIWindow::RemoveShownCallback(const WindowShownCallback& callback) {
    _shownInvocationList.Remove(callback);
}

void UIWindow::AddCloseButtonCallback(WindowCloseButtonCallback callback) {
    _closeButtonInvocationList.Add(std::move(callback));
}

void UIWindow::RemoveCloseButtonCallback(const WindowCloseButtonCallback& callback) {
    _closeButtonInvocationList.Remove(callback);
}

void UIWindow::AddClosedCallback(DidComplete callback) {
    _closedInvocationList.Add(std::move(callback));
}

void UIWindow::RemoveClosedCallback(const DidComplete& callback) {
    _closedInvocationList.Remove(callback);
}

void UIWindow::Initialize() {
    if (_initialized) {
        throw InvalidOperationException("Attempt to initialize again!");
    }
    // The button is hooked up only here, which is why it can't be replaced once the window is
    // initialized.
    if (_closeButton) {
        _closeButton->AddTriggerCallback(Bind<&UIWindow::OnCloseButtonClicked>(this));
    }
    OnInitialize();
    _initialized = true;
}

void UIWindow::WillShow() {
    _state = PopupState::Opening;
    DoWillShow();
}

void UIWindow::OnShown() {
    _state = PopupState::Opened;
    DoShownWindow();
    _shownInvocationList.Invoke(*this);
}

Result UIWindow::OnClosed() {
    // Taking the result out leaves an empty one, so the next showing can't report this one's
    // answer.
    Result result = std::exchange(_closeResult, {});
    DoClearOnClosed();
    _state = PopupState::Closed;
    _closedInvocationList.Invoke(result);
    return result;
}

std::string UIWindow::ToString() const {
    return Concat("UIWindow{name=", name(), ", state=", _state, "}");
}

void UIWindow::DoDispose() {
    DoClearOnClosed();
    if (_closeButton) {
        // Has to come before the field is disposed, while the button can still be reached.
        _closeButton->RemoveTriggerCallback(Bind<&UIWindow::OnCloseButtonClicked>(this));
    }
    DisposeField(_closeButton);
    _initialized = false;
    _closeResult = {};
    _shownInvocationList.Clear();
    _closedInvocationList.Clear();
    _closeButtonInvocationList.Clear();
    _sound = SoundEffect::None;
    UIPopup::DoDispose();
}

std::vector<Ref<IProduct>> UIStoreWindowBase::GetProducts(std::vector<Ref<IProduct>> products) {
    std::erase(products, nullptr);
    return products;
}

}  // namespace calverin

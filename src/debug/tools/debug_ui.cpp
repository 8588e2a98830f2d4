/*
 * Makes alerts and buttons from the debug prefabs and hangs them under one canvas, which is looked
 * up by name and made when absent. `Alert::Show` and `Button::Create` fill in a new instance and
 * return it. The clicks of the platform buttons are bound in `OnAwake`, while the callers'
 * callbacks are added to the events of the instance.
 */
#include "debug/tools/debug_ui.h"

#include "base/format.h"
#include "platform/assets/asset.h"
#include "platform/host/engine.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/rect_transform.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/layout/layout.h"

namespace calverin::debug {

namespace {

// Callers count y downwards from the anchor, the transform counts it upwards. A position of (10,
// 20) is stored as (10, -20), and the same factor turns it back on reading.
constexpr Vec2 kMirrorY{1, -1};

Ref<SceneObject> InstantiateDebugTemplate(std::string_view name, SceneObject* parent) {
    const std::string path = Concat("Assets/BundlesContent/Prefabs/UI/Debug/", name, ".prefab");
    return Engine::Current().scene().Instantiate(*Assets().Require<Template>(path), parent);
}

Event<>& ClickOf(const SceneObject& button) {
    // The qualified name is needed, as plain `Button` means the debug button in this namespace.
    return button.GetComponent<platform::Button>()->onClick;
}

}  // namespace

Ref<Canvas> DebugUI::canvas() {
    for (const Ref<Canvas>& canvas : Engine::Current().scene().FindComponents<Canvas>()) {
        // The name is the only link between calls: a canvas made below is found again only if its
        // object bears this name.
        if (canvas->object().name() == "DEBUG_UI") {
            return canvas;
        }
    }
    return InstantiateDebugTemplate("Canvas", nullptr)->GetComponentInChildren<Canvas>();
}

void Alert::DescribeFields(FieldList& fields) {
    fields.Add("titleText", &Alert::_titleText).Required();
    fields.Add("messageText", &Alert::_messageText).Required();
    fields.Add("closeButton", &Alert::_closeButton).Required();
    fields.Add("okButton", &Alert::_okButton).Required();
    fields.Add("cancelButton", &Alert::_cancelButton).Required();
    fields.Add("buttonsPanel", &Alert::_buttonsPanel).Required();
}

Ref<Alert> Alert::Show(std::string title, std::string message, int buttons, AlertResultCallBack callback) {
    const auto alert = InstantiateDebugTemplate("Alert", &DebugUI::canvas()->object())->GetComponent<Alert>();
    alert->setTitle(std::move(title));
    alert->setMessage(std::move(message));
    alert->setButtons(buttons);
    // The texts and the visible buttons decide the size, so the layout is rebuilt after them and
    // at once, without waiting for a later pass.
    ForceRebuildLayoutImmediate(RectTransform::Of(alert->object()));
    // The caller's callback is added ahead of the handler that closes the window. That second
    // handler closes the alert whatever the result is.
    alert->onClose.Add(std::move(callback));
    alert->onClose.Add(Bind<&WindowView::Close>(alert));
    return alert;
}

const std::string& Alert::title() const {
    return _titleText->text();
}

void Alert::setTitle(std::string title) {
    _titleText->setText(std::move(title));
}

const std::string& Alert::message() const {
    return _messageText->text();
}

void Alert::setMessage(std::string message) {
    _messageText->setText(std::move(message));
}

void Alert::setButtons(int buttons) {
    // `buttons` is a set of flags. `Ok | Cancel` shows the panel with both buttons; `Close` alone
    // hides the whole panel, so the two buttons in it need no change of their own.
    const bool hasPanel = (buttons & (Ok | Cancel)) != 0;
    _closeButton->SetActive((buttons & Close) != 0);
    _buttonsPanel->SetActive(hasPanel);
    if (hasPanel) {
        _okButton->SetActive((buttons & Ok) != 0);
        _cancelButton->SetActive((buttons & Cancel) != 0);
    }
}

void Alert::OnAwake() {
    WindowView::OnAwake();
    ClickOf(*_okButton).Add(Bind<&Alert::Confirm>(this));
    ClickOf(*_cancelButton).Add(Bind<&Alert::CancelWindow>(this));
    ClickOf(*_closeButton).Add(Bind<&Alert::CloseWindow>(this));
}

void Alert::OnDestroy() {
    // Lets go of the callbacks, and whatever they hold, before the base class takes the window
    // down.
    onClose.Clear();
    WindowView::OnDestroy();
}

void Button::DescribeFields(FieldList& fields) {
    fields.Add("textView", &Button::_textView).Required();
}

Ref<Button> Button::Create(std::string text, Action onClick, Vec2 position) {
    const auto button = InstantiateDebugTemplate("Button", &DebugUI::canvas()->object())->GetComponent<Button>();
    button->setPosition(position);
    button->setText(std::move(text));
    button->onButtonClick.Add(std::move(onClick));
    return button;
}

Vec2 Button::position() const {
    return RectTransform::Of(object()).anchoredPosition() * kMirrorY;
}

void Button::setPosition(Vec2 position) {
    RectTransform::Of(object()).setAnchoredPosition(position * kMirrorY);
}

const std::string& Button::text() const {
    return _textView->text();
}

void Button::setText(std::string text) {
    _textView->setText(std::move(text));
}

void Button::OnAwake() {
    // The platform button is on the same object as this component, so its click leads straight to
    // `Click`.
    ClickOf(object()).Add(Bind<&Button::Click>(this));
}

}  // namespace calverin::debug

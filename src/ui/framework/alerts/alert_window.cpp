/*
 * Fills a message box from AlertParams and turns a press on one of its buttons into Close with
 * that button's option. One table, mainOptionButtons(), drives both the callbacks in OnInitialize
 * and the captions and visibility in Setup, so the two can't disagree about which button means
 * what. Parts that the template leaves out are skipped.
 */
#include "ui/framework/alerts/alert_window.h"

#include "app/engine/reference_fields.h"
#include "localization/lang.h"
#include "platform/scene/fields.h"
#include "ui/framework/controls/ui_button.h"
#include "ui/framework/fitters/ui_window_header.h"

namespace calverin {

void UIAlertWindow::DescribeFields(FieldList& fields) {
    UIWindow::DescribeFields(fields);
    fields.Add("okButton", &UIAlertWindow::_okButton);
    fields.Add("yesButton", &UIAlertWindow::_yesButton);
    fields.Add("noButton", &UIAlertWindow::_noButton);
    fields.Add("cancelButton", &UIAlertWindow::_cancelButton);
    fields.Add("titleDisplay", &UIAlertWindow::_titleDisplay);
    fields.Add("textDisplay", &UIAlertWindow::_textDisplay);
    fields.Add("buttonPanel", &UIAlertWindow::_buttonPanel);
}

// The rows hold pointers to members, so the table is static and each window applies it to itself.
// A further button needs a row here and a larger array size.
std::array<UIAlertWindow::OptionButton, 4> UIAlertWindow::mainOptionButtons() {
    return {{
        {AlertOption::Ok, &UIAlertWindow::_okButton, &AlertParams::okCaption, Lang::alertButtonOk},
        {AlertOption::Yes, &UIAlertWindow::_yesButton, &AlertParams::yesCaption, Lang::alertButtonYes},
        {AlertOption::No, &UIAlertWindow::_noButton, &AlertParams::noCaption, Lang::alertButtonNo},
        {AlertOption::Cancel, &UIAlertWindow::_cancelButton, &AlertParams::cancelCaption, Lang::alertButtonCancel},
    }};
}

void UIAlertWindow::Setup(const AlertParams& alert) {
    // Clears the offset left by an earlier Setup. A position of zero means "none given", so the
    // window then stays at its anchor.
    setAnchoredPosition(Vec2(0));
    if (alert.position != Vec3(0)) {
        setPosition(alert.position);
    }
    if (_textDisplay) {
        _textDisplay->setText(alert.text);
    }
    if (_titleDisplay) {
        _titleDisplay->setText(alert.title);
    }
    bool hasButtons = false;
    for (const auto& [option, member, caption, defaultCaption] : mainOptionButtons()) {
        const Ref<UIButton>& button = this->*member;
        if (!button) {
            continue;
        }
        button->SetActive(HasFlag(alert.availableOptions, option));
        // Tests the button's own flag, so labels are set even while the window itself is hidden.
        // With Ok and Close available, only Ok counts and the panel shows; with Close alone, the
        // panel is hidden.
        if (button->isSelfActive()) {
            button->setLabel((alert.*caption).value_or(defaultCaption.ToString()));
            hasButtons = true;
        }
    }
    if (_buttonPanel) {
        _buttonPanel->SetActive(hasButtons);
    }
    if (closeButton()) {
        closeButton()->SetActive(HasFlag(alert.availableOptions, AlertOption::Close));
    }
}

void UIAlertWindow::OnInitialize() {
    for (const OptionButton& entry : mainOptionButtons()) {
        if (const Ref<UIButton>& button = this->*entry.button) {
            // The option is copied into the callback because the table is a temporary that is gone
            // after the loop.
            button->AddTriggerCallback(Bind(this, [this, option = entry.option] { Close(option); }));
        }
    }
}

void UIAlertWindow::DoManagedDispose() {
    DisposeFields(_titleDisplay, _textDisplay, _buttonPanel, _okButton, _yesButton, _noButton, _cancelButton);
    UIWindow::DoManagedDispose();
}

}  // namespace calverin

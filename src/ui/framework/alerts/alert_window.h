// The game's one message box: a title, a text and up to four buttons. It closes with the chosen `AlertOption`.
#pragma once

#include <array>

#include "ui/framework/views/ui_window.h"
#include "ui/framework/windows/window_controller.h"

namespace calverin {

class UIRichText;
class UIWindowButtonPanel;

/// Fields, all optional: okButton, yesButton, noButton, cancelButton, titleDisplay, textDisplay, buttonPanel.
class UIAlertWindow final : public UIWindow {
public:
    static void DescribeFields(FieldList& fields);

    CalverinWindow window() const override { return CalverinWindow::Alert; }
    void Setup(const AlertParams& alert);

    std::string ToString() const override { return DefaultToString("UIAlertWindow"); }

private:
    struct OptionButton {
        AlertOption option;
        Ref<UIButton> UIAlertWindow::*button;
        std::optional<std::string> AlertParams::*caption;
        const ILocalizedString& defaultCaption;
    };
    static std::array<OptionButton, 4> mainOptionButtons();

    void OnInitialize() override;
    void OnCloseButtonClicked() override { Close(AlertOption::Close); }
    void DoManagedDispose() override;

    Ref<UIButton> _okButton;
    Ref<UIButton> _yesButton;
    Ref<UIButton> _noButton;
    Ref<UIButton> _cancelButton;
    Ref<UIRichText> _titleDisplay;
    Ref<UIRichText> _textDisplay;
    Ref<UIWindowButtonPanel> _buttonPanel;
};

}  // namespace calverin

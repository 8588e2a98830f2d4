// An alert and a button for debugging code to put on the screen, with nothing of the game's UI behind them.
//
//   debug::Button::Create("Dump", [] { debug::Alert::Show(DescribeBoard()); }, {20, 20});
#pragma once

#include "ui/framework/views/window_view.h"

namespace platform {
class Canvas;
class Label;
}  // namespace platform

namespace calverin::debug {

struct DebugUI {
    /// The scene's canvas named "DEBUG_UI", which is made if there is none.
    static Ref<Canvas> canvas();
};

/// Fields: titleText, messageText, closeButton, okButton, cancelButton, buttonsPanel.
class Alert final : public WindowView {
public:
    /// Flags.
    enum Result { None = 0, Ok = 1, Cancel = 2, Close = 4 };
    using AlertResultCallBack = Delegate<void(Result)>;

    static void DescribeFields(FieldList& fields);

    static Ref<Alert> Show(std::string message) { return Show("Информация", std::move(message)); }
    /// Any of the buttons closes it, after the callback.
    static Ref<Alert> Show(std::string title, std::string message, int buttons = Close,
                           AlertResultCallBack callback = nullptr);

    const std::string& title() const;
    void setTitle(std::string title);
    const std::string& message() const;
    void setMessage(std::string message);
    void setButtons(int buttons);

    void Confirm() { onClose.Raise(Ok); }
    void CancelWindow() { onClose.Raise(Cancel); }
    void CloseWindow() { onClose.Raise(Close); }

    Event<Result> onClose;

private:
    void OnAwake() override;
    void OnDestroy() override;
    void DoShow() override {}
    void DoClose() override { object().Destroy(); }

    Ref<Label> _titleText;
    Ref<Label> _messageText;
    Ref<SceneObject> _closeButton;
    Ref<SceneObject> _okButton;
    Ref<SceneObject> _cancelButton;
    Ref<SceneObject> _buttonsPanel;
};

/// Field: textView.
class Button final : public Behaviour {
public:
    static void DescribeFields(FieldList& fields);

    static Ref<Button> Create(std::string text, Action onClick, Vec2 position = Vec2(0));

    /// From the top left, with y growing downwards.
    Vec2 position() const;
    void setPosition(Vec2 position);
    const std::string& text() const;
    void setText(std::string text);

    void Click() { onButtonClick.Raise(); }

    Event<> onButtonClick;

private:
    void OnAwake() override;
    void OnDestroy() override { onButtonClick.Clear(); }

    Ref<Label> _textView;
};

}  // namespace calverin::debug

// A control for typing text. A press gives it the keyboard; Escape or a press elsewhere takes it away, and so does
// Enter in a single line that has no submit button.
//
// Template fields, after those of Selectable: textLabel (required), placeholder (a graphic shown while it is empty),
// text, characterLimit (0 for none), contentType ("Standard", "EmailAddress"), multiline, submitButton (the button that
// Enter in a single line clicks).
#pragma once

#include <string>

#include "base/event.h"
#include "platform/text/text_editor.h"
#include "platform/ui/controls/selectable.h"

namespace platform {

class Button;
class Label;
struct KeyStroke;

/// Types, erases or moves along the line; any other key does nothing.
void ApplyEditingKey(TextEditor& editor, const KeyStroke& stroke);

class InputField : public Selectable, public IDragHandler {
public:
    static void DescribeFields(FieldList& fields);

    /// Raised for every change, typed or set.
    Event<const std::string&> onValueChanged;

    void setTextLabel(Ref<Label> label);
    /// Enter in a single line does what a press on it does: clicks it and takes the keyboard away, or, while it takes
    /// no clicks, leaves the keyboard here, so that the text can be typed on.
    void setSubmitButton(Ref<Button> button) { _submitButton = std::move(button); }

    const std::string& text() const { return _text; }
    /// What the rules refuse is left out.
    void setText(std::string_view text);

    bool isFocused() const { return _isFocused; }
    /// Takes the keyboard from any other field and selects the whole text, or puts the caret after it.
    void Focus(bool selectAll = true);
    void Unfocus();

    void OnPointerDown(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

protected:
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;
    bool isSelected() const override { return _isFocused; }

private:
    void OnUpdate() override;

    bool WasPressedElsewhere() const;
    void Handle(const KeyStroke& stroke);
    void Submit();
    std::size_t CaretNear(const Vec3& worldPoint) const;
    void MoveCaretToPointer(const PointerEvent& event, bool select);
    void MoveCaretByLines(int lines);
    void Commit();
    void ShowText();
    void ShowCaret();
    void ScrollToShow(const Rect& caret);

    Ref<Label> _textLabel;
    Ref<Graphic> _placeholder;
    Ref<Button> _submitButton;
    std::string _text;
    TextRules _rules;
    TextEditor _editor{_rules};
    bool _isFocused = false;
    double _lastActionTime = 0;
};

}  // namespace platform

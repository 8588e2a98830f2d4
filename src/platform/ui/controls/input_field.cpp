/*
 * Turns key strokes and presses into edits of a TextEditor and shows the result through a Label.
 * The editor holds the working text and the caret; Commit copies its text to `_text`, refreshes
 * the label and raises the event if the text changed. While the field is focused, OnUpdate first
 * checks whether the keyboard is lost, then handles the strokes one by one, then draws the caret
 * and scrolls to it. Focus takes the keyboard from the scene's other fields before it claims it.
 */
#include "platform/ui/controls/input_field.h"

#include "platform/host/engine.h"
#include "platform/scene/event_system.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/label.h"

namespace platform {
namespace {

// One whole blink; the caret shows for the first half.
constexpr double kCaretBlinkSeconds = 1;
constexpr float kCaretWidthEms = 0.07f;
constexpr Color32 kSelectionShade{255, 255, 255, 70};

/// The box of the caret or of a selected character whose pen is at `pen`.
Rect TextCell(Vec2 pen, float width, float fontSize) {
    return {pen.x, pen.y - 0.22f * fontSize, width, 1.12f * fontSize};
}

}  // namespace

void InputField::DescribeFields(FieldList& fields) {
    Selectable::DescribeFields(fields);
    fields.Add("textLabel", &InputField::_textLabel).Required();
    fields.Add("placeholder", &InputField::_placeholder);
    fields.Add("text", &InputField::_text);
    fields.Add("characterLimit", &InputField::_rules, &TextRules::characterLimit);
    fields.Add("contentType", &InputField::_rules, &TextRules::contentType);
    fields.Add("multiline", &InputField::_rules, &TextRules::multiline);
    fields.Add("submitButton", &InputField::_submitButton);
}

void InputField::setTextLabel(Ref<Label> label) {
    _textLabel = Require(std::move(label), "label");
    ShowText();
}

void InputField::setText(std::string_view text) {
    _editor.setText(text);
    Commit();
}

void InputField::Focus(bool selectAll) {
    if (_isFocused || !IsInteractable()) {
        return;
    }
    for (const Ref<InputField>& other : engine().scene().FindComponents<InputField>()) {
        other->Unfocus();
    }
    // Set before Commit, because ShowText resets the viewport of a field that is not focused.
    _isFocused = true;
    if (selectAll) {
        _editor.SelectAll();
    } else {
        _editor.MoveTo(_editor.length(), false);
    }
    Commit();
    RefreshState();
}

// Strokes are committed as they come, so Escape keeps what was typed. ShowText drops the marks and
// the scroll by giving the label a fresh viewport.
void InputField::Unfocus() {
    if (std::exchange(_isFocused, false)) {
        ShowText();
        RefreshState();
    }
}

void InputField::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (_isFocused) {
        MoveCaretToPointer(event, false);
    } else {
        Focus();
    }
}

void InputField::OnBeginDrag(PointerEvent& event) {
    if (_isFocused) {
        // The selection starts where the press was, not where the pointer had got to when the move
        // counted as a drag.
        _editor.MoveTo(CaretNear(event.pressHit.worldPosition), false);
    }
}

void InputField::OnDrag(PointerEvent& event) {
    if (_isFocused) {
        MoveCaretToPointer(event, true);
    }
}

void InputField::OnAttached() {
    // The initial text passes through the editor's rules too; reading it back keeps `_text` equal
    // to what was accepted, and no event is raised.
    _editor.setText(_text);
    _text = _editor.text();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    ShowText();
}

void InputField::OnDisable() {
    Unfocus();
    Selectable::OnDisable();
}

void InputField::OnUpdate() {
    if (!_isFocused) {
        return;
    }
    if (!IsInteractable() || !canvas() || !canvas()->isShown() || WasPressedElsewhere()) {
        Unfocus();
    }
    for (const KeyStroke& stroke : engine().input().keyStrokes()) {
        // Checked anew for each stroke, since one may end the focus: of a, Enter, b in a single
        // line without a submit button, only a is typed.
        if (_isFocused && engine().events().enabled()) {
            Handle(stroke);
            Commit();
        }
    }
    if (_isFocused) {
        ShowCaret();
    }
}

// A press on a control that takes none, such as a button that the text does not yet allow, leaves the keyboard here.
bool InputField::WasPressedElsewhere() const {
    const RaycastHit& hit = engine().events().pointer().pressHit;
    if (!engine().input().wasPointerPressed() || (hit && hit.object->IsChildOf(object()))) {
        return false;
    }
    // The nearest control at or above the hit object decides. A press on nothing, or on graphics
    // with no control above them, counts as elsewhere.
    for (const SceneObject* pressed = hit.object.get(); pressed; pressed = pressed->parent()) {
        if (const Ref<Selectable> control = pressed->GetComponent<Selectable>()) {
            return control->IsInteractable();
        }
    }
    return true;
}

void ApplyEditingKey(TextEditor& editor, const KeyStroke& stroke) {
    switch (stroke.key) {
        case Key::Text:
            return editor.Insert(stroke.text);
        case Key::Backspace:
            return editor.EraseBackward();
        case Key::Delete:
            return editor.EraseForward();
        case Key::Left:
            return editor.MoveLeft(false);
        case Key::Right:
            return editor.MoveRight(false);
        case Key::Home:
            return editor.MoveTo(0, false);
        case Key::End:
            return editor.MoveTo(editor.length(), false);
        default:
            return;
    }
}

void InputField::Handle(const KeyStroke& stroke) {
    switch (stroke.key) {
        case Key::Up:
            return MoveCaretByLines(-1);
        case Key::Down:
            return MoveCaretByLines(1);
        case Key::Enter:
            return _rules.multiline ? _editor.Insert("\n") : Submit();
        case Key::Escape:
            return Unfocus();
        default:
            return ApplyEditingKey(_editor, stroke);
    }
}

// As a press would: a button that the text does not yet allow leaves the keyboard here, one that takes the click takes
// the keyboard away, and so what it opens over the field is not typed into.
void InputField::Submit() {
    if (!_submitButton) {
        return Unfocus();
    }
    if (_submitButton->IsInteractable()) {
        // After the click, this would undo a focus that a click handler gives back to the field.
        Unfocus();
        _submitButton->Click();
    }
}

std::size_t InputField::CaretNear(const Vec3& worldPoint) const {
    const Vec2 point(_textLabel->object().InverseTransformPoint(worldPoint));
    // The layout is unscrolled, so the scroll is taken off the point first.
    return _textLabel->layout().NearestCaret(point - _textLabel->viewport()->scroll);
}

void InputField::MoveCaretToPointer(const PointerEvent& event, bool select) {
    _editor.MoveTo(CaretNear(event.worldPosition), select);
    Commit();
}

void InputField::MoveCaretByLines(int lines) {
    const TextLayout& layout = _textLabel->layout();
    const std::size_t line = layout.LineOf(_editor.caret()) + static_cast<std::size_t>(lines);
    if (line < layout.lines.size()) {
        _editor.MoveTo(layout.NearestCaret({layout.CaretAt(_editor.caret()).x, layout.lines[line].origin.y}), false);
    }
}

void InputField::Commit() {
    _lastActionTime = engine().time().unscaledTime();
    const std::string text = _editor.text();
    const bool isChanged = std::exchange(_text, text) != text;
    ShowText();
    if (isChanged) {
        // Handlers get the local copy, so one that calls setText does not change the string under
        // the others. The label already shows the new text.
        onValueChanged.Raise(text);
    }
}

void InputField::ShowText() {
    if (_placeholder) {
        _placeholder->setEnabled(_text.empty());
    }
    if (!_textLabel) {
        return;
    }
    TextFormat format = _textLabel->format();
    format.wrap = _rules.multiline;
    _textLabel->setFormat(format);
    _textLabel->setRichText(false);
    _textLabel->setText(_text);
    if (!_isFocused || !_textLabel->viewport()) {
        _textLabel->viewport() = LabelViewport();
    }
}

void InputField::ShowCaret() {
    const TextLayout& layout = _textLabel->layout();
    Geometry& marks = _textLabel->viewport()->marks;
    marks.Clear();
    for (std::size_t index = _editor.selectionBegin(); index < _editor.selectionEnd(); ++index) {
        const PlacedGlyph& glyph = layout.glyphs.at(index);
        // The next caret gives the width with kerning. Where it stands further left, at the start
        // of the following line, the difference is negative and the glyph's advance is used.
        const float kerned = layout.CaretAt(index + 1).x - glyph.position.x;
        marks.AddQuad(TextCell(glyph.position, kerned > 0 ? kerned : glyph.advance, layout.fontSize), {},
                      kSelectionShade);
    }

    const Rect caret = TextCell(layout.CaretAt(_editor.caret()), kCaretWidthEms * layout.fontSize, layout.fontSize);
    // Counted from the last action, so the caret shows right after one: 0.3 s later it is there,
    // at 0.7 s hidden, at 1.2 s there again.
    const double blink = std::fmod(engine().time().unscaledTime() - _lastActionTime, kCaretBlinkSeconds);
    if (!_editor.hasSelection() && blink < kCaretBlinkSeconds / 2) {
        marks.AddQuad(caret, {});
    }
    ScrollToShow(caret);
}

// Scrolls no further than the caret needs, and back when the text has become shorter.
void InputField::ScrollToShow(const Rect& caret) {
    const Rect& box = _textLabel->rectTransform().rect();
    const TextLayout& layout = _textLabel->layout();
    const int axis = _rules.multiline ? 1 : 0;
    const Vec2 overflow = glm::max(layout.size + Vec2(caret.width, 0) - box.size(), 0.0f);

    // In a box from 0 to 100, text 130 wide with a caret 1 wide overflows by 31. A caret at 130
    // gives scroll -31; moved back to 20, it raises the scroll to -20, just enough to be seen.
    float& scroll = _textLabel->viewport()->scroll[axis];
    scroll = std::clamp(scroll, -overflow[axis], overflow[axis]);
    scroll = std::max(scroll, box.min()[axis] - caret.min()[axis]);
    scroll = std::min(scroll, box.max()[axis] - caret.max()[axis]);
}

}  // namespace platform

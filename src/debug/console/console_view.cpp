/*
 * Collects the written log lines, edits a command line from raw key strokes and draws both into
 * labels. `OnUpdate` drives it each frame: first the toggle key, then the strokes, then scrolling
 * by pointer and wheel, and last the log if something has marked it stale. Lines are collected
 * from awake to destroy, also while the window is closed, but are drawn only while it is open. A
 * typed line passes from `Enter` to `Submit`, which raises `BeforeCommand` before it runs the
 * command.
 */
#include "debug/console/console_view.h"

#include "base/format.h"
#include "platform/host/engine.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/rect_transform.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/graphics/label.h"

namespace calverin::debug {

namespace {

constexpr std::size_t kMaxLogLines = 1000;
constexpr std::size_t kMaxLineLength = 2000;
constexpr float kLinesPerNotch = 3;
/// The end of a longer input line is what shows.
constexpr std::size_t kCharactersBeforeCaret = 100;

Color ColorOfLevel(LogLevel level) {
    switch (level) {
        case LogLevel::Error:
            return {1, 0.52f, 0.48f, 1};
        case LogLevel::Warning:
            return {1, 0.78f, 0.35f, 1};
        default:
            return {0.93f, 0.9f, 0.84f, 1};
    }
}

}  // namespace

void ConsoleView::DescribeFields(FieldList& fields) {
    fields.Add("window", &ConsoleView::_window).Required();
    fields.Add("row", &ConsoleView::_row).Required();
    fields.Add("input", &ConsoleView::_input).Required();
}

void ConsoleView::OnAwake() {
    // The label from the prefab serves as the bottom row and as the model that `RowAt` copies.
    _rows = {_row};
    platform::Console::lineWritten().Add(Bind<&ConsoleView::OnLineWritten>(this));
}

void ConsoleView::OnDestroy() {
    platform::Console::lineWritten().Remove(Bind<&ConsoleView::OnLineWritten>(this));
}

bool ConsoleView::isOpen() const {
    return _window->isActiveSelf();
}

void ConsoleView::Open() {
    // An input field that kept the focus could take the keys typed into the console as well.
    for (const Ref<InputField>& field : engine().scene().FindComponents<InputField>()) {
        field->Unfocus();
    }
    _window->SetActive(true);
    _window->GetComponentInChildren<Canvas>()->FitCamera();
    _isLogStale = true;
    ShowInput();
}

void ConsoleView::Close() {
    _window->SetActive(false);
}

void ConsoleView::Submit(std::string_view line) {
    // Back to the newest lines, where the output of the command will appear.
    _scroll = 0;
    BeforeCommand.Raise(line);
    RunCommandLine(_commands, line);
}

// A new line at the front moves each older one up by an index. Someone scrolled back by 5
// therefore goes to 6 and sees the same lines; below 1 the scroll stays as it is and the new line
// comes into sight.
void ConsoleView::OnLineWritten(LogLevel level, std::string_view line) {
    _log.push_front({level, std::string(Substring(line, 0, kMaxLineLength))});
    if (_log.size() > kMaxLogLines) {
        _log.pop_back();
    }
    // Whoever has scrolled back keeps their place.
    Scroll(_scroll >= 1 ? 1 : 0);
}

void ConsoleView::OnUpdate() {
    const Input& input = engine().input();
    // The key also types its character, in the same frame.
    if (input.WasKeyPressed(Key::Backquote)) {
        return isOpen() ? Close() : Open();
    }
    for (const KeyStroke& stroke : input.keyStrokes()) {
        // Asked again for each stroke, since Escape or a command may close the window halfway; the
        // strokes left in that frame are then dropped.
        if (isOpen()) {
            Handle(stroke);
            ShowInput();
        }
    }
    if (isOpen()) {
        FollowPointer();
        if (std::exchange(_isLogStale, false)) {
            ShowLog();
        }
    }
}

void ConsoleView::Handle(const KeyStroke& stroke) {
    switch (stroke.key) {
        case Key::Enter:
            return Enter();
        case Key::Escape:
            return Close();
        case Key::Up:
            return Recall(-1);
        case Key::Down:
            return Recall(1);
        default:
            return ApplyEditingKey(_editor, stroke);
    }
}

void ConsoleView::Enter() {
    // A copy, because the editor is emptied before the line is used. The editor and the history
    // are settled before `Submit`, so they are in order even if the command throws.
    const std::string line = _editor.text();
    if (IsBlank(line)) {
        return;
    }
    _editor.setText("");
    _history.push_back(line);
    _recalled = static_cast<int>(_history.size());
    Submit(line);
}

void ConsoleView::Recall(int step) {
    const int end = static_cast<int>(_history.size());
    // With three lines in the history `end` is 3. Up from 3 gives 2, the latest line, and Down
    // from there gives 3 again, an empty line. Up at 0 stays at 0, and as nothing changed the text
    // being edited is left alone.
    const int wanted = std::clamp(_recalled + step, 0, end);
    if (std::exchange(_recalled, wanted) != wanted) {
        _editor.setText(wanted == end ? "" : _history.at(static_cast<std::size_t>(wanted)));
    }
}

void ConsoleView::FollowPointer() {
    const Input& input = engine().input();
    const float y = input.pointerPosition().y;
    // Positive when the pointer moves down, which scrolls towards older lines. The frame of the
    // press itself is left out below, as the pointer may have jumped there from elsewhere.
    const float fall = std::exchange(_pointerY, y) - y;
    if (input.isPointerHeld() && !input.wasPointerPressed() && fall != 0) {
        // Pixels become lines: with a font size of 20 and a scale of 2, a drag of 80 is 2 lines.
        Scroll(fall / (_row->fontSize() * _row->canvas()->scaleFactor()));
    }
    if (input.wheel() != 0) {
        Scroll(input.wheel() * kLinesPerNotch);
    }
}

void ConsoleView::Scroll(float lines) {
    // The upper limit is applied first: for an empty log it is -1, and the outer `max` brings that
    // back to 0. Adding 0 lines is a way to just mark the log stale.
    _scroll = std::max(0.0f, std::min(_scroll + lines, static_cast<float>(_log.size()) - 1));
    _isLogStale = true;
}

// The rows are stacked from the bottom, until they run off the top of the screen.
void ConsoleView::ShowLog() {
    const float room = _row->rectTransform().parent()->rect().height;
    std::size_t used = 0;
    float filled = 0;
    // The scroll keeps its fraction so that slow drags add up, but the drawing drops it: 2.7
    // starts at index 2.
    for (auto index = static_cast<std::size_t>(_scroll); index < _log.size() && filled < room; ++index) {
        Label& row = RowAt(used++);
        row.setText(_log[index].text);
        row.setColor(ColorOfLevel(_log[index].level));
        // Measured after the text is set, since a wrapped line is taller. The font size is the
        // least, so an empty line still takes up a row.
        const float height = std::max(row.preferredHeight(), row.fontSize());
        row.rectTransform().SetOffsets({0, filled}, {0, filled + height});
        filled += height;
    }
    // Rows left over from a fuller drawing are blanked and kept for later use.
    for (; used < _rows.size(); ++used) {
        _rows[used]->setText("");
    }
}

Label& ConsoleView::RowAt(std::size_t index) {
    // `ShowLog` asks for rows in order, so the index is at most one past the end and a single copy
    // is enough.
    if (index == _rows.size()) {
        _rows.push_back(engine().scene().Instantiate(_row->object(), _row->object().parent())->GetComponent<Label>());
    }
    return *_rows.at(index);
}

void ConsoleView::ShowInput() {
    const std::string text = _editor.text();
    const std::size_t caret = _editor.caret();
    // With the caret at 150 in a text of 160 characters, characters 50 to 149 come before the bar
    // and the last 10 after it.
    const std::size_t shown = std::min(caret, kCharactersBeforeCaret);
    _input->setText(Concat("> ", Substring(text, caret - shown, shown), "|", Substring(text, caret)));
}

}  // namespace calverin::debug

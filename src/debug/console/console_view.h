// The console on the screen: the log above a line to type in. The backquote key opens and closes it.
//
// It reads the keyboard and the pointer itself, so it works while the game has switched its input off.
#pragma once

#include <deque>

#include "base/console.h"
#include "debug/console/command.h"
#include "platform/scene/behaviour.h"
#include "platform/text/text_editor.h"

namespace platform {
class Label;
struct KeyStroke;
}  // namespace platform

namespace calverin::debug {

/// Fields: window (shown while it is open), row (the label for the newest line, copied for the others), input.
class ConsoleView final : public Behaviour {
public:
    static void DescribeFields(FieldList& fields);

    Event<std::string_view> BeforeCommand;

    /// The table must outlive the view.
    void setCommands(std::span<const Command> commands) { _commands = commands; }

    bool isOpen() const;
    void Open();
    void Close();

    /// As if the line had been typed.
    void Submit(std::string_view line);

private:
    struct LogLine {
        LogLevel level;
        std::string text;
    };

    void OnAwake() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void OnLineWritten(LogLevel level, std::string_view line);
    void Handle(const KeyStroke& stroke);
    void Enter();
    void Recall(int step);
    void FollowPointer();
    void Scroll(float lines);
    void ShowLog();
    void ShowInput();
    Label& RowAt(std::size_t index);

    Ref<SceneObject> _window;
    Ref<Label> _row;
    Ref<Label> _input;
    std::vector<Ref<Label>> _rows;

    std::span<const Command> _commands;
    TextRules _rules;
    TextEditor _editor{_rules};
    std::vector<std::string> _history;
    /// Past the end of the history for a new line.
    int _recalled = 0;

    /// The newest first.
    std::deque<LogLine> _log;
    /// How many lines are scrolled out at the bottom.
    float _scroll = 0;
    float _pointerY = 0;
    bool _isLogStale = true;
};

}  // namespace calverin::debug

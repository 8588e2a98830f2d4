// A text being typed, with its caret and selection. Positions count code points.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "base/enum.h"

namespace platform {

NAMED_ENUM(TextContentType, Standard, EmailAddress);

struct TextRules {
    /// 0 for no limit.
    int characterLimit = 0;
    TextContentType contentType = TextContentType::Standard;
    bool multiline = false;
};

class TextEditor {
public:
    explicit TextEditor(const TextRules& rules) : _rules(rules) {}

    std::string text() const;
    /// Applies the rules, as typing does, and leaves the caret at the end.
    void setText(std::string_view text);

    std::size_t length() const { return _text.size(); }
    std::size_t caret() const { return _caret; }
    std::size_t selectionBegin() const { return std::min(_caret, _anchor); }
    std::size_t selectionEnd() const { return std::max(_caret, _anchor); }
    bool hasSelection() const { return _caret != _anchor; }

    /// Replaces the selection with as much of a text as the rules allow.
    void Insert(std::string_view text);
    /// These erase the selection, or else one character.
    void EraseBackward();
    void EraseForward();

    void MoveTo(std::size_t index, bool select);
    void MoveLeft(bool select);
    void MoveRight(bool select);
    void SelectAll();

    /// Whether typing may put the character in. No control character goes in: a single line takes no line break, nor a
    /// line or paragraph separator.
    static bool Accepts(char32_t character, const TextRules& rules);

private:
    void EraseSelection();

    const TextRules& _rules;
    std::u32string _text;
    std::size_t _caret = 0;
    std::size_t _anchor = 0;
};

}  // namespace platform

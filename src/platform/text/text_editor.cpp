/*
 * Edits text held as code points, with a caret and an anchor as the ends of the selection. Changes
 * go through the selection: inserting replaces it, and erasing without one first selects the
 * neighbouring character.
 */
#include "platform/text/text_editor.h"

#include "base/text.h"

namespace platform {

std::string TextEditor::text() const {
    return EncodeUtf8(_text);
}

void TextEditor::setText(std::string_view text) {
    // Erased here because inserting leaves the selection alone when it accepts nothing, and an
    // empty text must still clear the old one.
    SelectAll();
    EraseSelection();
    Insert(text);
}

// Reads no further than the limit leaves room for, so that a paste of any size costs no more than what goes in.
void TextEditor::Insert(std::string_view text) {
    const auto limit = static_cast<std::size_t>(std::max(_rules.characterLimit, 0));
    // With a limit of 10 and 3 of 8 characters selected, 5 are kept and 5 more fit. A limit of 0
    // sets none; the byte count then suffices, as no character takes less than a byte.
    const std::size_t kept = _text.size() - (selectionEnd() - selectionBegin());
    const std::size_t room = limit == 0 ? text.size() : limit - std::min(limit, kept);
    std::u32string accepted;
    for (std::size_t position = 0; position < text.size() && accepted.size() < std::max<std::size_t>(room, 1);) {
        if (const char32_t character = NextCodePoint(text, position); Accepts(character, _rules)) {
            accepted += character;
        }
    }
    if (accepted.empty()) {
        return;
    }
    EraseSelection();
    accepted.resize(std::min(accepted.size(), room));
    _text.insert(_caret, accepted);
    MoveTo(_caret + accepted.size(), false);
}

void TextEditor::EraseBackward() {
    if (!hasSelection()) {
        MoveLeft(true);
    }
    EraseSelection();
}

void TextEditor::EraseForward() {
    if (!hasSelection()) {
        MoveRight(true);
    }
    EraseSelection();
}

void TextEditor::MoveTo(std::size_t index, bool select) {
    _caret = std::min(index, _text.size());
    if (!select) {
        _anchor = _caret;
    }
}

void TextEditor::MoveLeft(bool select) {
    // Without extending, a selection collapses to its start. At 0 the caret stays, where a plain
    // subtraction would wrap round.
    MoveTo(hasSelection() && !select ? selectionBegin() : std::max<std::size_t>(_caret, 1) - 1, select);
}

void TextEditor::MoveRight(bool select) {
    MoveTo(hasSelection() && !select ? selectionEnd() : _caret + 1, select);
}

void TextEditor::SelectAll() {
    _anchor = 0;
    _caret = _text.size();
}

bool TextEditor::Accepts(char32_t character, const TextRules& rules) {
    if (character == U'\n' || character == 0x2028 || character == 0x2029) {
        return rules.multiline;
    }
    if (character == U' ') {
        return rules.contentType != TextContentType::EmailAddress;
    }
    // The controls of C0, DEL and C1.
    return character > U' ' && (character < 0x7F || character > 0x9F);
}

void TextEditor::EraseSelection() {
    _text.erase(selectionBegin(), selectionEnd() - selectionBegin());
    MoveTo(selectionBegin(), false);
}

}  // namespace platform

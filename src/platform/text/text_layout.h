// Breaks a styled text into lines and places its glyphs in a box. Needs no graphics, so it is the same headless.
#pragma once

#include <optional>
#include <vector>

#include "platform/text/font_face.h"
#include "platform/text/rich_text.h"
#include "platform/text/text_format.h"

namespace platform {

struct PlacedGlyph {
    /// None for blanks and control characters.
    std::optional<GlyphId> glyph;
    /// The pen, on the baseline.
    Vec2 position{};
    float advance = 0;
    std::optional<Color> color;
};

struct TextLine {
    /// The range of the line in `TextLayout::glyphs`, with its trailing blanks and line break.
    std::size_t begin = 0;
    std::size_t end = 0;
    /// From the left edge of the box, indent included, to the end of the last visible glyph.
    float width = 0;
    /// Where the pen starts.
    Vec2 origin{};
};

struct TextLayout {
    /// One for each character of the text.
    std::vector<PlacedGlyph> glyphs;
    /// At least one. An empty text, and the place after a final line break, have a line for the caret to stand on.
    std::vector<TextLine> lines;
    /// The size used, which best fit may have lowered.
    float fontSize = 0;
    Vec2 size{};
    bool breaksWords = false;

    /// The lines that hold characters.
    int lineCount() const;
    /// The line on which a caret before the character at an index stands; the text's length gives the last line.
    std::size_t LineOf(std::size_t index) const;
    /// The point on the baseline at which that caret stands.
    Vec2 CaretAt(std::size_t index) const;
    std::size_t NearestCaret(Vec2 point) const;
};

TextLayout LayOutText(const FontFace& face, const StyledText& text, const TextFormat& format, const Rect& box);

/// The room that a text takes at its full size, within a width where it wraps.
Vec2 MeasureText(const FontFace& face, const StyledText& text, const TextFormat& format, float width);

}  // namespace platform

// How a text is set in its box.
#pragma once

#include "base/enum.h"

namespace platform {

/// The low byte is the horizontal alignment and the high byte the vertical one. The middle row centres the lines'
/// full height; the midline row centres their capitals.
NAMED_ENUM(TextAlignment, TopLeft = 257, Top = 258, TopRight = 260, Left = 513, Center = 514, Right = 516,
           BottomLeft = 1025, Bottom = 1026, BottomRight = 1028, MidlineLeft = 4097, Midline = 4098,
           MidlineRight = 4100);

struct TextFormat {
    bool operator==(const TextFormat&) const = default;

    /// The height of an em, in the units of the box.
    float fontSize = 36;
    TextAlignment alignment = TextAlignment::Center;
    bool wrap = true;
    /// Shrinks the text, down to `minFontSize`, until it fits the box without a word being broken.
    /// A wrapped text whose last line would hold a word alone takes the word before it down to that line too, where
    /// both fit.
    bool keepsLastWordCompany = false;
    bool bestFit = false;
    float minFontSize = 18;
    /// A factor on the face's line height.
    float lineSpacing = 1;
};

}  // namespace platform

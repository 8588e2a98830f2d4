/*
 * Breaks a styled text into lines and sets its glyphs in a box. LineBreaker gives each character
 * an advance, fills lines greedily and leaves positions relative to the start of their line;
 * BreakToFit repeats that at smaller sizes when best fit asks for it. LayOutText then aligns the
 * lines and adds their origins, which needs the final widths and font size. The caret queries read
 * the finished layout and rely on one glyph entry for each character, blanks included. Y grows
 * upwards, so later lines have lower baselines.
 */
#include "platform/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace platform {
namespace {

/// A box sized to its text must still hold it after rounding.
constexpr float kFitTolerance = 0.01f;
constexpr float kBestFitStep = 0.5f;
constexpr char32_t kNoBreakSpace = 0xA0;
constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr int kSpacesPerTab = 4;

// Control characters count as blanks too, as their codes lie below the space. The no-break space
// is left out: it has no glyph either, but offers no place to break.
bool IsBreakingBlank(char32_t code) {
    return code <= U' ' || code == kZeroWidthSpace;
}

bool IsDash(char32_t code) {
    return code == U'-' || code == U'–' || code == U'—';
}

// Digits count as letters. The two codes cut out of the accented Latin range are the
// multiplication and division signs.
bool IsLetter(char32_t code) {
    return (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z') || (code >= U'0' && code <= U'9') ||
           (code >= 0xC0 && code <= 0x24F && code != 0xD7 && code != 0xF7) || (code >= 0x400 && code <= 0x52F);
}

/// A Russian word of one letter, a preposition or a conjunction, keeps to the word that it leads.
bool IsLeadingWord(const StyledText& text, std::size_t index) {
    constexpr std::u32string_view kLetters = U"авиксоуяАВИКСОУЯ";
    // Only the character before is checked here, since MayStartLine has already found a blank
    // after the letter.
    return kLetters.find(text[index].code) != kLetters.npos && (index == 0 || !IsLetter(text[index - 1].code));
}

/// A line may end after blanks, but for those after a Russian word of one letter, and after a dash inside a word;
/// never after the sign of a number.
bool MayStartLine(const StyledText& text, std::size_t index) {
    // The index must be at least 1. SetLine never asks about a line's first character, and
    // KeepLastWordCompany stops at the line's begin.
    const char32_t before = text[index - 1].code;
    if (IsBreakingBlank(before)) {
        return index < 2 || !IsLeadingWord(text, index - 2);
    }
    // In "well-known" the k may start a line; in "at -5" the dash follows a blank, so the 5 may
    // not.
    return IsDash(before) && index >= 2 && !IsBreakingBlank(text[index - 2].code);
}

// The result is in ems, which Shape scales by the font size. A tab is four spaces wide wherever it
// stands, and other control characters take no room.
float BlankAdvance(const FontFace& face, char32_t code) {
    const float space = face.Advance(face.GlyphFor(U' '));
    if (code == U'\t') {
        return space * kSpacesPerTab;
    }
    return code == U' ' || code == kNoBreakSpace ? space : 0;
}

/// Sets a text flush left at one size, every baseline at 0.
class LineBreaker {
public:
    // Shaping comes first because SetLine needs the advances. Without wrapping the limit is the
    // largest float, so in practice only line breaks end a line.
    LineBreaker(const FontFace& face, const StyledText& text, const TextFormat& format, float fontSize, float width)
        : _face(face), _text(text), _limit(format.wrap ? width + kFitTolerance : std::numeric_limits<float>::max()) {
        _layout.fontSize = fontSize;
        _layout.glyphs.reserve(text.size());
        for (const StyledCharacter& character : text) {
            _layout.glyphs.push_back(Shape(character));
        }
        // Each line begins where the last one ended, so the lines cover the text without gaps.
        // SetLine returns an index past its begin, which lets the loop end.
        for (std::size_t begin = 0; begin < text.size(); begin = _layout.lines.back().end) {
            AddLine(begin, SetLine(begin));
        }
        // "A" and a line break give the lines [0, 2) and [2, 2), the second for the caret.
        if (text.empty() || text.back().code == U'\n') {
            AddLine(text.size(), text.size());
        }
        if (format.wrap && format.keepsLastWordCompany) {
            KeepLastWordCompany();
        }
        // Spacing stretches only the steps between baselines: three lines at a spacing of 1.5 take
        // 1 + 2 * 1.5 = 4 line heights. An empty text keeps a height of 0.
        if (const int count = _layout.lineCount(); count > 0) {
            _layout.size.y = fontSize * face.lineHeight() * (1 + static_cast<float>(count - 1) * format.lineSpacing);
        }
    }

    TextLayout Take() { return std::move(_layout); }

private:
    PlacedGlyph Shape(const StyledCharacter& character) const {
        if (IsBreakingBlank(character.code) || character.code == kNoBreakSpace) {
            return {std::nullopt, {}, BlankAdvance(_face, character.code) * _layout.fontSize, character.color};
        }
        const GlyphId glyph = _face.GlyphFor(character.code);
        return {glyph, {}, _face.Advance(glyph) * _layout.fontSize, character.color};
    }

    // A blank on either side has no glyph, so it cuts the pair. The index must not be 0.
    float KerningBefore(std::size_t index) const {
        const std::optional<GlyphId> left = _layout.glyphs[index - 1].glyph;
        const std::optional<GlyphId> right = _layout.glyphs[index].glyph;
        return left && right ? _face.Kerning(*left, *right) * _layout.fontSize : 0;
    }

    /// Places characters until the line is full, and returns where the next line begins.
    std::size_t SetLine(std::size_t begin) {
        std::optional<std::size_t> lastBreak;
        float pen = 0;
        for (std::size_t index = begin; index < _text.size(); ++index) {
            PlacedGlyph& placed = _layout.glyphs[index];
            const bool isFirst = index == begin;
            // The indent is a floor, not an offset: with an indent of 50, a pen at 30 jumps to 50
            // and one at 70 stays.
            placed.position.x = std::max(isFirst ? 0 : pen + KerningBefore(index), _text[index].indent);
            pen = placed.position.x + placed.advance;
            if (_text[index].code == U'\n') {
                return index + 1;
            }
            // A first character stays even where it is wider than the box, or the line would never
            // advance. Blanks may hang past the limit without breaking the line.
            if (isFirst || IsBreakingBlank(_text[index].code)) {
                continue;
            }
            // Noted before the limit is tested, so that the very character that overflows can
            // start the next line.
            if (MayStartLine(_text, index)) {
                lastBreak = index;
            }
            if (pen > _limit) {
                // With no break place on the line, the word is cut at this character, which
                // FitsBox counts as not fitting.
                _layout.breaksWords |= !lastBreak;
                return lastBreak.value_or(index);
            }
        }
        return _text.size();
    }

    // Counts runs of glyphs by their first one. "One-two" is a single word, while a no-break space
    // parts two.
    std::size_t WordsOn(const TextLine& line) const {
        std::size_t words = 0;
        for (std::size_t index = line.begin; index < line.end; ++index) {
            const bool isGlyph = _layout.glyphs[index].glyph.has_value();
            words += isGlyph && (index == line.begin || !_layout.glyphs[index - 1].glyph) ? 1 : 0;
        }
        return words;
    }

    void KeepLastWordCompany() {
        std::vector<TextLine>& lines = _layout.lines;
        // The line before needs two words so that one can stay behind. A line break between the
        // two lines is the writer's own and is kept.
        if (lines.size() < 2 || WordsOn(lines.back()) != 1 || WordsOn(lines[lines.size() - 2]) < 2 ||
            _text[lines.back().begin - 1].code == U'\n') {
            return;
        }
        const TextLine before = lines[lines.size() - 2];
        std::size_t start = before.end - 1;
        // Walks back over trailing blanks to the last place where a line may start. From "one two
        // three " it stops at the t of "three", and a Russian one-letter word goes along with the
        // word it leads.
        while (start > before.begin && !(_layout.glyphs[start].glyph && MayStartLine(_text, start))) {
            --start;
        }
        if (start <= before.begin) {
            return;
        }
        // SetLine overwrites positions, so the copy restores them when the joined line would break
        // again before its end.
        const std::vector<PlacedGlyph> kept = _layout.glyphs;
        const std::size_t end = lines.back().end;
        if (SetLine(start) < end) {
            _layout.glyphs = kept;
            return;
        }
        lines.resize(lines.size() - 2);
        // The width may have come from the two lines just removed, so it is taken anew from the
        // rest; AddLine then counts the new ones.
        _layout.size.x = 0;
        for (const TextLine& line : lines) {
            _layout.size.x = std::max(_layout.size.x, line.width);
        }
        AddLine(before.begin, start);
        AddLine(start, end);
    }

    // The width ends at the last glyph, so trailing blanks do not shift an aligned line. SetLine
    // must have placed the range first.
    void AddLine(std::size_t begin, std::size_t end) {
        TextLine line{begin, end};
        for (std::size_t index = begin; index < end; ++index) {
            if (const PlacedGlyph& placed = _layout.glyphs[index]; placed.glyph) {
                line.width = placed.position.x + placed.advance;
            }
        }
        _layout.size.x = std::max(_layout.size.x, line.width);
        _layout.lines.push_back(line);
    }

    const FontFace& _face;
    const StyledText& _text;
    float _limit;
    TextLayout _layout;
};

/// The room above the accents and below the descenders may stick out of the box.
bool FitsBox(const FontFace& face, const TextLayout& layout, const Rect& box) {
    // At size 20 and a line height of 1.2 ems, the text may be 4 units taller than the box.
    const float spareHeight = (face.lineHeight() - 1) * layout.fontSize;
    return !layout.breaksWords && layout.size.x <= box.width + kFitTolerance &&
           layout.size.y - spareHeight <= box.height + kFitTolerance;
}

TextLayout BreakToFit(const FontFace& face, const StyledText& text, const TextFormat& format, const Rect& box) {
    const auto shrunkBy = [&](int steps) {
        // The last step may overshoot the minimum: from 10 down to 8.8 takes three steps, to 8.5,
        // which is raised to 8.8.
        const float fontSize = std::max(format.fontSize - static_cast<float>(steps) * kBestFitStep, format.minFontSize);
        return LineBreaker(face, text, format, fontSize, box.width).Take();
    };
    TextLayout fullSize = LineBreaker(face, text, format, format.fontSize, box.width).Take();
    if (!format.bestFit || format.fontSize <= format.minFontSize || FitsBox(face, fullSize, box)) {
        return fullSize;
    }
    // Halves the range between a step count that fails and one taken as enough. From 36 to 18
    // there are 36 steps, and the first try is step 18, size 27. The minimum size is itself never
    // tested, and is used even where the text does not fit.
    int tooFew = 0;
    int enough = static_cast<int>(std::ceil((format.fontSize - format.minFontSize) / kBestFitStep));
    while (enough - tooFew > 1) {
        const int steps = (tooFew + enough) / 2;
        (FitsBox(face, shrunkBy(steps), box) ? enough : tooFew) = steps;
    }
    return shrunkBy(enough);
}

/// How much of the spare width lies left of a line.
float LeftShare(TextAlignment alignment) {
    // The low bytes 1, 2 and 4 become 0, 0.5 and 1.
    return static_cast<float>((static_cast<int>(alignment) & 0xFF) >> 1) / 2;
}

float FirstBaseline(const FontFace& face, TextAlignment alignment, float fontSize, float toLastLine, const Rect& box) {
    const auto isInRowOf = [alignment](TextAlignment other) {
        return static_cast<int>(alignment) >> 8 == static_cast<int>(other) >> 8;
    };
    if (isInRowOf(TextAlignment::Top)) {
        return box.y + box.height - face.ascender() * fontSize;
    }
    if (isInRowOf(TextAlignment::Bottom)) {
        // The last line's descender, a negative number, rests on the bottom edge; the first
        // baseline lies `toLastLine` above that line's.
        return box.y - face.descender() * fontSize + toLastLine;
    }
    // In a box from 0 to 100, with 40 between first and last baselines and capitals 14 high, the
    // first baseline is (100 + 40 - 14) / 2 = 63. The last is at 23, leaving 23 below it and 23
    // above the capitals.
    const float twiceMiddle = isInRowOf(TextAlignment::Midline) ? face.capHeight() : face.ascender() + face.descender();
    return box.y + (box.height + toLastLine - twiceMiddle * fontSize) / 2;
}

}  // namespace

int TextLayout::lineCount() const {
    const bool endsEmpty = !lines.empty() && lines.back().begin == lines.back().end;
    return static_cast<int>(lines.size()) - (endsEmpty ? 1 : 0);
}

std::size_t TextLayout::LineOf(std::size_t index) const {
    std::size_t line = 0;
    // An index equal to a line's end belongs to the next line, save on the last one.
    while (line + 1 < lines.size() && index >= lines[line].end) {
        ++line;
    }
    return line;
}

Vec2 TextLayout::CaretAt(std::size_t index) const {
    if (index < glyphs.size()) {
        return glyphs[index].position;
    }
    // Past the last character the caret stands after its advance, or at the origin of the empty
    // last line.
    const TextLine& last = lines.back();
    return last.begin == last.end ? last.origin : glyphs.back().position + Vec2{glyphs.back().advance, 0};
}

std::size_t TextLayout::NearestCaret(Vec2 point) const {
    // Letters rise above their baseline, so the point is lowered by a third of the font size
    // before it is compared with the baselines.
    const float baseline = point.y - fontSize / 3;
    const auto line = std::min_element(lines.begin(), lines.end(), [baseline](const TextLine& a, const TextLine& b) {
        return std::abs(a.origin.y - baseline) < std::abs(b.origin.y - baseline);
    });
    // The end of any line but the last is already the next line's first caret, so the search stops
    // one short of it.
    const std::size_t lastCaret = line + 1 == lines.end() ? line->end : line->end - 1;
    std::size_t index = line->begin;
    while (index < lastCaret && point.x > glyphs[index].position.x + glyphs[index].advance / 2) {
        ++index;
    }
    return index;
}

TextLayout LayOutText(const FontFace& face, const StyledText& text, const TextFormat& format, const Rect& box) {
    TextLayout layout = BreakToFit(face, text, format, box);
    const float lineStep = layout.fontSize * face.lineHeight() * format.lineSpacing;
    // An empty text counts no lines, and the floor keeps the distance from going negative.
    const float toLastLine = lineStep * static_cast<float>(std::max(layout.lineCount() - 1, 0));
    float baseline = FirstBaseline(face, format.alignment, layout.fontSize, toLastLine, box);
    for (TextLine& line : layout.lines) {
        // A line wider than the box makes the spare width negative, so a centred one sticks out
        // equally on both sides.
        line.origin = {box.x + (box.width - line.width) * LeftShare(format.alignment), baseline};
        for (std::size_t index = line.begin; index < line.end; ++index) {
            layout.glyphs[index].position += line.origin;
        }
        baseline -= lineStep;
    }
    return layout;
}

Vec2 MeasureText(const FontFace& face, const StyledText& text, const TextFormat& format, float width) {
    return LineBreaker(face, text, format, format.fontSize, width).Take().size;
}

}  // namespace platform

/*
 * Checks text from markup to pixels, and the editing of it, with the default font. Markup is
 * parsed into styled code points, which are laid out into lines and glyph positions by a font
 * face; the atlas draws the same face's glyphs into one growing texture. Box widths are mostly
 * measured from sample strings in the font itself, so the expected line breaks don't depend on
 * hard-coded glyph sizes. Damaged copies of the font file then show which faces are refused and
 * which fall back to other metrics.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "harness/test_fonts.h"
#include "platform/text/font.h"
#include "platform/text/glyph_atlas.h"
#include "platform/text/text_editor.h"
#include "platform/text/text_layout.h"

namespace platform {
namespace {

using testing::ElementsAre;

// Built on first use and kept for the whole run, so the font is parsed once; the pointer is shared
// because an atlas takes its face that way.
const std::shared_ptr<const FontFace>& SharedFace() {
    static const auto face = std::make_shared<const FontFace>(DefaultFontFile());
    return face;
}

const FontFace& Face() {
    return *SharedFace();
}

// With wrapping off, the empty box puts no limit on the line, so the result is its natural width.
float WidthOf(std::string_view text, float fontSize = 40) {
    return MeasureText(Face(), ParsePlainText(text), {.fontSize = fontSize, .wrap = false}, 0).x;
}

// Takes the half-open range from begin to end, counted in code points, and gives it back as UTF-8.
std::string Visible(const StyledText& text, std::size_t begin, std::size_t end) {
    std::string result;
    for (std::size_t i = begin; i < end; ++i) {
        AppendCodePoint(result, text[i].code);
    }
    return result;
}

/// The lines at 40 units, joined by "|".
std::string Wrapped(std::string_view text, float width) {
    const StyledText styled = ParseRichText(text);
    const TextLayout layout = LayOutText(Face(), styled, {.fontSize = 40}, {0, 0, width, 1000});
    std::string lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        // A line's range includes the spaces and the line break that end it, so they show before
        // the bar.
        lines += (i > 0 ? "|" : "") + Visible(styled, layout.lines[i].begin, layout.lines[i].end);
    }
    return lines;
}

TEST(RichText, TagsNestAndAnythingElseIsText) {
    // Colors nest apart from indents: the first closing color tag ends blue inside the indent, so
    // d is red again but still indented by 12.5. The indent may then close after the outer color.
    const StyledText text = ParseRichText("a<color=#f00>б<color=\"blue\"><indent=12.5>c</color>d</color></indent>e");
    ASSERT_EQ(Visible(text, 0, text.size()), "aбcde");
    const Color red{1, 0, 0, 1};
    const std::optional<Color> colors[] = {{}, red, Color{0, 0, 1, 1}, red, {}};
    const float indents[] = {0, 0, 12.5f, 12.5f, 0};
    for (std::size_t i = 0; i < text.size(); ++i) {
        EXPECT_EQ(text[i].color, colors[i]) << i;
        EXPECT_EQ(text[i].indent, indents[i]) << i;
    }

    // A tag with a bad value, no end or an unknown name stays in the text character for character.
    for (const char* literal : {"1 < 2 > 0", "<color=#12>x", "<indent=wide>", "<indent=nan>", "<color", "<<>", "<b>"}) {
        const StyledText parsed = ParseRichText(literal);
        EXPECT_EQ(Visible(parsed, 0, parsed.size()), literal);
    }
    // A closing tag with nothing open is still taken as a tag and vanishes, leaving the x.
    EXPECT_EQ(ParseRichText("</color>x").size(), 1u);
}

TEST(FontFace, KernsLatinAndCyrillicAndRefusesOtherFiles) {
    // Kerning must save at least half a unit at size 40, so a rounding error can't pass for it.
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5f);
    EXPECT_LT(WidthOf("Га"), WidthOf("Г") + WidthOf("а") - 0.5f);
    EXPECT_THROW(FontFace("not a font"), ArgumentException);
}

TEST(TextLayout, BreaksLinesWhereAReaderExpects) {
    // The box is as wide as `widest`, and spaces at a line's end may hang over it. A short Russian
    // word such as "и" moves down with the word after it although it would fit, while the English
    // "a" stays. A word wider than the box breaks between glyphs: five zeros in a box two wide
    // give 2, 2 and 1.
    const struct {
        const char* text;
        const char* widest;
        const char* expected;
    } cases[] = {
        {"one two three", "one two", "one two |three"},
        {"one two    three", "one two", "one two    |three"},
        {"раз два три", "раз два", "раз два |три"},
        {"one\n\ntwo\n", "one two", "one\n|\n|two\n"},
        {"well-known", "known.", "well-|known"},
        {"take -500", "take -5", "take |-500"},
        {"a 10\u00A0coins", "10 coins", "a |10\u00A0coins"},
        {"ключ и замок", "ключ и за", "ключ |и замок"},
        {"весна, а лес", "весна, а ле", "весна, |а лес"},
        {"слова два", "слова д", "слова |два"},
        {"one a two", "one a t", "one a |two"},
        {"00000", "00", "00|00|0"},
        {"ab", "", "a|b"},
        {"", "one", ""},
    };
    for (const auto& [text, widest, expected] : cases) {
        EXPECT_EQ(Wrapped(text, WidthOf(widest)), expected);
    }
}

TEST(TextLayout, KeepsALastWordInCompanyWhereAsked) {
    const auto wrapped = [](std::string_view text, std::string_view widest) {
        const StyledText styled = ParseRichText(text);
        const TextLayout layout =
            LayOutText(Face(), styled, {.fontSize = 40, .keepsLastWordCompany = true}, {0, 0, WidthOf(widest), 1000});
        std::string lines;
        for (int i = 0; i < layout.lineCount(); ++i) {
            lines += (i > 0 ? "|" : "") + Visible(styled, layout.lines[i].begin, layout.lines[i].end);
        }
        return lines;
    };
    // Only "open." is too wide for the first line, so "it" goes down with it.
    EXPECT_EQ(wrapped("to break it open.", "to break it"), "to break |it open.");
    // A word put on its own line by a line break stays alone, and so does one whose neighbor would
    // not fit beside it, as in "one longer" below.
    EXPECT_EQ(wrapped("one two\nthree", "one two"), "one two\n|three");
    EXPECT_EQ(wrapped("alone", "alone"), "alone");
    EXPECT_EQ(wrapped("one longer", "longer"), "one |longer");
    // The same text without the option leaves the last word alone.
    EXPECT_EQ(Wrapped("to break it open.", WidthOf("to break it")), "to break it |open.");
}

TEST(TextLayout, AnIndentHoldsForTheLinesThatBeginWithinIt) {
    // Each line has room for two groups of zeros. The second line begins with the last indented
    // group, so it starts at 100 although its other group lies outside the tag; the third begins
    // outside and starts at 0.
    const TextLayout layout =
        LayOutText(Face(), ParseRichText("<indent=100>000 000 000</indent> 000 000 000"),
                   {.fontSize = 40, .alignment = TextAlignment::TopLeft}, {0, 0, 100 + WidthOf("000 000"), 500});
    std::vector<float> starts;
    for (const TextLine& line : layout.lines) {
        starts.push_back(layout.glyphs[line.begin].position.x);
    }
    EXPECT_THAT(starts, ElementsAre(100, 100, 0));
}

TEST(TextLayout, AlignsWithinTheBox) {
    const float width = WidthOf("Hi");
    // The box spans 10 to 210 across and 20 to 120 upwards, with its middle at 110 and 70. The
    // trailing space of "Hi " doesn't count towards the width, or right and centered text would
    // stand too far left. Midline centers the height of the capitals instead of the ascender and
    // descender.
    const struct {
        TextAlignment alignment;
        Vec2 pen;
    } cases[] = {
        {TextAlignment::TopLeft, {10, 120 - 40 * Face().ascender()}},
        {TextAlignment::BottomRight, {210 - width, 20 - 40 * Face().descender()}},
        {TextAlignment::Center, {110 - width / 2, 70 - 20 * (Face().ascender() + Face().descender())}},
        {TextAlignment::MidlineLeft, {10, 70 - 20 * Face().capHeight()}},
    };
    for (const auto& [alignment, pen] : cases) {
        const TextLayout layout =
            LayOutText(Face(), ParsePlainText("Hi "), {.fontSize = 40, .alignment = alignment}, {10, 20, 200, 100});
        EXPECT_LT(glm::distance(layout.glyphs[0].position, pen), 0.01f) << EnumName(alignment);
    }
}

TEST(TextLayout, BestFitTakesTheLargestSizeThatBreaksNoWord) {
    const auto sizeIn = [](float width, float height) {
        const TextFormat format{.fontSize = 60, .bestFit = true, .minFontSize = 20};
        return LayOutText(Face(), ParsePlainText("Расследование"), format, {0, 0, width, height}).fontSize;
    };
    // A roomy box stops at the format's own size of 60. A box 45 high takes size 45, so one line
    // counts as high as its font size. In the 10 by 10 box the size stops at the minimum of 20,
    // even though the word can't fit.
    EXPECT_EQ(sizeIn(1000, 1000), 60);
    EXPECT_EQ(sizeIn(WidthOf("Расследование", 33), 1000), 33);
    EXPECT_EQ(sizeIn(1000, 45), 45);
    EXPECT_EQ(sizeIn(10, 10), 20);
}

TEST(TextLayout, EveryCaretIsFoundAgainAtItsOwnPlace) {
    const TextLayout layout = LayOutText(Face(), ParsePlainText("one two\n\nthree\n"), {}, {0, 0, 100, 400});
    // There is one caret more than there are glyphs, so the place after the final line break is
    // tried too.
    for (std::size_t index = 0; index <= layout.glyphs.size(); ++index) {
        EXPECT_EQ(layout.NearestCaret(layout.CaretAt(index)), index);
    }
}

TEST(GlyphAtlas, KeepsTheRingOfALetterInsideAndItsHoleOutsideAsItGrows) {
    GlyphAtlas atlas(SharedFace());
    const Rect ring = atlas.Find(Face().GlyphFor(U'O')).texels;
    const int firstHeight = atlas.height();
    // These are 64 letters in a row in Unicode, enough to make the atlas grow past its first
    // height; none may be placed over the ring.
    for (char32_t letter = U'А'; letter <= U'я'; ++letter) {
        EXPECT_FALSE(atlas.Find(Face().GlyphFor(letter)).texels.Overlaps(ring));
    }
    EXPECT_GT(atlas.height(), firstHeight);

    // The byte value at the outline itself, with higher values inside the ink. It divides 255 by
    // the share of reach in reach plus depth: were the two equal, it would be 127.5.
    constexpr float kEdge = 255 * GlyphAtlas::kReach / (GlyphAtlas::kReach + GlyphAtlas::kDepth);
    // Read after the last Find, so the ring is checked in the atlas as grown.
    const auto* row = &atlas.texels()[static_cast<int>(ring.center().y) * GlyphAtlas::kWidth];
    int crossings = 0;
    for (int x = static_cast<int>(ring.x) + 1; x < ring.xMax(); ++x) {
        crossings += (row[x] > kEdge) != (row[x - 1] > kEdge);
    }
    // Across the middle of an O the row enters the ink, leaves it for the hole, enters again and
    // leaves.
    EXPECT_EQ(crossings, 4);
    EXPECT_LT(row[static_cast<int>(ring.center().x)], kEdge);
}

TEST(GlyphAtlas, AFontThatHasShownOnlyBlanksGivesATextureOfNothing) {
    Font font(DefaultFontFile());
    EXPECT_EQ(font.FindGlyph(font.face().GlyphFor(U' ')).texels, Rect{});
    const Bitmap pixels = font.AtlasTexture()->ProducePixels();
    // The texture is still one row high, since a texture can't have a height of 0.
    EXPECT_EQ(pixels.size(), (PixelSize{GlyphAtlas::kWidth, 1}));
    EXPECT_EQ(pixels.At(0, 0).r, 0);
}

/// The default font with the big-endian number of `size` bytes that stands `at` bytes into its table `table` set to
/// `value`.
std::string FontWithField(std::string_view table, std::size_t at, std::uint32_t value, int size) {
    std::string bytes = DefaultFontFile();
    const auto number = [&bytes](std::size_t from, std::size_t count) {
        return ReadBigEndian(std::string_view(bytes).substr(from, count));
    };
    // The list of tables starts 12 bytes in, with 16 bytes an entry and the number of entries at
    // byte 4. An entry begins with the table's name and has the table's offset at byte 8.
    for (std::size_t entry = 12; entry < 12 + 16 * number(4, 2); entry += 16) {
        if (bytes.compare(entry, 4, table) == 0) {
            const std::size_t field = number(entry + 8, 4) + at;
            for (int i = 0; i < size; ++i) {
                // The highest byte goes first: 0x8000 in two bytes is written as 0x80, then 0x00.
                // Checksums are left as they were.
                bytes.at(field + static_cast<std::size_t>(i)) =
                    static_cast<char>((value >> (8 * (size - 1 - i))) & 0xFF);
            }
        }
    }
    return bytes;
}

/// The default font with another number of units to the em, which its glyphs are measured in.
std::string FontWithUnitsPerEm(std::uint16_t units) {
    return FontWithField("head", 18, units, 2);
}

// Every field of a font file that the face reads, each with the values that matter: a file that can't set a line is
// refused, and line metrics that no face could have give way to a line an em high.
TEST(FontFace, EveryFieldOfTheFileGivesAFaceThatSetsLinesOrARefusal) {
    const std::string font = DefaultFontFile();
    // Metrics are in ems and matter only for a face that is accepted. A field of 4 bytes at 4 in
    // "hhea" covers both the ascender and the descender.
    const struct {
        const char* what;
        std::string bytes;
        bool isRefused;
        float ascender;
        float descender;
        // False when W falls back to glyph 0, the one for missing characters, which still needs an
        // advance above 0.
        bool hasW;
    } cases[] = {
        {"as it should be", font, false, 1.018f, -0.276f, true},
        {"empty", "", true},
        {"text", "not a font", true},
        {"NUL bytes", std::string(64, '\0'), true},
        {"cut within its list of tables", font.substr(0, 100), true},
        {"cut in half", font.substr(0, font.size() / 2), true},
        {"cut short of its last byte", font.substr(0, font.size() - 1), true},
        {"a list of tables naming one twice", std::string(font).replace(font.find("hmtx"), 4, "hhea"), true},
        {"0 units to the em", FontWithUnitsPerEm(0), true},
        {"15 units to the em", FontWithUnitsPerEm(15), true},
        {"65535 units to the em", FontWithUnitsPerEm(65535), true},
        {"an ascender of 32767", FontWithField("hhea", 4, 32767, 2), false, 0.8f, -0.2f, true},
        {"an ascender of -32768", FontWithField("hhea", 4, 0x8000, 2), false, 0.8f, -0.2f, true},
        {"a descender of 32767", FontWithField("hhea", 6, 32767, 2), false, 0.8f, -0.2f, true},
        {"a descender of -32768", FontWithField("hhea", 6, 0x8000, 2), false, 0.8f, -0.2f, true},
        // Then the ones of the table of other metrics count.
        {"an ascender and descender of 0", FontWithField("hhea", 4, 0, 4), false, 0.77f, -0.23f, true},
        // Then a map is made from the names of the glyphs.
        {"no map of characters", std::string(font).replace(font.find("cmap"), 4, "cmaq"), false, 1.018f, -0.276f, true},
        {"a map of characters of no known encoding", FontWithField("cmap", 4, 0xFFFFFFFF, 4), false, 1.018f, -0.276f,
         true},
        {"no glyphs", FontWithField("maxp", 4, 0, 2), true},
        {"one glyph, and a map naming those beyond it", FontWithField("maxp", 4, 1, 2), false, 1.018f, -0.276f, false},
        {"no advances", FontWithField("hhea", 34, 0, 2), true},
        {"more advances than glyphs", FontWithField("hhea", 34, 65535, 2), false, 1.018f, -0.276f, true},
    };
    for (const auto& [what, bytes, isRefused, ascender, descender, hasW] : cases) {
        try {
            const FontFace face(bytes);
            // Reached only if the constructor accepted the bytes; a refusal goes to the handler
            // below.
            EXPECT_FALSE(isRefused) << what;
            EXPECT_NEAR(face.ascender(), ascender, 0.001f) << what;
            EXPECT_NEAR(face.descender(), descender, 0.001f) << what;
            const GlyphId w = face.GlyphFor(U'W');
            EXPECT_EQ(w != 0, hasW) << what;
            EXPECT_GT(face.Advance(w), 0) << what;
        } catch (const ArgumentException&) {
            EXPECT_TRUE(isRefused) << what;
        }
    }
}

TEST(GlyphAtlas, AGlyphTooLargeForAnyLetterIsLeftBlank) {
    // Fewer units to the em make the same outline larger: a letter 1000 units wide is 62.5 ems
    // wide at 16 units, but 4 at 250, which is still drawn.
    const auto face = std::make_shared<const FontFace>(FontWithUnitsPerEm(16));
    EXPECT_TRUE(face->Outline(face->GlyphFor(U'W')).empty());
    GlyphAtlas atlas(face);
    EXPECT_EQ(atlas.Find(face->GlyphFor(U'W')).texels, Rect{});
    EXPECT_EQ(atlas.height(), 0);
    EXPECT_FALSE(FontFace(FontWithUnitsPerEm(250)).Outline(face->GlyphFor(U'W')).empty());
}

TEST(TextEditor, EditsByCodePointWithinItsRules) {
    // The editor follows later assignments to these rules, so they must outlive it.
    TextRules rules{.characterLimit = 5};
    TextEditor editor(rules);
    editor.setText("Мы\nшонок");
    // The line break is dropped before the limit is counted, so five letters remain.
    EXPECT_EQ(editor.text(), "Мышон");
    editor.EraseBackward();
    editor.MoveTo(1, false);
    // Four letters leave room for one more, so only the first of the two goes in.
    editor.Insert("ёж");
    EXPECT_EQ(editor.text(), "Мёышо");
    // Selects from the caret at 2 up to 4. The tab is refused and so doesn't replace the
    // selection, which EraseForward then removes.
    editor.MoveTo(4, true);
    editor.Insert("\t");
    EXPECT_TRUE(editor.hasSelection());
    editor.EraseForward();
    EXPECT_EQ(editor.text(), "Мёо");

    editor.MoveTo(0, false);
    editor.EraseBackward();
    EXPECT_EQ(editor.text(), "Мёо");
    rules = {.contentType = TextContentType::EmailAddress};
    editor.setText(" a@b.org ");
    EXPECT_EQ(editor.text(), "a@b.org");
    // No control goes in, of C0, DEL or C1; a mark that turns the direction of writing does.
    rules = {};
    // The literal is split because "b" is a hexadecimal digit and would be read as part of the
    // escape before it.
    editor.setText(
        "a\x1b\x7f\xC2\x85\xC2\x9B\xE2\x80\x8F\xC2\xA0"
        "b");
    EXPECT_EQ(editor.text(),
              "a\xE2\x80\x8F\xC2\xA0"
              "b");
    // Pasted bytes: what is no UTF-8 goes in as one replacement a sequence, a NUL not at all, and a single line takes
    // none of the other line breaks; however much is pasted, only the limit goes in.
    editor.setText(std::string("a\xE0\x80\xAF\0b\r\n\u2028\u2029c", 15));
    // The length of 15 bytes is given because the NUL would otherwise end the string early.
    EXPECT_EQ(editor.text(), "a\uFFFDbc");
    rules = {.characterLimit = 40};
    editor.setText(std::string(1 << 20, 'y'));
    EXPECT_EQ(editor.text(), std::string(40, 'y'));
    rules = {.multiline = true};
    editor.setText("a\r\nb\u2028c");
    // A carriage return and line feed become one line break, and U+2028 is kept.
    EXPECT_EQ(editor.text(), "a\nb\u2028c");
}

}  // namespace
}  // namespace platform

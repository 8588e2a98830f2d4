// Any bytes, as a font file, must give a font or an `ArgumentException`. A font must then measure and kern every glyph
// of a line of Latin and Cyrillic text, draw two of them into its atlas, and give the atlas's pixels. Drawing more
// would only slow the search: a glyph's field takes a tenth of a second in this build.
#include "base/console.h"
#include "base/exceptions.h"
#include "base/text.h"
#include "platform/text/font.h"

using namespace platform;

namespace {

constexpr std::string_view kLine = "Hg Ёж! fi 0123 Calverin «Щука» ∑";
constexpr std::string_view kDrawn = "gЖ";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Console::SetEcho(Echo::Nothing);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    Ref<Font> font;
    try {
        font = Make<Font>(std::string(data, size));
    } catch (const ArgumentException&) {
        return 0;
    }
    GlyphId previous = 0;
    for (std::size_t position = 0; position < kLine.size();) {
        const GlyphId glyph = font->face().GlyphFor(NextCodePoint(kLine, position));
        font->face().Advance(glyph);
        font->face().Kerning(previous, glyph);
        previous = glyph;
    }
    for (std::size_t position = 0; position < kDrawn.size();) {
        font->FindGlyph(font->face().GlyphFor(NextCodePoint(kDrawn, position)));
    }
    font->AtlasTexture()->ProducePixels();
    return 0;
}

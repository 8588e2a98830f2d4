#include "platform/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/exceptions.h"
#include "base/text.h"

namespace platform {
namespace {

/// No letter is larger or has more edges. A damaged file can describe a glyph that would take all memory or minutes
/// to draw; it is left blank.
constexpr float kLargestGlyphEms = 6;
constexpr std::size_t kMostGlyphEdges = 1 << 14;
/// For a face whose line metrics are damaged: lines an em apart, four fifths of it above the baseline.
constexpr float kFallbackAscender = 0.8f;
constexpr float kFallbackDescender = -0.2f;

/// Turns the curves of a glyph into edges that stray from them by no more than a tolerance.
class OutlineFlattener {
public:
    explicit OutlineFlattener(float emsPerUnit) : _emsPerUnit(emsPerUnit) {}

    /// Empty when there would be more than `kMostGlyphEdges`.
    std::vector<OutlineEdge> Flatten(FT_Outline& outline) {
        const FT_Outline_Funcs steps = {&MoveTo, &LineTo, &ConicTo, &CubicTo, 0, 0};
        if (FT_Outline_Decompose(&outline, &steps, this) != 0) {
            return {};
        }
        return std::move(_edges);
    }

private:
    static constexpr float kToleranceEms = 0.0004f;

    static OutlineFlattener& Of(void* self) { return *static_cast<OutlineFlattener*>(self); }

    /// What a step gives back to FreeType: anything but 0 stops it.
    int Outcome() const { return _edges.size() > kMostGlyphEdges ? 1 : 0; }

    static int MoveTo(const FT_Vector* to, void* self) {
        Of(self)._pen = Of(self).InEms(*to);
        return 0;
    }

    static int LineTo(const FT_Vector* to, void* self) {
        Of(self).AddEdge(Of(self).InEms(*to));
        return Of(self).Outcome();
    }

    static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* self) {
        OutlineFlattener& flattener = Of(self);
        const Vec2 middle = flattener.InEms(*control) * 2.0f;
        const Vec2 end = flattener.InEms(*to);
        flattener.AddCurve((flattener._pen + middle) / 3.0f, (end + middle) / 3.0f, end);
        return flattener.Outcome();
    }

    static int CubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* self) {
        OutlineFlattener& flattener = Of(self);
        flattener.AddCurve(flattener.InEms(*first), flattener.InEms(*second), flattener.InEms(*to));
        return flattener.Outcome();
    }

    Vec2 InEms(const FT_Vector& point) const {
        return Vec2{static_cast<float>(point.x), static_cast<float>(point.y)} * _emsPerUnit;
    }

    void AddEdge(Vec2 to) {
        if (to != _pen) {
            _edges.push_back({_pen, to});
        }
        _pen = to;
    }

    void AddCurve(Vec2 b, Vec2 c, Vec2 d) {
        const Vec2 a = _pen;
        const float bend = std::max(glm::length(a - b * 2.0f + c), glm::length(b - c * 2.0f + d));
        const int pieces = static_cast<int>(std::ceil(std::sqrt(0.75f * bend / kToleranceEms)));
        for (int piece = 1; piece < pieces; ++piece) {
            const float t = static_cast<float>(piece) / static_cast<float>(pieces);
            const float u = 1 - t;
            AddEdge(a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t));
        }
        AddEdge(d);
    }

    float _emsPerUnit;
    Vec2 _pen{};
    std::vector<OutlineEdge> _edges;
};

/// A damaged file may put the ascender below the baseline, or either of them beyond any glyph, and so make a line's
/// height negative or many ems.
bool ArePlausibleLineMetrics(float ascender, float descender) {
    return ascender > 0 && ascender <= kLargestGlyphEms && descender <= 0 && descender >= -kLargestGlyphEms;
}

/// FreeType reads a table only when it is first needed, so a file that was cut short would load and then draw its
/// glyphs blank. A single face's file lists its tables first; a collection of faces is taken as it is.
bool HoldsItsTables(std::string_view bytes) {
    constexpr std::size_t kDirectoryAt = 12;
    constexpr std::size_t kEntrySize = 16;
    const auto number = [bytes](std::size_t at, std::size_t size) { return ReadBigEndian(bytes.substr(at, size)); };
    if (bytes.starts_with("ttcf") || bytes.size() < kDirectoryAt) {
        return true;
    }
    const std::size_t count = number(4, 2);
    if (bytes.size() < kDirectoryAt + count * kEntrySize) {
        return false;
    }
    for (std::size_t entry = kDirectoryAt; entry < kDirectoryAt + count * kEntrySize; entry += kEntrySize) {
        if (number(entry + 8, 4) + number(entry + 12, 4) > bytes.size()) {
            return false;
        }
    }
    return true;
}

/// A face that counts no advances would set every glyph of a line in one place.
bool HasAdvances(FT_Face face) {
    const auto* header = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    return !header || header->number_Of_HMetrics > 0;
}

std::uint32_t KerningKey(GlyphId left, GlyphId right) {
    return std::uint32_t{left} << 16 | right;
}

}  // namespace

void FontFace::Closer::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

void FontFace::Closer::operator()(FT_FaceRec_* face) const {
    FT_Done_Face(face);
}

FontFace::FontFace(std::string fileBytes) : _fileBytes(std::move(fileBytes)) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    _library.reset(library);

    FT_Face face = nullptr;
    FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(_fileBytes.data()),
                       static_cast<FT_Long>(_fileBytes.size()), 0, &face);
    _face.reset(face);
    if (!face || !FT_IS_SCALABLE(face)) {
        throw ArgumentException("Not a scalable font file.", "fileBytes");
    }
    if (!HoldsItsTables(_fileBytes)) {
        throw ArgumentException("A font file that was cut short.", "fileBytes");
    }
    if (face->num_glyphs < 1 || !HasAdvances(face)) {
        throw ArgumentException("A font file without glyphs or their advances.", "fileBytes");
    }

    _emsPerUnit = 1.0f / face->units_per_EM;
    _ascender = face->ascender * _emsPerUnit;
    _descender = face->descender * _emsPerUnit;
    if (!ArePlausibleLineMetrics(_ascender, _descender)) {
        _ascender = kFallbackAscender;
        _descender = kFallbackDescender;
    }
    for (const OutlineEdge& edge : Outline(GlyphFor(U'H'))) {
        _capHeight = std::max(_capHeight, edge.to.y);
    }
    ReadKerning();
}

GlyphId FontFace::GlyphFor(char32_t character) const {
    return static_cast<GlyphId>(FT_Get_Char_Index(_face.get(), character));
}

float FontFace::Advance(GlyphId glyph) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(_face.get(), glyph, FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) * _emsPerUnit;
}

float FontFace::Kerning(GlyphId left, GlyphId right) const {
    const std::uint32_t key = KerningKey(left, right);
    const auto pair = std::lower_bound(_kerning.begin(), _kerning.end(), key,
                                       [](const KerningPair& each, std::uint32_t sought) { return each.key < sought; });
    return pair == _kerning.end() || pair->key != key ? 0 : pair->adjustment * _emsPerUnit;
}

std::vector<OutlineEdge> FontFace::Outline(GlyphId glyph) const {
    if (FT_Load_Glyph(_face.get(), glyph, FT_LOAD_NO_SCALE) != 0) {
        return {};
    }
    FT_Outline& outline = _face->glyph->outline;
    FT_BBox box{};
    FT_Outline_Get_CBox(&outline, &box);
    const auto extent = static_cast<float>(std::max(box.xMax - box.xMin, box.yMax - box.yMin));
    if (!(extent * _emsPerUnit <= kLargestGlyphEms)) {
        return {};
    }
    return OutlineFlattener(_emsPerUnit).Flatten(outline);
}

// The pair list of our fonts outgrows the 16-bit length in its header. FreeType trusts that length and so loses
// nearly all Cyrillic pairs; the pair count next to it is right.
void FontFace::ReadKerning() {
    constexpr std::size_t kCoverageAt = 8;
    constexpr std::size_t kPairCountAt = 10;
    constexpr std::size_t kPairsAt = 18;
    constexpr std::size_t kPairSize = 6;
    constexpr std::uint16_t kHorizontalPairList = 1;

    FT_ULong size = 0;
    if (FT_Load_Sfnt_Table(_face.get(), TTAG_kern, 0, nullptr, &size) != 0 || size < kPairsAt) {
        return;
    }
    std::vector<FT_Byte> table(size);
    FT_Load_Sfnt_Table(_face.get(), TTAG_kern, 0, table.data(), &size);
    const std::string_view bytes(reinterpret_cast<const char*>(table.data()), table.size());
    const auto word = [bytes](std::size_t at) {
        return static_cast<std::uint16_t>(ReadBigEndian(bytes.substr(at, 2)));
    };
    if (word(kCoverageAt) != kHorizontalPairList) {
        return;
    }

    const std::size_t count = std::min<std::size_t>(word(kPairCountAt), (size - kPairsAt) / kPairSize);
    _kerning.reserve(count);
    for (std::size_t at = kPairsAt; at < kPairsAt + count * kPairSize; at += kPairSize) {
        _kerning.push_back({KerningKey(word(at), word(at + 2)), static_cast<std::int16_t>(word(at + 4))});
    }
    // The file lists them in order, but a font need not keep to that; of two for one pair, the first counts.
    std::stable_sort(_kerning.begin(), _kerning.end(),
                     [](const KerningPair& first, const KerningPair& second) { return first.key < second.key; });
}

}  // namespace platform

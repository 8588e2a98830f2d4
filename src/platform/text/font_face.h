// One typeface: its glyphs' metrics, kerning and outlines. Every length is in ems, with y up from the baseline.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/math.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace platform {

using GlyphId = std::uint16_t;

/// A straight piece of a glyph's flattened contour.
struct OutlineEdge {
    Vec2 from;
    Vec2 to;
};

class FontFace {
public:
    /// Takes the bytes of a TrueType file that has glyphs and their advances; throws an argument error for anything
    /// else. Line metrics that no face could have give way to ones of a line an em high.
    explicit FontFace(std::string fileBytes);
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    float ascender() const { return _ascender; }
    /// Negative: it lies below the baseline.
    float descender() const { return _descender; }
    float lineHeight() const { return _ascender - _descender; }
    float capHeight() const { return _capHeight; }

    /// The face's own placeholder, glyph 0, stands for a character that it lacks.
    GlyphId GlyphFor(char32_t character) const;
    float Advance(GlyphId glyph) const;
    float Kerning(GlyphId left, GlyphId right) const;
    /// Empty for a blank, and for a glyph too large or intricate for any letter, as a damaged file may hold.
    std::vector<OutlineEdge> Outline(GlyphId glyph) const;

private:
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
    };

    struct KerningPair {
        std::uint32_t key;
        std::int16_t adjustment;
    };

    void ReadKerning();

    std::string _fileBytes;
    std::unique_ptr<FT_LibraryRec_, Closer> _library;
    std::unique_ptr<FT_FaceRec_, Closer> _face;
    /// By key. A hash map of the many pairs of a font would take five times the memory.
    std::vector<KerningPair> _kerning;
    float _emsPerUnit = 0;
    float _ascender = 0;
    float _descender = 0;
    float _capHeight = 0;
};

}  // namespace platform

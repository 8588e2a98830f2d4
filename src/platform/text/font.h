// A font as an asset, loaded from a TrueType file.
#pragma once

#include "platform/render/texture.h"
#include "platform/text/font_face.h"
#include "platform/text/glyph_atlas.h"

namespace platform {

class Font final : public Asset {
public:
    /// The font of labels that name none.
    static constexpr std::string_view kDefaultPath = "Assets/BundlesContent/Fonts/PTSans-Bold.ttf";

    explicit Font(std::string fileBytes);
    static Ref<Font> Decode(const AssetFile& file);

    const FontFace& face() const { return *_face; }
    /// Rendered on first use, so a game that draws nothing renders no glyph.
    const AtlasGlyph& FindGlyph(GlyphId glyph) { return _atlas->Find(glyph); }
    /// Holds every glyph found so far. When they outgrow it another takes its place, and the old one stays as it was.
    const Ref<Texture>& AtlasTexture();

private:
    /// Shared with the textures, which a recorded picture can keep for longer than the font lives.
    std::shared_ptr<FontFace> _face;
    std::shared_ptr<GlyphAtlas> _atlas;
    Ref<Texture> _texture;
    std::size_t _glyphsInTexture = 0;
};

}  // namespace platform

// A laid-out text as triangles, drawn with its outline and shadow.
#pragma once

#include "platform/render/draw_list.h"
#include "platform/text/font_material.h"
#include "platform/text/text_layout.h"

namespace platform {

class Font;

class TextMesh {
public:
    /// `fullFontSize` is the size for which the font material's lengths are given.
    TextMesh(Ref<Font> font, const TextLayout& layout, float fullFontSize);
    ~TextMesh();

    /// `color` is that of the letters without a colour tag, and `tint` a factor on everything.
    void Draw(DrawList& list, const Affine& toWorld, const FontMaterial& style, const Color& color, const Color& tint);
    /// The letters with their outline, all in one colour.
    void DrawSilhouette(DrawList& list, const Affine& toWorld, const FontMaterial& style, const Color& color);

private:
    struct Letter {
        Rect bounds;
        Rect texels;
        std::optional<Color> color;
    };

    void Build(const Color& color);
    void Restyle(const FontMaterial& style);
    Ref<Material> EdgeMaterial(float width, float softness, bool isHollow) const;
    void AddPass(DrawList& list, const Geometry& geometry, const Affine& toWorld, const Ref<Material>& material,
                 const Color& tint) const;

    Ref<Font> _font;
    float _fullFontSize;
    float _shrink;
    std::vector<Letter> _letters;

    Ref<Texture> _texture;
    Color _color;
    Geometry _faces;
    Geometry _shapes;

    std::optional<FontMaterial> _style;
    Ref<Material> _faceMaterial;
    Ref<Material> _outlineMaterial;
    Ref<Material> _shadowMaterial;
    Ref<Material> _silhouetteMaterial;
};

}  // namespace platform

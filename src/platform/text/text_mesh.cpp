/*
 * Draws a laid-out text from a distance-field atlas, as one quad for each glyph. The constructor
 * keeps the letters; Build turns them into geometry and Restyle makes the materials, both only
 * when their inputs change. Draw and DrawSilhouette call these two first, since AddPass uses the
 * texture and materials that they leave behind. Letters, outline and shadow share the same quads
 * and differ in shader values, vertex colours and tint.
 */
#include "platform/text/text_mesh.h"

#include "platform/text/font.h"

namespace platform {
namespace {

// The shader maps stored values from 0 to 1 onto -20 to 6 texels, with 0 on the letter's edge, so
// a change to the atlas constants needs a change there too.
static_assert(GlyphAtlas::kReach * GlyphAtlas::kTexelsPerEm == 20 && GlyphAtlas::kDepth * GlyphAtlas::kTexelsPerEm == 6,
              "The shader decodes distances with these numbers");

// _Edge: how far the shape is widened and how far its edge is blurred, both in texels; and whether it lies right
// beneath the letters, which must then not show it through them while they fade.
// Four samples a pixel keep hairlines even in small text.
constexpr std::string_view kTextSource = R"(
uniform vec4 _Edge;

float DepthAt(vec2 uv) {
    return textureLod(_MainTex, uv, 0.0).r * 26.0 - 20.0;
}

float Coverage(vec4 depths, float ramp) {
    return dot(clamp(0.5 + depths / ramp, 0.0, 1.0), vec4(0.25));
}

vec4 Shade() {
    vec2 right = dFdx(vUv);
    vec2 up = dFdy(vUv);
    vec2 texels = vec2(textureSize(_MainTex, 0));
    float ramp = 0.3 * (length(right * texels) + length(up * texels));
    vec2 a = 0.3125 * right + 0.125 * up;
    vec2 b = 0.3125 * up - 0.125 * right;
    vec4 depths = vec4(DepthAt(vUv + a), DepthAt(vUv - a), DepthAt(vUv + b), DepthAt(vUv - b));

    float coverage = Coverage(depths + _Edge.x, max(ramp, 2.0 * _Edge.y));
    coverage = _Edge.y > 0.0 ? smoothstep(0.0, 1.0, coverage) : coverage;
    float face = Coverage(depths, ramp) * _Edge.z;
    return vColor * coverage * (1.0 - face) / max(1.0 - face * vColor.a, 0.001);
})";

// Where an outline lies beneath a letter, the shader's last line removes it in proportion to the
// letter's coverage, then divides to make up for what the letter drawn above will hide. Under a
// solid letter the blurred rim thus shows no gap, and under a faded one no outline shows through.
constexpr Shader kTextShader = {.name = "UI/Text", .source = kTextSource, .usesMipmaps = false};

}  // namespace

// Blanks are dropped here. Atlas rectangles stay in texels, because Build divides them by the size
// of the current texture.
TextMesh::TextMesh(Ref<Font> font, const TextLayout& layout, float fullFontSize)
    : _font(std::move(font)), _fullFontSize(fullFontSize), _shrink(layout.fontSize / fullFontSize) {
    for (const PlacedGlyph& placed : layout.glyphs) {
        if (placed.glyph) {
            const auto& [bounds, texels] = _font->FindGlyph(*placed.glyph);
            _letters.push_back({Rect::FromMinMax(placed.position + bounds.min() * layout.fontSize,
                                                 placed.position + bounds.max() * layout.fontSize),
                                texels, placed.color});
        }
    }
}

TextMesh::~TextMesh() = default;

void TextMesh::Draw(DrawList& list, const Affine& toWorld, const FontMaterial& style, const Color& color,
                    const Color& tint) {
    // The passes go from back to front: shadow, outline, letters.
    Build(color);
    Restyle(style);
    if (style.shadowColor.a > 0) {
        // The offset applies before `toWorld`, so it turns and scales with the text. If best fit
        // took 36 down to 18, an offset of 4 becomes 2.
        const Affine shifted = toWorld * Affine{.origin = style.shadowOffset * _shrink};
        AddPass(list, _shapes, shifted, _shadowMaterial, style.shadowColor * tint);
    }
    if (style.outlineWidth > 0) {
        AddPass(list, _shapes, toWorld, _outlineMaterial, style.outlineColor * tint);
    }
    AddPass(list, _faces, toWorld, _faceMaterial, tint);
}

void TextMesh::DrawSilhouette(DrawList& list, const Affine& toWorld, const FontMaterial& style, const Color& color) {
    // Passing the last colour avoids a rebuild for colour alone. The shapes still carry the alpha
    // of their letters.
    Build(_color);
    Restyle(style);
    AddPass(list, _shapes, toWorld, _silhouetteMaterial, color);
}

void TextMesh::Build(const Color& color) {
    // A different atlas texture makes the old coordinates stale, even with the colour unchanged.
    if (_letters.empty() || (_texture == _font->AtlasTexture() && _color == color)) {
        return;
    }
    _texture = _font->AtlasTexture();
    _color = color;
    _faces.Clear();
    _shapes.Clear();
    const Vec2 atlasSize(_texture->width(), _texture->height());
    for (const Letter& letter : _letters) {
        const Rect uv = Rect::FromMinMax(letter.texels.min() / atlasSize, letter.texels.max() / atlasSize);
        const Color face = letter.color.value_or(color);
        _faces.AddQuad(letter.bounds, uv, Color32::From(face));
        // White lets the tint alone set the hue of outline and shadow, while the letter's alpha
        // makes them fade with it.
        _shapes.AddQuad(letter.bounds, uv, Color32::From(Color::White().WithAlpha(face.a)));
    }
}

void TextMesh::Restyle(const FontMaterial& style) {
    // `_style` starts empty and so differs from any style, which makes the first call build the
    // materials.
    if (_style != style) {
        _style = style;
        _faceMaterial = Make<Material>(kTextShader);
        _outlineMaterial = EdgeMaterial(style.outlineWidth, 0, true);
        _shadowMaterial = EdgeMaterial(style.outlineWidth, style.shadowSoftness, false);
        _silhouetteMaterial = EdgeMaterial(style.outlineWidth, 0, false);
    }
}

Ref<Material> TextMesh::EdgeMaterial(float width, float softness, bool isHollow) const {
    // An edge that came to the rim of a glyph's field would show its box.
    constexpr float kUsableTexels = GlyphAtlas::kReach * GlyphAtlas::kTexelsPerEm - 3;
    // The full size is right even for shrunk text: smaller quads shrink their texels, and the
    // outline with them.
    const float texelsPerUnit = GlyphAtlas::kTexelsPerEm / _fullFontSize;
    const float widthTexels = std::min(width * texelsPerUnit, kUsableTexels);
    // The width has first claim on the 17 usable texels: a width of 12 leaves at most 5 for
    // softness.
    const float softTexels = std::min(softness * texelsPerUnit, kUsableTexels - widthTexels);

    Ref<Material> material = Make<Material>(kTextShader);
    material->SetVector("_Edge", {widthTexels, softTexels, isHollow ? 1 : 0, 0});
    return material;
}

void TextMesh::AddPass(DrawList& list, const Geometry& geometry, const Affine& toWorld, const Ref<Material>& material,
                       const Color& tint) const {
    list.Add(geometry, toWorld, {.texture = _texture.get(), .material = material.get(), .tint = tint});
}

}  // namespace platform

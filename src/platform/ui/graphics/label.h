// Text on a canvas.
//
// Template fields, after those of Graphic: text, font (an asset path), fontSize (36), alignment ("Center"; see
// text_format.h), wrap (true), bestFit, minFontSize (18), lineSpacing (1), richText (true; see rich_text.h) and
// fontMaterial (see font_material.h).
#pragma once

#include <optional>
#include <string>

#include "platform/text/font_material.h"
#include "platform/text/text_layout.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/layout/layout.h"

namespace platform {

class Font;
class TextMesh;

/// Makes a label a window onto a text that may be larger than it, as an input field needs.
struct LabelViewport {
    /// Added to the position of every glyph.
    Vec2 scroll{};
    /// Drawn behind the glyphs in the label's colour, and scrolled with them: the caret and the selection.
    Geometry marks;
};

class Label : public Graphic, public ILayoutElement {
public:
    Label();
    ~Label() override;
    static void DescribeFields(FieldList& fields);

    const std::string& text() const { return _text; }
    void setText(std::string text);
    bool isRichText() const { return _richText; }
    void setRichText(bool richText);

    /// Loads the default font when none was set.
    const Ref<Font>& font();
    void setFont(Ref<Font> font);
    const FontMaterial& fontMaterial() const { return _fontMaterial; }
    void setFontMaterial(const FontMaterial& material) { _fontMaterial = material; }

    const TextFormat& format() const { return _format; }
    void setFormat(const TextFormat& format);
    /// With best fit this is the largest size, and `layout().fontSize` the one in use.
    float fontSize() const { return _format.fontSize; }
    void setFontSize(float size);
    TextAlignment alignment() const { return _format.alignment; }
    void setAlignment(TextAlignment alignment);

    /// Always that of the present text and rectangle, active or not.
    const TextLayout& layout();
    int lineCount() { return layout().lineCount(); }
    /// The width without wrapping, and the height at the present width.
    float preferredWidth();
    float preferredHeight();

    /// While there is one, the text is clipped to the rectangle.
    std::optional<LabelViewport>& viewport() { return _viewport; }

    void Draw(DrawList& list, const Affine& toWorld, Paint paint) override;
    void DrawAsShadow(DrawList& list, const Affine& toWorld, const Paint& paint) override;
    LayoutSize MeasureLayout(Axis axis) override;

protected:
    /// For a subclass's constructor, when there is nothing yet to lay out again.
    void InitRichText(bool richText) { _richText = richText; }

    void OnFieldAnimated() override;

private:
    /// What has been worked out from the text, the font and the format.
    struct Cache;

    template <class T>
    void Change(T& property, T value);
    void Invalidate();
    Cache& cache();
    Vec2 Measure(float width);
    TextMesh& mesh();

    std::string _text;
    Ref<Font> _font;
    TextFormat _format;
    FontMaterial _fontMaterial;
    bool _richText = true;
    std::optional<LabelViewport> _viewport;
    std::unique_ptr<Cache> _cache;
};

}  // namespace platform

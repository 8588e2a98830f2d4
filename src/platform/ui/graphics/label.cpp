/*
 * Lays out, measures and draws text, doing each step only when its result is asked for. The parsed
 * text, measurements, layout and mesh sit in one cache, which `Invalidate` drops as a whole when
 * the text, font or format changes. A new rectangle replaces just the layout and the mesh, and
 * colours are applied at drawing, so they cost neither.
 */
#include "platform/ui/graphics/label.h"

#include <limits>
#include <tuple>

#include "platform/scene/fields.h"
#include "platform/text/font.h"
#include "platform/text/text_mesh.h"
#include "platform/ui/canvas/canvas_system.h"

namespace platform {

struct Label::Cache {
    // What the rest was worked out from, kept as copies so that `OnFieldAnimated` can notice a
    // change made directly to the fields.
    std::tuple<std::string, Ref<Font>, TextFormat> source;
    StyledText styled;
    std::optional<float> preferredWidth;
    /// The width at which the height was last measured, and that height.
    std::optional<Vec2> measured;
    // The rectangle that `layout` was made for; empty until the first layout.
    std::optional<Rect> box;
    TextLayout layout;
    std::optional<TextMesh> mesh;
};

Label::Label() {
    setRaycastTarget(false);
}

// Defined here because destroying the `unique_ptr` needs the complete `Cache`.
Label::~Label() = default;

void Label::DescribeFields(FieldList& fields) {
    Graphic::DescribeFields(fields);
    fields.Add("text", &Label::_text);
    fields.Add("font", &Label::_font);
    fields.Add("fontSize", &Label::_format, &TextFormat::fontSize);
    fields.Add("alignment", &Label::_format, &TextFormat::alignment);
    fields.Add("wrap", &Label::_format, &TextFormat::wrap);
    fields.Add("bestFit", &Label::_format, &TextFormat::bestFit);
    fields.Add("minFontSize", &Label::_format, &TextFormat::minFontSize);
    fields.Add("lineSpacing", &Label::_format, &TextFormat::lineSpacing);
    fields.Add("richText", &Label::_richText);
    fields.Add("fontMaterial", &Label::_fontMaterial);
}

template <class T>
void Label::Change(T& property, T value) {
    // Setting an equal value keeps the cache, so callers may set the same text repeatedly at
    // little cost.
    if (property != value) {
        property = std::move(value);
        Invalidate();
    }
}

void Label::setText(std::string text) {
    Change(_text, std::move(text));
}

void Label::setRichText(bool richText) {
    Change(_richText, richText);
}

const Ref<Font>& Label::font() {
    if (!_font) {
        // Assigned directly and not through `setFont`: `cache` calls this while filling itself,
        // and invalidating would destroy the cache under it.
        _font = Assets().Require<Font>(Font::kDefaultPath);
    }
    return _font;
}

void Label::setFont(Ref<Font> font) {
    Change(_font, std::move(font));
}

void Label::setFormat(const TextFormat& format) {
    Change(_format, format);
}

void Label::setFontSize(float size) {
    Change(_format.fontSize, size);
}

void Label::setAlignment(TextAlignment alignment) {
    Change(_format.alignment, alignment);
}

const TextLayout& Label::layout() {
    Cache& known = cache();
    if (const Rect box = rectTransform().rect(); known.box != box) {
        known.layout = LayOutText(font()->face(), known.styled, _format, box);
        known.box = box;
        // The mesh was built from the old lines, so it must go with them.
        known.mesh.reset();
        ++CanvasSystem::Current().work().textLayouts;
    }
    return known.layout;
}

float Label::preferredWidth() {
    Cache& known = cache();
    if (!known.preferredWidth) {
        // With unlimited width no line has to wrap.
        known.preferredWidth = Measure(std::numeric_limits<float>::infinity()).x;
    }
    return *known.preferredWidth;
}

float Label::preferredHeight() {
    Cache& known = cache();
    // Height depends on wrapping and so on the width; a change of the rectangle's height alone
    // needs no new measurement.
    if (const float width = rectTransform().rect().width; !known.measured || known.measured->x != width) {
        known.measured = {width, Measure(width).y};
    }
    return known.measured->y;
}

void Label::Draw(DrawList& list, const Affine& toWorld, Paint paint) {
    const Color ink = color().WithAlpha(1);
    // The paint's alpha already includes that of the colour, which is why `ink` is made opaque.
    // With a colour alpha of 0.5 and a group alpha of 0.8, the text gets 0.4 and not 0.2.
    const Color shade = tint().WithAlpha(paint.tint.a);
    if (!_viewport) {
        mesh().Draw(list, toWorld, _fontMaterial, ink, shade);
        return;
    }
    const Affine scrolled = toWorld * Affine{.origin = _viewport->scroll};
    // The clip uses the unscrolled transform: the window stays in place while marks and glyphs
    // move beneath it.
    list.PushClip(toWorld.Apply(rectTransform().rect()));
    list.Add(_viewport->marks, scrolled, {.tint = paint.tint});
    mesh().Draw(list, scrolled, _fontMaterial, ink, shade);
    list.PopClip();
}

void Label::DrawAsShadow(DrawList& list, const Affine& toWorld, const Paint& paint) {
    mesh().DrawSilhouette(list, toWorld, _fontMaterial, paint.tint);
}

LayoutSize Label::MeasureLayout(Axis axis) {
    return {.preferred = axis == Axis::Horizontal ? preferredWidth() : preferredHeight()};
}

// Most animations of a label change only its colour, which needs no new layout.
void Label::OnFieldAnimated() {
    if (_cache && _cache->source != std::tie(_text, _font, _format)) {
        Invalidate();
    }
}

void Label::Invalidate() {
    _cache.reset();
    SetLayoutDirty();
}

Label::Cache& Label::cache() {
    if (!_cache) {
        _cache = std::make_unique<Cache>();
        _cache->source = {_text, font(), _format};
        _cache->styled = _richText ? ParseRichText(_text) : ParsePlainText(_text);
    }
    return *_cache;
}

Vec2 Label::Measure(float width) {
    ++CanvasSystem::Current().work().textLayouts;
    return MeasureText(font()->face(), cache().styled, _format, width);
}

TextMesh& Label::mesh() {
    // Must come first: it creates the cache if there is none, and discards a mesh made for another
    // rectangle.
    const TextLayout& lines = layout();
    if (!_cache->mesh) {
        _cache->mesh.emplace(font(), lines, _format.fontSize);
        ++CanvasSystem::Current().work().geometryBuilds;
    }
    return *_cache->mesh;
}

}  // namespace platform

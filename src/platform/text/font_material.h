// The outline and shadow of a label's letters. Lengths are in canvas units at the label's full font size, and shrink
// with best fit. Outline width and shadow softness together reach at most a quarter of the font size.
//
// In a template: {"outlineWidth": 4, "outlineColor": c, "shadowColor": c, "shadowOffset": [0, -4], "shadowSoftness": 2}
#pragma once

#include "base/math.h"

namespace platform {

class FieldList;

struct FontMaterial {
    static void DescribeFields(FieldList& fields);
    bool operator==(const FontMaterial&) const = default;

    /// Outwards from the letter's edge.
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    /// The shadow is cast by the letter with its outline.
    Color shadowColor = Color::Clear();
    Vec2 shadowOffset{0, -3};
    float shadowSoftness = 0;
};

}  // namespace platform

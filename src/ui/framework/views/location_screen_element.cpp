/*
 * Gives a HUD element its alpha, bounds, tap blocking and off-screen position. Alpha and taps both
 * go through one CanvasGroup, added on first use, so they cover the element's children too.
 */
#include "ui/framework/views/location_screen_element.h"

#include <limits>

#include "platform/scene/fields.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/canvas_group.h"
#include "ui/framework/components/highlight_target.h"

namespace calverin {

void UILocationScreenElement::DescribeFields(FieldList& fields) {
    fields.Add("type", &UILocationScreenElement::_type).Required();
    fields.Add("padding", &UILocationScreenElement::_padding);
}

float UILocationScreenElement::alpha() const {
    return object().GetOrAddComponent<CanvasGroup>()->alpha();
}

void UILocationScreenElement::setAlpha(float alpha) {
    object().GetOrAddComponent<CanvasGroup>()->setAlpha(alpha);
}

Rect UILocationScreenElement::GetBounds() const {
    return GetWorldBounds(object(), _padding);
}

// Leaves tappability alone; callers set that separately.
void UILocationScreenElement::SetShown(bool shown) {
    setAlpha(shown ? 1 : 0);
    object().SetActive(shown);
}

void UILocationScreenElement::SetTappable(bool tappable) {
    object().GetOrAddComponent<CanvasGroup>()->setBlocksRaycasts(tappable);
}

// Needs a Canvas on the element or above it, though it may be inactive.
Vec3 UILocationScreenElement::GetHiddenPosition() const {
    const Rect canvas = GetWorldBounds(GetComponentInParent<Canvas>(Inactive::Include)->object());
    const Rect bounds = GetBounds();
    const Vec2 outwards = bounds.center() - canvas.center();
    // Centres this far apart on an axis mean the rectangles just touch.
    const Vec2 reach = (glm::abs(canvas.size()) + glm::abs(bounds.size())) / 2.0f;

    // How many times `outwards` the element must move to clear the edge on each axis; never, along a parallel one.
    float steps = std::numeric_limits<float>::infinity();
    for (const int axis : {0, 1}) {
        if (outwards[axis] != 0) {
            // The smaller count wins, as clearing one edge is enough. On a 1000 by 600 canvas, a
            // 100 by 100 element centred 400 right and 250 up gets min(550/400 - 1, 350/250 - 1) =
            // 0.375, a shift of (150, 93.75).
            steps = std::min(steps, reach[axis] / std::abs(outwards[axis]) - 1);
        }
    }
    // A centred element has no direction of its own, so it leaves upwards.
    const Vec2 shift = std::isfinite(steps) ? outwards * steps : Vec2(0, reach.y);
    return position() + Vec3(shift, 0);
}

}  // namespace calverin

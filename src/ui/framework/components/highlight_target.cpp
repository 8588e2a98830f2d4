/*
 * Works out the world-space rectangle of an object, with padding, for highlighting it. Both
 * overloads of GetWorldBounds turn their padding into two corner offsets and share one helper.
 */
#include "ui/framework/components/highlight_target.h"

#include "core/log.h"
#include "platform/scene/fields.h"
#include "platform/ui/layout/layout_group.h"

namespace calverin {
namespace {

Rect PaddedWorldBounds(const SceneObject& object, Vec2 before, Vec2 after) {
    const RectTransform* transform = RectTransform::Find(object);
    if (!transform) {
        ULog::Error("Can't get the bounds of " + object.path() + ": it has no RectTransform.");
        return {};
    }
    // Padding is added before the transform, so it scales with the object: a width of 100 with
    // padding 10 at scale 2 gives 240.
    const Vec2 a = object.TransformPoint(Vec3(transform->rect().min() - before, 0));
    const Vec2 b = object.TransformPoint(Vec3(transform->rect().max() + after, 0));
    // A negative scale swaps the corners, so they are sorted again.
    return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
}

}  // namespace

Rect GetWorldBounds(const SceneObject& object, float padding) {
    return PaddedWorldBounds(object, Vec2(padding), Vec2(padding));
}

Rect GetWorldBounds(const SceneObject& object, const RectOffset& padding) {
    return PaddedWorldBounds(object, Vec2(padding.left, padding.bottom), Vec2(padding.right, padding.top));
}

void UIHighlightTarget::DescribeFields(FieldList& fields) {
    UIComponent::DescribeFields(fields);
    fields.Add("boundsPadding", &UIHighlightTarget::_boundsPadding);
    fields.Add("cornersRadius", &UIHighlightTarget::_cornersRadius);
}

}  // namespace calverin

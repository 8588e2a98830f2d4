#include "platform/ui/controls/scroll_view.h"

#include "platform/host/engine.h"
#include "platform/scene/event_system.h"
#include "platform/scene/fields.h"

namespace platform {

void ScrollView::DescribeFields(FieldList& fields) {
    fields.Add("content", &ScrollView::_content).Required();
}

void ScrollView::setOffset(float offset) {
    _content->setAnchoredPosition({_content->anchoredPosition().x, std::clamp(offset, 0.0f, maxOffset())});
}

float ScrollView::maxOffset() const {
    return std::max(_content->rect().height - rectTransform().rect().height, 0.0f);
}

// Grabbed where it was pressed, so that the content keeps under the finger from there, however far the first move that
// counts as a drag has gone.
void ScrollView::OnBeginDrag(PointerEvent& event) {
    _grabbedHeight = HeightAt(event.pressHit.worldPosition) - offset();
}

void ScrollView::OnDrag(PointerEvent& event) {
    setOffset(HeightOf(event) - _grabbedHeight);
}

// Also brings the content back into range when it has shrunk.
void ScrollView::OnUpdate() {
    constexpr float kUnitsPerNotch = 90;
    const RaycastHit& hit = engine().events().pointer().currentHit;
    const bool isHovered = engine().events().enabled() && hit && hit.object->IsChildOf(object());
    setOffset(offset() - (isHovered ? engine().input().wheel() * kUnitsPerNotch : 0));
}

float ScrollView::HeightOf(const PointerEvent& event) const {
    return HeightAt(event.worldPosition);
}

float ScrollView::HeightAt(const Vec3& worldPoint) const {
    return object().InverseTransformPoint(worldPoint).y;
}

}  // namespace platform

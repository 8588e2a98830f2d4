// Lets the pointer and the wheel move a tall child up and down within the object's rectangle. Give the object a
// RectMask, and a graphic to be hit; anchor the content to the top with its pivot at its top.
//
// Template field: content (required).
#pragma once

#include "platform/scene/pointer_event.h"
#include "platform/ui/canvas/ui_behaviour.h"

namespace platform {

class ScrollView : public UIBehaviour, public IDragHandler {
public:
    static void DescribeFields(FieldList& fields);

    void setContent(Ref<RectTransform> content) { _content = std::move(content); }
    /// How far the content is moved up, from 0 to `maxOffset`.
    float offset() const { return _content->anchoredPosition().y; }
    void setOffset(float offset);
    float maxOffset() const;

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

private:
    void OnUpdate() override;
    float HeightOf(const PointerEvent& event) const;
    float HeightAt(const Vec3& worldPoint) const;

    Ref<RectTransform> _content;
    float _grabbedHeight = 0;
};

}  // namespace platform

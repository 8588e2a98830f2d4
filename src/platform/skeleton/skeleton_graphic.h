// A skeleton on a canvas, with its root bone at its rectangle's pivot and a pixel of its art to each canvas unit.
// Its fields are those of skeleton_component.h and of a graphic; the pointer passes through it unless told otherwise.
#pragma once

#include "platform/skeleton/skeleton_component.h"
#include "platform/ui/graphics/graphic.h"

namespace platform {

class SkeletonGraphic final : public Graphic, public SkeletonComponent {
public:
    explicit SkeletonGraphic(Ref<SkeletonData> data = nullptr);
    static void DescribeFields(FieldList& fields);

    /// Canvas units for each unit of the skeleton, such as those of a bone's position.
    static float referencePixelsPerUnit();

    void Draw(DrawList& list, const Affine& toWorld, Paint paint) override;

private:
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform

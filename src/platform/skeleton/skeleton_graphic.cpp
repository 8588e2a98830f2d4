/*
 * Draws a skeleton on a canvas, enlarging its world units to canvas units. The reader divides
 * pixel lengths by the same constant, so the two cancel out.
 */
#include "platform/skeleton/skeleton_graphic.h"

#include <utility>

#include "platform/render/sprite.h"
#include "platform/scene/fields.h"

namespace platform {

SkeletonGraphic::SkeletonGraphic(Ref<SkeletonData> data) : SkeletonComponent(std::move(data)) {
    setRaycastTarget(false);
}

void SkeletonGraphic::DescribeFields(FieldList& fields) {
    Graphic::DescribeFields(fields);
    DescribeSkeletonFields<SkeletonGraphic>(fields);
}

float SkeletonGraphic::referencePixelsPerUnit() {
    return kDefaultPixelsPerUnit;
}

void SkeletonGraphic::Draw(DrawList& list, const Affine& toWorld, Paint paint) {
    const float scale = referencePixelsPerUnit();
    // The enlargement is applied before `toWorld`, so the pivot stays where it is.
    DrawSkeleton(list, toWorld * Affine{.xAxis = {scale, 0}, .yAxis = {0, scale}}, paint);
}

void SkeletonGraphic::OnAttached() {
    Graphic::OnAttached();
    InitializeFromFields();
}

void SkeletonGraphic::OnEnable() {
    Graphic::OnEnable();
    StartStepping();
}

void SkeletonGraphic::OnDisable() {
    // Stepping ends before the base is disabled, the reverse of the order in `OnEnable`.
    StopStepping();
    Graphic::OnDisable();
}

}  // namespace platform

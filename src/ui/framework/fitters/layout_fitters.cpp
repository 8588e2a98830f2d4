/*
 * Adjusts window elements to the space that they are given. Two of the fitters share
 * `WindowElementShift`, which turns the widths of a background and a group into a vertical offset
 * and remembers those widths, so that work is repeated only after one of them changes. One checks
 * on each update, the other when the vertical layout is set. The third fitter is independent, and
 * scales its object to cover the root canvas.
 */
#include "ui/framework/fitters/layout_fitters.h"

#include "base/format.h"
#include "core/log.h"
#include "platform/scene/fields.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/layout/layout.h"

namespace calverin {
namespace {

constexpr float kVariablePositionAreaSize = 280;
constexpr float kPaddingSize = 50;
constexpr float kWidthTolerance = 0.001f;
/// What each equal span of the area adds to the offset.
constexpr float kRisePerSpan[] = {1, 3, 6, 9};

// Both shift fitters register the same four field names through this, so a change here affects the
// two alike.
template <class Fitter>
void DescribeShift(FieldList& fields, WindowElementShift Fitter::*shift) {
    fields.Add("background", shift, &WindowElementShift::background);
    fields.Add("groupTransform", shift, &WindowElementShift::group);
    fields.Add("yStart", shift, &WindowElementShift::yStart);
    fields.Add("inverse", shift, &WindowElementShift::inverse);
}

}  // namespace

// The narrower the margin beside the group, the larger the offset, and each 70 units of shortage
// weigh more than the last. For widths of 1050 and 600 the margin is 225 - 50 = 175 and the
// shortage 105. The first span adds 1 and half of the second adds 1.5, together 2.5. A margin of
// 280 or more gives 0, and one of 0 or less gives the most, 19.
float WindowElementShift::GetVerticalOffset(float backgroundWidth, float groupWidth) {
    constexpr float span = kVariablePositionAreaSize / std::size(kRisePerSpan);
    float shortage = kVariablePositionAreaSize - ((backgroundWidth - groupWidth) / 2 - kPaddingSize);
    float offset = 0;
    for (const float rise : kRisePerSpan) {
        // Clamping lets a full span count once, and a span not reached, whose shortage is
        // negative, count for nothing.
        offset += Clamp01(shortage / span) * rise;
        shortage -= span;
    }
    return offset;
}

bool WindowElementShift::isStale() const {
    // Never stale until both transforms are set.
    return background && group &&
           (std::abs(background->rect().width - backgroundWidth) > kWidthTolerance ||
            std::abs(group->rect().width - groupWidth) > kWidthTolerance);
}

void WindowElementShift::Validate(RectTransform& element) {
    // A missing transform leaves the last stored width in use. Storing the widths is also what
    // ends the stale state.
    backgroundWidth = background ? background->rect().width : backgroundWidth;
    groupWidth = group ? group->rect().width : groupWidth;
    const float y = yStart + GetVerticalOffset(backgroundWidth, groupWidth);
    // Inverting mirrors the start as well: a start of 10 and an offset of 2.5 give 12.5 or -12.5.
    // The x position is kept.
    element.setAnchoredPosition({element.anchoredPosition().x, inverse ? -y : y});
}

void WindowElementShift::SetBackground(Ref<RectTransform> value) {
    // Can be set once only; a second call throws and keeps the first transform.
    if (background) {
        throw ArgumentException("Attempts to set background transform, even if already set", "value");
    }
    background = std::move(value);
}

void WindowElementShift::SetGroup(Ref<RectTransform> value) {
    if (group) {
        throw ArgumentException("Attempts to set group transform, even if already set", "value");
    }
    group = std::move(value);
}

void WindowElementPositionFitter::DescribeFields(FieldList& fields) {
    DescribeShift(fields, &WindowElementPositionFitter::_shift);
}

void WindowElementPositionFitter::OnUpdate() {
    if (_shift.isStale()) {
        Validate();
    }
}

void WindowElementYPositionFitter::DescribeFields(FieldList& fields) {
    DescribeShift(fields, &WindowElementYPositionFitter::_shift);
}

void WindowElementYPositionFitter::setInverse(bool value) {
    if (value != _shift.inverse) {
        _shift.inverse = value;
        MarkLayoutForRebuild(rectTransform());
    }
}

void WindowElementYPositionFitter::SetLayoutVertical() {
    if (_shift.isStale()) {
        Validate();
    }
}

void ResolutionScaleFitter::DescribeFields(FieldList& fields) {
    fields.Add("referenceResolution", &ResolutionScaleFitter::_referenceResolution);
}

void ResolutionScaleFitter::OnStart() {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    if (!canvas) {
        ULog::Warn("Required root canvas not found.");
        return;
    }
    // Guards the division below; on failure the scale stays as it was.
    if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0) {
        ULog::Error(Concat("Invalid reference resolution: ", _referenceResolution));
        return;
    }
    const Vec2 ratio = canvas->rectTransform().rect().size() / _referenceResolution;
    // The larger ratio covers the canvas and lets the other axis overflow. A reference of 1920 by
    // 1080 on a canvas of 2400 by 1080 gives 1.25 and 1, so the scale is 1.25 and the height
    // becomes 1350.
    const float scale = std::max(ratio.x, ratio.y);
    object().setLocalScale({scale, scale, object().localScale().z});
}

}  // namespace calverin

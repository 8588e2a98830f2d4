/*
 * Measures objects and runs layout passes over their subtrees. A change climbs to the outermost
 * layout group around it, which is queued with the canvas system; a pass then works down from
 * there, sizing an object before its children. Measuring merges the opinions of an object's
 * enabled elements by priority.
 */
#include "platform/ui/layout/layout.h"

#include <limits>

#include "platform/ui/canvas/canvas_system.h"
#include "platform/ui/canvas/ui_parts.h"
#include "platform/ui/layout/layout_group.h"

namespace platform {
namespace {

/// One value of a `LayoutSize`, as the elements of an object decide it.
struct LayoutVote {
    // Pairs compare by priority first and by value second. If an element of priority 0 prefers 100
    // and one of priority 1 prefers 40, the result is 40; had the second said -1, it would not
    // vote and 100 would stand.
    void Cast(float opinion, int opinionPriority) {
        if (opinion >= 0 && std::pair(opinionPriority, opinion) > std::pair(priority, value)) {
            value = opinion;
            priority = opinionPriority;
        }
    }

    float value = 0;
    // The lowest possible priority lets a first opinion above 0 win whatever its own priority;
    // without votes the value stays 0.
    int priority = std::numeric_limits<int>::min();
};

bool HasLayoutGroup(const RectTransform* rect) {
    return rect && IsRunning(rect->parts().layoutGroup);
}

void ControlOwnLayout(const RectTransform& rect, Axis axis) {
    for (std::size_t i = 0; i < rect.parts().layoutControllers.size(); ++i) {
        const auto [controller, behaviour] = rect.parts().layoutControllers[i];
        if (behaviour->isActiveAndEnabled()) {
            axis == Axis::Horizontal ? controller->SetLayoutHorizontal() : controller->SetLayoutVertical();
        }
    }
    // The group comes after the controllers because Arrange reads the rectangle's size, which a
    // controller may just have set.
    if (HasLayoutGroup(&rect)) {
        rect.parts().layoutGroup->Arrange(axis);
    }
}

// Indices and owning copies, since a controller is the game's code and may change the hierarchy.
void RunLayoutPass(const Ref<SceneObject> object, Axis axis) {
    if (!object->isActiveInHierarchy()) {
        return;
    }
    // An object without a rectangle is passed over, but its children are still visited.
    if (const Ref<RectTransform> rect = Self(RectTransform::Find(*object))) {
        ControlOwnLayout(*rect, axis);
    }
    for (std::size_t i = 0; i < object->children().size(); ++i) {
        RunLayoutPass(object->children()[i], axis);
    }
}

}  // namespace

LayoutSize MeasureLayout(const RectTransform& rect, Axis axis) {
    LayoutVote min;
    LayoutVote preferred;
    LayoutVote flexible;
    for (const auto& [element, behaviour] : rect.parts().layoutElements) {
        if (behaviour->isActiveAndEnabled()) {
            const LayoutSize size = element->MeasureLayout(axis);
            min.Cast(size.min, element->layoutPriority());
            preferred.Cast(size.preferred, element->layoutPriority());
            flexible.Cast(size.flexible, element->layoutPriority());
        }
    }
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

void MarkLayoutForRebuild(RectTransform& rect) {
    RectTransform* root = &rect;
    // A child's size feeds its parent group's measurement, so the rebuild has to start at the top
    // of an unbroken chain of running groups.
    while (HasLayoutGroup(root->parent())) {
        root = root->parent();
    }
    if (HasLayoutGroup(root) || !root->parts().layoutControllers.empty()) {
        CanvasSystem::Current().QueueLayout(*root);
    }
}

void ForceRebuildLayoutImmediate(RectTransform& rect) {
    RunLayoutPasses(rect);
    CanvasSystem::Current().FlushLayouts();
}

void RunLayoutPasses(RectTransform& root) {
    ++CanvasSystem::Current().work().layoutRebuilds;
    RunLayoutPass(Self(&root.object()), Axis::Horizontal);
    RunLayoutPass(Self(&root.object()), Axis::Vertical);
}

}  // namespace platform

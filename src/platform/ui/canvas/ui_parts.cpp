/*
 * Sorts an object's behaviours into typed slots with dynamic_cast, in one pass over its list. Each
 * behaviour is offered to each slot and the slot's type picks the overload of FilePart, so one
 * behaviour can land in several slots. The pass is skipped while the list looks the same as last
 * time.
 */
#include "platform/ui/canvas/ui_parts.h"

#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/controls/selectable.h"
#include "platform/ui/graphics/effects.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/layout/layout_group.h"

namespace platform {
namespace {

// Keeps the first match in list order; later ones are ignored.
template <class Part>
void FilePart(Behaviour& behaviour, Part*& first) {
    if (!first) {
        first = dynamic_cast<Part*>(&behaviour);
    }
}

template <class Part>
void FilePart(Behaviour& behaviour, std::vector<Part*>& all) {
    if (auto* part = dynamic_cast<Part*>(&behaviour)) {
        all.push_back(part);
    }
}

template <class Interface>
void FilePart(Behaviour& behaviour, std::vector<UIRole<Interface>>& all) {
    if (auto* part = dynamic_cast<Interface*>(&behaviour)) {
        all.push_back({part, &behaviour});
    }
}

template <class... Slots>
void FileParts(Behaviour& behaviour, Slots&... slots) {
    (FilePart(behaviour, slots), ...);
}

}  // namespace

void UIParts::Update(const SceneObject& object) {
    const std::vector<Ref<Behaviour>>& all = object.behaviours();
    const ObjectId last = all.empty() ? 0 : all.back().objectId();
    // The count alone would miss a removal followed by an addition: three behaviours stay three,
    // but the last id differs.
    if (all.size() == behaviourCount && last == lastBehaviour) {
        return;
    }
    *this = {};
    // Set after the reset, which clears these two as well.
    behaviourCount = all.size();
    lastBehaviour = last;
    for (const Ref<Behaviour>& behaviour : all) {
        FileParts(*behaviour, canvas, group, graphic, mask, rectMask, selectable, layoutGroup, behaviours, shadows,
                  raycastFilters, layoutElements, layoutControllers);
    }
}

}  // namespace platform

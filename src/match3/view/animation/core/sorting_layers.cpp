/*
 * Reads a view's sorting layer and order, so that a caller can restore them after a change.
 */
#include "match3/view/animation/core/sorting_layers.h"

#include "platform/render/sorting.h"

namespace calverin {

SortingLayer GetSortingLayer(const SceneObject& view) {
    const Ref<SortingGroup> group = view.GetComponent<SortingGroup>();
    return group ? SortingLayer{std::string(group->sortingLayerName()), group->sortingOrder()} : SortingLayer{};
}

}  // namespace calverin

/*
 * Setup stores the target and its layer; execution then applies the layer in one step and succeeds
 * at once.
 */
#include "match3/view/factories/set_sorting_layer_task.h"

namespace calverin {

void SetSortingLayerTask::Setup(ObjectArg target, SortingLayer sortingLayer) {
    _target = Self(&target.Required("target"));
    _sortingLayer = std::move(sortingLayer);
    SetupComplete();
}

void SetSortingLayerTask::DoExecuteIfSetup() {
    _objectManager.SetSortingLayer(_target, _sortingLayer);
    Succeed();
}

}  // namespace calverin

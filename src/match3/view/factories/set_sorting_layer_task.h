// A change of sorting layer as a step of an animation.
#pragma once

#include "app/engine/object_manager.h"
#include "presentation/animation/animation.h"

namespace calverin {

class SetSortingLayerTask final : public PoolableAnimation {
public:
    using Inject = Deps<IObjectManager>;
    explicit SetSortingLayerTask(IObjectManager& objectManager) : _objectManager(objectManager) {}

    void Setup(ObjectArg target, SortingLayer sortingLayer);

private:
    void DoExecuteIfSetup() override;
    void DoManagedDispose() override { _target = nullptr; }

    IObjectManager& _objectManager;
    Ref<SceneObject> _target;
    SortingLayer _sortingLayer;
};

}  // namespace calverin

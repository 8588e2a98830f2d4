// The behaviour at the root of every location.
#pragma once

#include "presentation/scene/location/entity_finder.h"

namespace calverin {

/// The iso world lies on the same object, and is sorted anew when the view is enabled again. Field: locationCamera.
class SceneView final : public View, public ISceneView {
public:
    static void DescribeFields(FieldList& fields);

    void Setup() override { _entityFinder.InitializeCache(object()); }
    Ref<IIsoWorld> world() const override;
    Ref<ILocationCamera> locationCamera() const override { return _locationCamera; }
    void ViewAdded(Ref<IEntityBehaviour> view) override { _entityFinder.AddToCache(std::move(view)); }

private:
    Ref<IEntityBehaviour> Find(BehaviourKind kind, std::string_view name) override;
    std::vector<Ref<IEntityBehaviour>> FindAll(BehaviourKind kind) override { return _entityFinder.GetEntities(kind); }
    Ref<IEntityBehaviour> FindByPath(BehaviourKind kind, std::string_view path) override;

    void OnEnable() override { _forceSorting = std::exchange(_wasDisabled, false); }
    void OnDisable() override { _wasDisabled = true; }
    void OnLateUpdate() override;
    void DoManagedDispose() override;

    Ref<ILocationCamera> _locationCamera;
    mutable Ref<IIsoWorld> _world;
    CachedEntityFinder _entityFinder;
    bool _wasDisabled = false;
    bool _forceSorting = false;
};

}  // namespace calverin

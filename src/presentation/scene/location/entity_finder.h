// Finds a location's behaviours by kind and name, in a list that is gathered once.
#pragma once

#include <map>
#include <typeindex>

#include "presentation/scene/location/scene_view.h"

namespace calverin {

/// Everything but `InitializeCache` throws until that has been called. The behaviours belong to their objects, and the
/// location's root is among them, so the lists hold them weakly.
class CachedEntityFinder {
public:
    /// Takes the behaviours on and below the parent, inactive ones included.
    void InitializeCache(const SceneObject& parent);
    void AddToCache(Ref<IEntityBehaviour> entity);
    void Dispose();

    /// The first of that kind and name, or nothing.
    Ref<IEntityBehaviour> GetEntity(BehaviourKind kind, std::string_view behaviourName);
    std::vector<Ref<IEntityBehaviour>> GetEntities(BehaviourKind kind) const;

private:
    void CheckIsInitialized(std::string_view operation) const;
    void RemoveDestroyed();

    bool _isInitialized = false;
    std::vector<Weak<IEntityBehaviour>> _entityList;
    std::map<std::pair<std::type_index, std::string>, Weak<IEntityBehaviour>> _cachedEntities;
};

}  // namespace calverin

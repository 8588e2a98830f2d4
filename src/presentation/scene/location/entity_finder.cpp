/*
 * Keeps weak references to a location's behaviours and answers searches by kind and name.
 * InitializeCache fills the list once, AddToCache extends it, and Dispose empties everything so
 * that it can be filled anew. GetEntity remembers its hits in a map and falls back to the list,
 * while GetEntities walks the list each time. Behaviours whose objects were destroyed are never
 * returned, even if something still holds them.
 */
#include "presentation/scene/location/entity_finder.h"

#include "app/engine/entity_behaviour_util.h"

namespace calverin {
namespace {

bool IsGoneFromScene(const Ref<IEntityBehaviour>& entity) {
    return !entity || entity->gameObject()->isDestroyed();
}

bool IsGone(const Weak<IEntityBehaviour>& entity) {
    return IsGoneFromScene(entity.Lock());
}

}  // namespace

void CachedEntityFinder::InitializeCache(const SceneObject& parent) {
    // The flag is set in the same step as the test, so a second call throws and leaves the list
    // untouched until Dispose.
    if (std::exchange(_isInitialized, true)) {
        throw InvalidOperationException("Cache has been initialized already!");
    }
    for (const Ref<IEntityBehaviour>& entity :
         EntityBehaviourUtil::GetEntityBehaviours<IEntityBehaviour>(parent, Inactive::Include)) {
        _entityList.emplace_back(entity);
    }
}

void CachedEntityFinder::AddToCache(Ref<IEntityBehaviour> entity) {
    Require(entity, "entity");
    CheckIsInitialized("Setup");
    // Compares identity, not name: adding the same behaviour twice keeps one entry, but two
    // behaviours may share a name.
    const auto same = [&](const Weak<IEntityBehaviour>& cached) { return cached.get() == entity.get(); };
    if (std::none_of(_entityList.begin(), _entityList.end(), same)) {
        _entityList.emplace_back(entity);
    }
}

void CachedEntityFinder::Dispose() {
    _isInitialized = false;
    _entityList.clear();
    _cachedEntities.clear();
}

Ref<IEntityBehaviour> CachedEntityFinder::GetEntity(BehaviourKind kind, std::string_view behaviourName) {
    RequireNotEmpty(behaviourName, "behaviourName");
    CheckIsInitialized("Setup");
    // Creates an empty entry on first use. The kind is part of the key, so one name asked for
    // under two kinds has two entries.
    Weak<IEntityBehaviour>& cached = _cachedEntities[{*kind.type, std::string(behaviourName)}];
    // A hit is not compared by name again, so a behaviour renamed since is still found under its
    // old name.
    if (Ref<IEntityBehaviour> entity = cached.Lock(); entity && !IsGoneFromScene(entity)) {
        return entity;
    }
    // Changes the list but not the map, so the reference to the cached entry stays valid. The loop
    // below then needs no test for destroyed objects.
    RemoveDestroyed();
    for (const Weak<IEntityBehaviour>& candidate : _entityList) {
        if (Ref<IEntityBehaviour> entity = candidate.Lock();
            entity && entity->name() == behaviourName && kind.fits(entity)) {
            cached = entity;
            return entity;
        }
    }
    // A miss is not remembered: an empty entry never locks, so the next call searches again and
    // can find what AddToCache brought in since.
    cached = nullptr;
    return nullptr;
}

std::vector<Ref<IEntityBehaviour>> CachedEntityFinder::GetEntities(BehaviourKind kind) const {
    CheckIsInitialized("InitializeCache");
    std::vector<Ref<IEntityBehaviour>> result;
    for (const Weak<IEntityBehaviour>& candidate : _entityList) {
        // This method is const and cannot prune the list, so it passes over what is gone.
        if (Ref<IEntityBehaviour> entity = candidate.Lock(); !IsGoneFromScene(entity) && kind.fits(entity)) {
            result.push_back(std::move(entity));
        }
    }
    return result;
}

void CachedEntityFinder::CheckIsInitialized(std::string_view operation) const {
    if (!_isInitialized) {
        throw InvalidOperationException(Concat("Expected ", operation, "() invocation hasn't been applied yet!"));
    }
}

// An unloaded location is still asked until the next is set up, so what it has lost is no error.
void CachedEntityFinder::RemoveDestroyed() {
    if (std::erase_if(_entityList, IsGone) > 0) {
        LogUtil::Trace(LogSection::Scene, "Null or destroyed object in finder cache!");
    }
}

}  // namespace calverin

#include "presentation/scene/location/entity_finder.h"

#include "app/engine/entity_behaviour_util.h"

namespace calverin {
namespace {

bool IsGoneFromScene(const Ref<IEntityBehaviour>& entity) {
    return entity->gameObject()->isDestroyed();
}

}  // namespace

void CachedEntityFinder::InitializeCache(const SceneObject& parent) {
    if (std::exchange(_isInitialized, true)) {
        throw InvalidOperationException("Cache has been initialized already!");
    }
    _entityList = EntityBehaviourUtil::GetEntityBehaviours<IEntityBehaviour>(parent, Inactive::Include);
}

void CachedEntityFinder::AddToCache(Ref<IEntityBehaviour> entity) {
    Require(entity, "entity");
    CheckIsInitialized("Setup");
    if (std::find(_entityList.begin(), _entityList.end(), entity) == _entityList.end()) {
        _entityList.push_back(std::move(entity));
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
    Ref<IEntityBehaviour>& cached = _cachedEntities[{*kind.type, std::string(behaviourName)}];
    if (!cached || IsGoneFromScene(cached)) {
        RemoveDestroyed();
        const auto found = std::find_if(
            _entityList.begin(), _entityList.end(),
            [&](const Ref<IEntityBehaviour>& entity) { return entity->name() == behaviourName && kind.fits(entity); });
        cached = found == _entityList.end() ? nullptr : *found;
    }
    return cached;
}

std::vector<Ref<IEntityBehaviour>> CachedEntityFinder::GetEntities(BehaviourKind kind) const {
    CheckIsInitialized("InitializeCache");
    std::vector<Ref<IEntityBehaviour>> result;
    std::copy_if(_entityList.begin(), _entityList.end(), std::back_inserter(result),
                 [kind](const Ref<IEntityBehaviour>& entity) { return kind.fits(entity) && !IsGoneFromScene(entity); });
    return result;
}

void CachedEntityFinder::CheckIsInitialized(std::string_view operation) const {
    if (!_isInitialized) {
        throw InvalidOperationException(Concat("Expected ", operation, "() invocation hasn't been applied yet!"));
    }
}

// An unloaded location is still asked until the next is set up, so what it has lost is no error.
void CachedEntityFinder::RemoveDestroyed() {
    if (std::erase_if(_entityList, IsGoneFromScene) > 0) {
        LogUtil::Trace(LogSection::Scene, "Null or destroyed object in finder cache!");
    }
}

}  // namespace calverin

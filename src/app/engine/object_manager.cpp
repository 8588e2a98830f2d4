/*
 * Creates, copies, moves, sorts and destroys scene objects through the scene of the current
 * engine. The methods of IObjectManager defined here are built from its other operations, which
 * EngineObjectManager carries out. Objects arrive as ObjectArg, and Required throws for a missing
 * one before anything is changed; only a parent may be absent.
 */
#include "app/engine/object_manager.h"

#include "platform/host/engine.h"
#include "platform/render/camera.h"
#include "platform/render/sorting.h"
#include "platform/scene/scene.h"
#include "support/log/log_util.h"
#include "support/prefab/prefab_component.h"

namespace calverin {
namespace {

Ref<SortingGroup> SortingGroupOf(ObjectArg view) {
    SceneObject& object = view.Required("view");
    // A destroyed object is still there as a shell, which Required lets through, so it needs a
    // test of its own before a component is added.
    if (object.isDestroyed()) {
        throw ArgumentException("view");
    }
    return object.GetOrAddComponent<SortingGroup>();
}

}  // namespace

Ref<Camera> FindMainCamera() {
    // The camera is known by the name of its object alone. Null when no object has that name or
    // when the one found has no Camera.
    const Ref<SceneObject> object = Engine::Current().scene().Find("Main Camera");
    return object ? object->GetComponent<Camera>() : nullptr;
}

Ref<SceneObject> IObjectManager::InstantiatePrefab(ObjectArg prefab, ObjectArg parentTransform, const Vec3& position) {
    Ref<SceneObject> copy = InstantiatePrefab(prefab, parentTransform);
    copy->setPosition(position);
    return copy;
}

Ref<SceneObject> IObjectManager::InstantiateAt(ObjectArg prefab, ObjectArg parentTransform,
                                               std::optional<int> siblingIndex) {
    // Tested before the copy is made, so that a refused index leaves no stray copy in the scene.
    if (siblingIndex && *siblingIndex < 0) {
        throw ArgumentException("siblingIndex less than zero!", "siblingIndex");
    }
    Ref<SceneObject> copy = InstantiatePrefab(prefab, parentTransform);
    if (siblingIndex) {
        copy->setSiblingIndex(*siblingIndex);
    }
    return copy;
}

// Does not return. The copy is destroyed at once and before the throw, since the caller gets no
// reference by which to remove it.
void IObjectManager::RejectCopy(SceneObject& copy) {
    copy.DestroyImmediate();
    throw ArgumentException("Failed to create requested component!", "prefab");
}

void IObjectManager::SetSortingLayer(ObjectArg view, const SortingLayer& sortingLayer) {
    // One part is enough to keep or create the group: a layer name without an order sets the name
    // and leaves the group's order alone. Only when both are absent is the group removed.
    if (sortingLayer.name || sortingLayer.order) {
        SetSortingGroup(view, sortingLayer.name, sortingLayer.order);
    } else {
        RemoveSortingGroup(view);
    }
}

Ref<SceneObject> EngineObjectManager::CreateGameObject(std::string name) {
    return Engine::Current().scene().Create(RequireNotEmpty(std::move(name), "name"));
}

Ref<SceneObject> EngineObjectManager::InstantiatePrefab(ObjectArg prefab, ObjectArg parentTransform) {
    // The parent is passed on as it is, null included, while a missing prefab throws.
    return Engine::Current().scene().Instantiate(prefab.Required("prefab"), parentTransform.get());
}

void EngineObjectManager::DontDestroyOnLoad(ObjectArg target) {
    Engine::Current().scene().KeepAcrossLoads(target.Required("target"));
}

void EngineObjectManager::SetParent(ObjectArg transform, ObjectArg parentTransform) {
    transform.Required("transform").SetParent(parentTransform.get());
}

void EngineObjectManager::Destroy(ObjectArg gameObject) {
    gameObject.Required("gameObject").Destroy();
}

void EngineObjectManager::EnableMainCamera(bool value) {
    // Without a main camera the call has no effect and raises no error.
    if (const Ref<Camera> camera = FindMainCamera()) {
        camera->setEnabled(value);
    }
}

SortingLayer EngineObjectManager::GetSortingLayer(ObjectArg view) {
    // SortingGroupOf adds a group where there is none, so the view has one after this call, and
    // the answer then holds the values of the new group.
    const Ref<SortingGroup> group = SortingGroupOf(view);
    return {std::string(group->sortingLayerName()), group->sortingOrder()};
}

void EngineObjectManager::SetSortingGroup(ObjectArg view, const std::optional<std::string>& sortingLayerName,
                                          std::optional<int> sortingOrder) {
    const Ref<SortingGroup> group = SortingGroupOf(view);
    // An absent part keeps the group's present value. An order of 0 is a value like any other and
    // is set.
    if (sortingLayerName) {
        group->setSortingLayerName(*sortingLayerName);
    }
    if (sortingOrder) {
        group->setSortingOrder(*sortingOrder);
    }
}

void EngineObjectManager::RemoveSortingGroup(ObjectArg view) {
    // Looks the group up without adding one, so a view that has none is left as it is.
    if (const Ref<SortingGroup> group = view.Required("view").GetComponent<SortingGroup>()) {
        group->Destroy();
    }
}

void EngineObjectManager::LinkPrefabAsset(ObjectArg gameObject, const Asset& asset) {
    SceneObject& object = gameObject.Required("gameObject");
    // A destroyed object is logged and skipped here, where the sorting methods would throw.
    if (object.isDestroyed()) {
        LogUtil::Error(Concat("Failed to link prefab asset: ", object.name(), " isDestroyed: True asset: ", asset),
                       typeName());
        return;
    }
    // Asked only for the sake of the warning; the call below adds the component if it is missing.
    if (!object.GetComponent<PrefabComponent>()) {
        LogUtil::Warn("Add component PrefabComponent in runtime for object <" + object.name() + ">", typeName());
    }
    object.GetOrAddComponent<PrefabComponent>()->setAsset(asset);
}

}  // namespace calverin

/*
 * Makes live copies from assets in three steps: the path resolver gives the path, the resource
 * controller the template and the object manager the copy. The InstantiatePrefab overloads lead
 * into one another, from asset to path to template, so a change to a later one affects those
 * before it. Setup has to come first, since the three helpers are null until then.
 */
#include "support/prefab/prefab_controller.h"

#include "platform/scene/template.h"
#include "resources/path_resolver.h"
#include "resources/resource_controller.h"

namespace calverin {

Ref<SceneObject> IPrefabController::InstantiatePrefab(ObjectArg prefab, ObjectArg parentTransform) {
    return objectManager().InstantiatePrefab(prefab, parentTransform);
}

Ref<SceneObject> IPrefabController::InstantiatePrefab(std::string_view name, const Asset& asset,
                                                      ObjectArg parentTransform) {
    // The parent is checked before the template is looked up, so a missing parent is what gets
    // reported when both are absent.
    const SceneObject& parent = parentTransform.Required("parentTransform");
    return InstantiatePrefab(RequirePrefab(name, asset, "Failed to instantiate prefab at "), parent);
}

Ref<SceneObject> IPrefabController::InstantiatePrefab(const Asset& asset, ObjectArg parentTransform) {
    return InstantiatePrefab(PathOf(asset), asset, parentTransform);
}

// Turns the null that FindPrefab may give into an exception, so callers can use the result
// unchecked. The path follows the complaint directly, which is why the texts end in a space.
Ref<Template> IPrefabController::RequirePrefab(std::string_view path, const Asset& asset,
                                               std::string_view complaint) const {
    Ref<Template> prefab = FindPrefab(path, asset);
    if (!prefab) {
        throw InvalidOperationException(Concat(complaint, path));
    }
    return prefab;
}

// Only logs; the caller throws the exception on.
void IPrefabController::ReportFailedCopy(const Asset& asset, std::string_view component) const {
    LogUtil::Error(
        Concat("Can't instantiate prefab <", PathOf(asset), "> with component <", component, ">. Asset: ", asset),
        typeName(), "Instantiate");
}

void PrefabController::Setup(IResourceController& resourceController, IObjectManager& objectManager,
                             IPathResolver& pathResolver) {
    _resourceController = &resourceController;
    _objectManager = &objectManager;
    _pathResolver = &pathResolver;
    // Comes last, because the accessors below take a completed setup to mean that all three
    // pointers are set.
    SetupComplete();
}

ResourceVariant PrefabController::resourceVariant() const {
    CheckIsSetupCompleted();
    return _resourceController->resourceVariant();
}

IObjectManager& PrefabController::objectManager() const {
    CheckIsSetupCompleted();
    return *_objectManager;
}

std::string PrefabController::PathOf(const Asset& asset) const {
    CheckIsSetupCompleted();
    return _pathResolver->GetPath(asset);
}

// Passes on a null result; RequirePrefab deals with it.
Ref<Template> PrefabController::FindPrefab(std::string_view path, const Asset& asset) const {
    CheckIsSetupCompleted();
    return _resourceController->GetPrefab(path, asset);
}

}  // namespace calverin

// Makes, copies, parents, sorts and destroys scene objects.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/engine/object_arg.h"

namespace platform {
class Camera;
}

namespace calverin {

class Asset;

/// The camera, enabled or not, of the first active object named "Main Camera"; empty when there is none.
Ref<Camera> FindMainCamera();

/// A sorting group's place. What is absent is left as it is; with neither, there is no group.
struct SortingLayer {
    std::optional<std::string> name;
    std::optional<int> order;

    bool operator==(const SortingLayer&) const = default;
};

class IObjectManager : public virtual Object {
public:
    virtual Ref<SceneObject> CreateGameObject(std::string name = "Object") = 0;

    /// A copy of a template or of a live object, with the original's local transform.
    virtual Ref<SceneObject> InstantiatePrefab(ObjectArg prefab, ObjectArg parentTransform) = 0;
    /// `position` is in the world.
    Ref<SceneObject> InstantiatePrefab(ObjectArg prefab, ObjectArg parentTransform, const Vec3& position);

    /// The copy's `T`. Without one the copy is destroyed, and this throws.
    template <class T>
    Ref<T> Instantiate(ObjectArg prefab, ObjectArg parentTransform, std::optional<int> siblingIndex = {}) {
        const Ref<SceneObject> copy = InstantiateAt(prefab, parentTransform, siblingIndex);
        Ref<T> component = copy->GetComponent<T>();
        if (!component) {
            RejectCopy(*copy);
        }
        return component;
    }

    virtual void DontDestroyOnLoad(ObjectArg target) = 0;
    /// Keeps the world pose. Without a parent the object becomes a root.
    virtual void SetParent(ObjectArg transform, ObjectArg parentTransform) = 0;

    /// At the end of the frame. Given a behaviour, it destroys the whole object.
    virtual void Destroy(ObjectArg gameObject) = 0;
    /// Skips what is absent.
    template <class T>
    void Destroy(const std::vector<Ref<T>>& objects) {
        for (const ObjectArg object : objects) {
            if (object) {
                Destroy(object);
            }
        }
    }

    virtual void EnableMainCamera(bool value) = 0;

    /// These two add a sorting group to an object that has none.
    virtual SortingLayer GetSortingLayer(ObjectArg view) = 0;
    virtual void SetSortingGroup(ObjectArg view, const std::optional<std::string>& sortingLayerName,
                                 std::optional<int> sortingOrder) = 0;
    virtual void RemoveSortingGroup(ObjectArg view) = 0;
    /// Removes the group when the layer has neither a name nor an order.
    void SetSortingLayer(ObjectArg view, const SortingLayer& sortingLayer);

    /// Records on a copy which asset it was made from, by which the pool takes it back.
    virtual void LinkPrefabAsset(ObjectArg gameObject, const Asset& asset) = 0;

private:
    Ref<SceneObject> InstantiateAt(ObjectArg prefab, ObjectArg parentTransform, std::optional<int> siblingIndex);
    [[noreturn]] static void RejectCopy(SceneObject& copy);
};

class EngineObjectManager final : public IObjectManager {
public:
    using IObjectManager::Destroy;
    using IObjectManager::InstantiatePrefab;

    Ref<SceneObject> CreateGameObject(std::string name = "Object") override;
    Ref<SceneObject> InstantiatePrefab(ObjectArg prefab, ObjectArg parentTransform) override;
    void DontDestroyOnLoad(ObjectArg target) override;
    void SetParent(ObjectArg transform, ObjectArg parentTransform) override;
    void Destroy(ObjectArg gameObject) override;
    void EnableMainCamera(bool value) override;
    SortingLayer GetSortingLayer(ObjectArg view) override;
    void SetSortingGroup(ObjectArg view, const std::optional<std::string>& sortingLayerName,
                         std::optional<int> sortingOrder) override;
    void RemoveSortingGroup(ObjectArg view) override;
    void LinkPrefabAsset(ObjectArg gameObject, const Asset& asset) override;
};

}  // namespace calverin

// A node of the scene: a name, an active flag, a transform (y up), children in order, and behaviours.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/math.h"
#include "base/object.h"

namespace platform {

class Behaviour;
class Scene;

/// Whether a search enters inactive objects. The object that it starts from is always searched.
enum class Inactive : bool { Skip, Include };

/// What stays as it is when an object changes its parent.
enum class Keep : bool { World, Local };

/// The layers that cameras pick by mask. An object may have any layer from 0 to 31.
namespace layers {
inline constexpr int kDefault = 0;
inline constexpr int kUI = 5;
inline constexpr int kRendering = 8;
inline constexpr int kHidden = 9;
}  // namespace layers

/// The layer "Default", "UI", "Rendering" or "Hidden"; -1 for another name.
int LayerByName(std::string_view name);

/// Lets a behaviour, the canvas rectangle, keep its own idea of the object's position in step with the transform.
class ITransformDriver {
public:
    /// The local position was changed by other means than `DriveLocalPosition`.
    virtual void OnMoved() = 0;
    /// The object has a new parent, and with `Keep::World` a new local position, for which `OnMoved` is not called.
    virtual void OnReparented(Keep keep) = 0;

protected:
    ~ITransformDriver() = default;
};

/// Made by `Scene::Create`, `CreateChild` or `Scene::Instantiate`, and owned by its parent or the scene.
/// A destroyed object is an inactive shell without relatives or behaviours: it can be read, and writes do no harm,
/// but giving it a child or a behaviour throws.
class SceneObject final : public virtual Object {
public:
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string path() const;
    int layer() const { return _layer; }
    void setLayer(int layer);

    bool isActiveSelf() const { return _activeSelf; }
    /// Active with all its ancestors, and in the scene.
    bool isActiveInHierarchy() const { return _activeInHierarchy; }
    /// The behaviours here and below are created, enabled or disabled before this returns.
    void SetActive(bool active);

    /// False for the objects of a template and for destroyed ones.
    bool isInScene() const { return _scene != nullptr; }
    bool isDestroyed() const { return _destroyed; }
    /// Destroys the object and all below it at the end of the frame; until then nothing changes.
    void Destroy();
    void DestroyImmediate();

    // Hierarchy

    /// Null for a root.
    SceneObject* parent() const { return _parent; }
    SceneObject& root();
    /// Copy the list before a loop that moves or destroys children at once.
    const std::vector<Ref<SceneObject>>& children() const { return _children; }
    /// Moves the object behind the children of another parent, or behind the roots.
    /// Throws if `parent` is destroyed or lies below this.
    void SetParent(SceneObject* parent, Keep keep = Keep::World);
    /// A new last child, at this object's origin and on its layer.
    Ref<SceneObject> CreateChild(std::string name);
    /// Also true for the object itself.
    bool IsChildOf(const SceneObject& ancestor) const;
    int siblingIndex() const;
    /// An index past either end means that end.
    void setSiblingIndex(int index);
    void SetAsFirstSibling() { setSiblingIndex(0); }
    void SetAsLastSibling() { setSiblingIndex(INT32_MAX); }

    /// The object at a path of child names, such as "Panel/Title", active or not; ".." is the parent.
    Ref<SceneObject> Find(std::string_view path);
    /// The first object of that name below this one, in hierarchy order.
    Ref<SceneObject> FindDescendant(std::string_view name, Inactive inactive = Inactive::Skip) const;

    // Transform. Euler angles are degrees, applied about z, then x, then y.

    const Vec3& localPosition() const { return _localPosition; }
    void setLocalPosition(const Vec3& position);
    const Quat& localRotation() const { return _localRotation; }
    void setLocalRotation(const Quat& rotation);
    Vec3 localEulerAngles() const;
    void setLocalEulerAngles(const Vec3& degrees);
    const Vec3& localScale() const { return _localScale; }
    void setLocalScale(const Vec3& scale);

    Vec3 position() const;
    /// Along an axis that an ancestor scales to zero, the local position stays as it is.
    void setPosition(const Vec3& position);
    Quat rotation() const;
    void setRotation(const Quat& rotation);
    Vec3 eulerAngles() const;
    void setEulerAngles(const Vec3& degrees);
    /// Exact unless an unevenly scaled ancestor skews the object.
    Vec3 worldScale() const;

    const Mat4& localToWorld() const { return _worldStale ? RefreshWorld() : _localToWorld; }
    /// Differs from its last value whenever `localToWorld` may have changed since.
    std::uint32_t worldVersion() const;
    Vec3 TransformPoint(const Vec3& local) const;
    /// Gives 0 along an axis that is scaled to zero.
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 InverseTransformVector(const Vec3& world) const;

    ITransformDriver* driver() const { return _driver; }
    void setDriver(ITransformDriver* driver) { _driver = driver; }
    /// For the driver: moves the object without being told of it.
    void DriveLocalPosition(const Vec3& position);

    // Behaviours. `T` is a class or an interface; results are in hierarchy order, or for ancestors nearest first.

    const std::vector<Ref<Behaviour>>& behaviours() const { return _behaviours; }

    /// On an active object the behaviour is awake and enabled when this returns.
    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        Ref<T> behaviour = Make<T>(std::forward<Args>(args)...);
        Add(behaviour);
        return behaviour;
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        return First<T>(Reach::Ancestors, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(Inactive inactive = Inactive::Skip) const {
        return All<T>(Reach::Ancestors, inactive);
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Reach::Descendants, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Reach::Descendants, inactive);
    }

private:
    friend class Behaviour;
    friend class Scene;
    friend class SubtreeBuilder;

    enum class Reach { Self, Ancestors, Descendants };
    /// Is offered each behaviour in turn, and returns true to end the search.
    using Collector = bool (*)(const Ref<Behaviour>& candidate, void* result);

    template <class T>
    static bool TakeFirst(const Ref<Behaviour>& candidate, void* result) {
        return static_cast<bool>(*static_cast<Ref<T>*>(result) = TryAs<T>(candidate));
    }
    template <class T>
    static bool TakeAll(const Ref<Behaviour>& candidate, void* result) {
        if (Ref<T> match = TryAs<T>(candidate)) {
            static_cast<std::vector<Ref<T>>*>(result)->push_back(std::move(match));
        }
        return false;
    }
    template <class T>
    Ref<T> First(Reach reach, Inactive inactive) const {
        Ref<T> result;
        Search(reach, inactive, &TakeFirst<T>, &result);
        return result;
    }
    template <class T>
    std::vector<Ref<T>> All(Reach reach, Inactive inactive) const {
        std::vector<Ref<T>> result;
        Search(reach, inactive, &TakeAll<T>, &result);
        return result;
    }
    bool Search(Reach reach, Inactive inactive, Collector collect, void* result) const;
    static bool SearchAmong(const std::vector<Ref<SceneObject>>& subtrees, Inactive inactive, Collector collect,
                            void* result);
    static Ref<SceneObject> FindAmong(const std::vector<Ref<SceneObject>>& subtrees, std::string_view name,
                                      Inactive inactive);

    void Add(const Ref<Behaviour>& behaviour);
    void Adopt(const Ref<Behaviour>& behaviour);
    void Disown(const Behaviour& behaviour);
    std::vector<Ref<SceneObject>>* siblings() const;
    void Link(SceneObject* parent);
    void Unlink();
    void CollectBehaviours(std::vector<Ref<Behaviour>>& result) const;
    void RefreshActivity();
    void PropagateActivity(std::vector<Ref<Behaviour>>& affected);
    void NotifyChildrenChanged();
    void NoteHierarchyChange() const;
    void MarkDying();
    void Dismantle();

    const Mat4& RefreshWorld() const;
    void InvalidateWorld();
    Vec3 LocalPositionAt(const Vec3& world) const;
    void AssumeWorldPose(const Mat4& world, const Quat& rotation);

    mutable Mat4 _localToWorld{1.0f};
    mutable std::uint32_t _worldVersion = 0;
    /// When set, it is set on every descendant too.
    mutable bool _worldStale = true;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _dying = false;
    bool _destroyed = false;
    int _layer = layers::kDefault;
    Vec3 _localPosition{0.0f};
    Quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 _localScale{1.0f};
    SceneObject* _parent = nullptr;
    Scene* _scene = nullptr;
    ITransformDriver* _driver = nullptr;
    std::vector<Ref<SceneObject>> _children;
    std::vector<Ref<Behaviour>> _behaviours;
    std::string _name;
};

}  // namespace platform

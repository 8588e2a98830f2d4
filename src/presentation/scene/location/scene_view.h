// The entry to a loaded location: its named behaviours, its iso world and its camera.
#pragma once

#include "presentation/views/view.h"

namespace calverin {

class IIsoWorld;
class ILocationCamera;

namespace SceneViewName {
/// The scene view's own object, which also carries the navigation grid.
inline constexpr std::string_view SCENE_VIEW = "SceneView";
}  // namespace SceneViewName

/// The class or interface that a look-up asks for.
struct BehaviourKind {
    template <class T>
    static BehaviourKind Of() {
        return {&typeid(T), &IsA<T, IEntityBehaviour>};
    }

    const std::type_info* type;
    bool (*fits)(const Ref<IEntityBehaviour>&);
};

/// Look-ups go by kind and by the name of the scene object, include inactive objects, and give the first in hierarchy
/// order, or nothing. They refuse an empty name, and throw before `Setup`.
class ISceneView : public virtual IView {
public:
    /// Gathers the behaviours on and below the view. A second call throws.
    virtual void Setup() = 0;

    /// Either may be empty.
    virtual Ref<IIsoWorld> world() const = 0;
    virtual Ref<ILocationCamera> locationCamera() const = 0;

    template <class T>
    Ref<T> GetEntityBehaviour(std::string_view name) {
        return As<T>(Find(BehaviourKind::Of<T>(), name));
    }

    template <class T>
    std::vector<Ref<T>> GetEntityBehaviours() {
        std::vector<Ref<T>> result;
        for (const Ref<IEntityBehaviour>& found : FindAll(BehaviourKind::Of<T>())) {
            result.push_back(As<T>(found));
        }
        return result;
    }

    template <class T>
    Ref<T> GetView(std::string_view viewName) {
        return GetEntityBehaviour<T>(viewName);
    }

    template <class T>
    std::vector<Ref<T>> GetViews() {
        return GetEntityBehaviours<T>();
    }

    /// In "A/B", B lies anywhere below A.
    template <class T>
    Ref<T> GetViewByPath(std::string_view path) {
        return As<T>(FindByPath(BehaviourKind::Of<T>(), path));
    }

    /// Makes a behaviour that came after `Setup` findable, as every kind that it is.
    virtual void ViewAdded(Ref<IEntityBehaviour> view) = 0;

private:
    virtual Ref<IEntityBehaviour> Find(BehaviourKind kind, std::string_view name) = 0;
    virtual std::vector<Ref<IEntityBehaviour>> FindAll(BehaviourKind kind) = 0;
    virtual Ref<IEntityBehaviour> FindByPath(BehaviourKind kind, std::string_view path) = 0;
};

}  // namespace calverin

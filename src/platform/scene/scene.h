// The live hierarchy: makes, copies and finds objects, loads scenes, and drives the behaviours through each frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum.h"
#include "base/object.h"
#include "platform/scene/behaviour.h"

namespace platform {

class Clock;
class RoutineScheduler;
class Template;
class UpdateList;

NAMED_ENUM(LoadSceneMode, Single, Additive);

/// A scene that is being loaded.
class SceneLoad final : public virtual Object {
public:
    bool isDone() const { return _done; }
    /// Why nothing was loaded, also logged; empty on success.
    const std::string& error() const { return _error; }
    /// 0, then 0.9 while waiting for activation, then 1.
    float progress() const { return _progress; }
    /// Of the loads that are ready in one frame, those of higher priority come first.
    int priority() const { return _priority; }
    void setPriority(int priority) { _priority = priority; }
    bool allowActivation() const { return _allowActivation; }
    void setAllowActivation(bool allow) { _allowActivation = allow; }

private:
    friend class Scene;

    std::string _path;
    std::string _error;
    LoadSceneMode _mode = LoadSceneMode::Single;
    float _progress = 0;
    int _priority = 0;
    bool _allowActivation = true;
    bool _done = false;
};

class Scene {
public:
    explicit Scene(const Clock& clock);
    ~Scene();

    /// A new active object: a root, or a child as by `CreateChild`.
    Ref<SceneObject> Create(std::string name = "Object", SceneObject* parent = nullptr);
    /// A copy of a template or of a live subtree, with the same name and local transform. The registered fields are
    /// copied, and references among the copied objects lead to the copies. Throws on an unregistered behaviour.
    Ref<SceneObject> Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    Ref<SceneObject> Instantiate(const Template& original, SceneObject* parent = nullptr);

    const std::vector<Ref<SceneObject>>& roots() const { return _roots; }
    /// Grows whenever an object is made, destroyed, re-parented, re-ordered, switched or put on another layer, and
    /// whenever a behaviour is added or removed.
    std::uint64_t hierarchyVersion() const { return _hierarchyVersion; }

    // Searches go in hierarchy order and never find the objects of a template.

    Ref<SceneObject> Find(std::string_view name, Inactive inactive = Inactive::Skip) const;
    template <class T>
    Ref<T> FindComponent(Inactive inactive = Inactive::Skip) const {
        Ref<T> result;
        Search(inactive, &SceneObject::TakeFirst<T>, &result);
        return result;
    }
    template <class T>
    std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> result;
        Search(inactive, &SceneObject::TakeAll<T>, &result);
        return result;
    }

    /// Starts loading the scene with this name or path, to appear on a later frame; empty when there is no such scene.
    /// `Single` first destroys every root that is not kept. A damaged scene leaves everything as it was.
    Ref<SceneLoad> LoadAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Spares the object's root, for as long as it is a root, when a scene is loaded.
    void KeepAcrossLoads(SceneObject& object);
    /// The names of the loaded scenes; the first is the active one.
    const std::vector<std::string>& loadedScenes() const { return _loadedScenes; }

private:
    friend class Behaviour;
    friend class Engine;
    friend class SceneObject;
    friend class SubtreeBuilder;

    void Search(Inactive inactive, SceneObject::Collector collect, void* result) const;
    void Enlist(Behaviour& behaviour);
    void Delist(Behaviour& behaviour);

    void AdvanceLoads();
    void Activate(SceneLoad& load);
    void UnloadScenes();
    void StartNewcomers();
    void Update();
    void LateUpdate();
    void ResumeRoutines();
    void ResumeEndOfFrameRoutines();
    void FlushDestruction();
    void NotifyFocus(bool hasFocus) { Broadcast(&Behaviour::OnFocusChanged, hasFocus); }
    void NotifyPause(bool paused) { Broadcast(&Behaviour::OnPauseChanged, paused); }
    void NotifyScreenChanged();
    void Broadcast(void (Behaviour::*hook)(bool), bool value);
    /// Drops every object without calling its behaviours.
    void Dismantle();

    std::vector<Ref<SceneObject>> _roots;
    std::vector<Weak<SceneObject>> _kept;
    std::vector<std::string> _loadedScenes;
    std::vector<Ref<SceneLoad>> _loads;
    std::vector<Ref<Behaviour>> _newcomers;
    std::vector<Ref<Behaviour>> _doomedBehaviours;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::unique_ptr<UpdateList> _updates;
    std::unique_ptr<UpdateList> _lateUpdates;
    std::unique_ptr<RoutineScheduler> _routines;
    std::uint64_t _hierarchyVersion = 0;
};

}  // namespace platform

// Code attached to a scene object, and the calls that the engine makes to it.
#pragma once

#include <cstdint>
#include <vector>

#include "base/object.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"

namespace platform {

class Engine;
class FieldList;

/// The hooks run in this order: `OnAttached`, `OnAwake`, `OnEnable`, `OnStart`, each frame `OnUpdate` and
/// `OnLateUpdate`, then `OnDisable` and `OnDestroy`. What a hook throws is logged and goes no further.
/// Derive from it non-virtually. A constructor has no object yet, so set up in `OnAwake`.
class Behaviour : public virtual Object {
public:
    ~Behaviour() override;

    /// Lists the fields that a template sets; see behaviour_registry.h.
    static void DescribeFields(FieldList&) {}

    /// Stays valid, as a shell, after destruction.
    SceneObject& object() const { return *_object; }
    Engine& engine() const;

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    /// True from just before `OnEnable` until just before `OnDisable`.
    bool isActiveAndEnabled() const { return _running; }

    bool isDestroyed() const { return _destroyed; }
    /// Disables the behaviour and takes it off its object at once; `OnDestroy` follows at the end of the frame.
    /// To destroy the whole object, call `object().Destroy()`.
    void Destroy();
    void DestroyImmediate();

    /// Runs the first step now. Later steps wait while the object is inactive, but not while the behaviour is merely
    /// disabled. A destroyed behaviour starts nothing and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    template <class T>
    Ref<T> GetComponent() const {
        return object().template GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        return object().template GetComponentInParent<T>(inactive);
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return object().template GetComponentInChildren<T>(inactive);
    }

protected:
    Behaviour();

    /// Once, when the behaviour is on its object with its fields set, even if that is inactive or part of a template.
    /// For what must hold before any activation; it must register nowhere outside its own hierarchy.
    virtual void OnAttached() {}
    /// Once, when the object is first active, enabled or not. Objects that become active together are all awake, in
    /// hierarchy order, before the first of them is enabled.
    virtual void OnAwake() {}
    virtual void OnEnable() {}
    /// Once, while enabled, before the first update or late update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after an `OnAwake`. An object that is being destroyed still has its relatives and behaviours.
    virtual void OnDestroy() {}

    /// These two reach every awake behaviour on an active object.
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnPauseChanged(bool /*isPaused*/) {}
    /// Reaches every awake behaviour, on an active object or not, at the start of the first frame on a screen of a new
    /// size, before anything else of that frame runs: what a behaviour fitted to the screen's shape, it fits again
    /// here.
    virtual void OnScreenChanged() {}

    /// The object or an ancestor has a new parent. Also called while inactive.
    virtual void OnParentChanged() {}
    /// A child came, left, changed its place or switched its own active flag. Also called while inactive.
    virtual void OnChildrenChanged() {}
    /// A clip has written one of the template fields, past its setter.
    virtual void OnFieldAnimated() {}

private:
    friend class PropertyTrack;
    friend class Scene;
    friend class SceneObject;
    friend class SubtreeBuilder;
    friend class UpdateList;

    enum Pass { UpdatePass, LateUpdatePass, PassCount };
    static constexpr std::int32_t kUnlisted = -1;
    static constexpr std::int32_t kNeverListed = -2;

    /// In the order of enabling. Private, since these defaults take the behaviour off the list: override, never call.
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    void OnCreated() final {}
    void Call(void (Behaviour::*hook)());
    /// As `Call`, unless destroyed.
    void Notify(void (Behaviour::*hook)());
    static void ApplyActivity(const std::vector<Ref<Behaviour>>& behaviours);
    void Awaken();
    void RefreshRunning();
    bool Remove();
    void Finish();
    void Abandon();

    Ref<SceneObject> _object;
    std::vector<RoutineHandle> _routines;
    std::int32_t _slots[PassCount] = {kUnlisted, kUnlisted};
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _destroyed = false;
};

}  // namespace platform

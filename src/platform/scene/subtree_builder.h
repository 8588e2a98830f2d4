// Puts objects together outside the scene, where no behaviour is called, and then brings them to life all at once.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/behaviour_registry.h"

namespace platform {

class Scene;

class SubtreeBuilder {
public:
    SubtreeBuilder() = default;
    SubtreeBuilder(const SubtreeBuilder&) = delete;
    SubtreeBuilder& operator=(const SubtreeBuilder&) = delete;
    /// Discards what has not been handed on.
    ~SubtreeBuilder();

    /// The object without a parent is the root.
    SceneObject& AddObject(std::string name, SceneObject* parent, bool active);
    Behaviour& AddBehaviour(SceneObject& object, const BehaviourType& type);
    void AddCopyOf(const SceneObject& original, const BehaviourRegistry& registry);

    Ref<SceneObject> FinishAsTemplate();
    Ref<SceneObject> FinishIn(Scene& scene, SceneObject* parent);
    /// The root's children become roots of the scene.
    void FinishAsScene(Scene& scene);

    static void Discard(SceneObject& root) { root.Dismantle(); }

private:
    struct PendingCopy;

    void CopyObjects(const SceneObject& original, SceneObject* parent, const BehaviourRegistry& registry,
                     CopyMap& copies, std::vector<PendingCopy>& pending);
    static void Enter(Scene* scene, const std::vector<Ref<SceneObject>>& subtrees, SceneObject* parent);
    static void AssignScene(SceneObject& object, Scene* scene);

    Ref<SceneObject> _root;
};

}  // namespace platform

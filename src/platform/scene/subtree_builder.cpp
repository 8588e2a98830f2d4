/*
 * Builds a tree of objects and behaviours apart from any scene, then hands it over in one step.
 * The Add methods hang pieces below `_root`. A Finish method then sends the tree through Enter,
 * which sets the scene and the links, sends OnAttached and applies activity last. A tree still
 * held in `_root` at destruction is dismantled.
 */
#include "platform/scene/subtree_builder.h"

namespace platform {

struct SubtreeBuilder::PendingCopy {
    const FieldList* fields;
    const Behaviour* original;
    Behaviour* copy;
};

SubtreeBuilder::~SubtreeBuilder() {
    if (_root) {
        Discard(*_root);
    }
}

SceneObject& SubtreeBuilder::AddObject(std::string name, SceneObject* parent, bool active) {
    const Ref<SceneObject> object = Make<SceneObject>(std::move(name));
    // Written straight to the field, like the layer below: no hook may run while the tree is being
    // built.
    object->_activeSelf = active;
    if (parent) {
        // Taken once, at creation, so a parent's layer has to be set before its children are
        // added.
        object->_layer = parent->_layer;
        object->Link(parent);
    } else {
        _root = object;
    }
    return *object;
}

Behaviour& SubtreeBuilder::AddBehaviour(SceneObject& object, const BehaviourType& type) {
    const Ref<Behaviour> behaviour = type.make();
    object.Adopt(behaviour);
    return *behaviour;
}

void SubtreeBuilder::AddCopyOf(const SceneObject& original, const BehaviourRegistry& registry) {
    CopyMap copies;
    std::vector<PendingCopy> pending;
    CopyObjects(original, nullptr, registry, copies, pending);
    // Fields wait until the whole tree is copied. A field in the first child may refer to the
    // second child, which has its entry in `copies` only now.
    for (const auto& [fields, from, to] : pending) {
        fields->Copy(from, to, copies);
    }
}

void SubtreeBuilder::CopyObjects(const SceneObject& original, SceneObject* parent, const BehaviourRegistry& registry,
                                 CopyMap& copies, std::vector<PendingCopy>& pending) {
    SceneObject& object = AddObject(original._name, parent, original._activeSelf);
    // Replaces the layer that AddObject took over from the parent.
    object._layer = original._layer;
    object._localPosition = original._localPosition;
    object._localRotation = original._localRotation;
    object._localScale = original._localScale;
    copies.Add(original, Self(&object));
    for (const Ref<Behaviour>& behaviour : original._behaviours) {
        const BehaviourType* type = registry.TypeOf(*behaviour);
        if (!type) {
            // The part copied so far stays in the builder, whose destructor discards it.
            throw InvalidOperationException(original.path() + " cannot be copied: its " + behaviour->typeName() +
                                            " is not a registered behaviour.");
        }
        Behaviour& copy = AddBehaviour(object, *type);
        copy._enabled = behaviour->_enabled;
        copies.Add(*behaviour, Self(&copy));
        pending.push_back({&type->fields, behaviour.get(), &copy});
    }
    for (const Ref<SceneObject>& child : original._children) {
        CopyObjects(*child, &object, registry, copies, pending);
    }
}

Ref<SceneObject> SubtreeBuilder::FinishAsTemplate() {
    Enter(nullptr, {_root}, nullptr);
    return std::move(_root);
}

Ref<SceneObject> SubtreeBuilder::FinishIn(Scene& scene, SceneObject* parent) {
    // Checked before `_root` is given up, so on a throw the builder still owns the tree.
    if (parent && (parent->_dying || parent->_scene != &scene)) {
        throw ArgumentException(parent->path() + " is not in the scene.", "parent");
    }
    // Keeps the parent alive through the hooks that Enter calls, since it is used again
    // afterwards.
    const Ref<SceneObject> pinnedParent = Self(parent);
    // Emptied before any hook runs, so the destructor cannot dismantle a tree that has entered the
    // scene, even if Enter throws.
    Ref<SceneObject> root = std::move(_root);
    Enter(&scene, {root}, parent);
    if (parent) {
        parent->NotifyChildrenChanged();
    }
    return root;
}

void SubtreeBuilder::FinishAsScene(Scene& scene) {
    // The root itself stays in `_root`, now childless, and goes with the builder.
    Enter(&scene, std::exchange(_root->_children, {}), nullptr);
}

void SubtreeBuilder::Enter(Scene* scene, const std::vector<Ref<SceneObject>>& subtrees, SceneObject* parent) {
    std::vector<Ref<Behaviour>> behaviours;
    for (const Ref<SceneObject>& subtree : subtrees) {
        AssignScene(*subtree, scene);
        subtree->Link(parent);
        subtree->CollectBehaviours(behaviours);
    }
    // Every subtree has its scene and parent by now, so a hook in the first can already reach the
    // last. The list holds references, which keep the behaviours alive meanwhile.
    for (const Ref<Behaviour>& behaviour : behaviours) {
        behaviour->Notify(&Behaviour::OnAttached);
    }
    behaviours.clear();
    for (const Ref<SceneObject>& subtree : subtrees) {
        subtree->PropagateActivity(behaviours);
    }
    Behaviour::ApplyActivity(behaviours);
}

void SubtreeBuilder::AssignScene(SceneObject& object, Scene* scene) {
    object._scene = scene;
    for (const Ref<SceneObject>& child : object._children) {
        AssignScene(*child, scene);
    }
}

}  // namespace platform

/*
 * Maintains the object tree and tells behaviours when it changes. An object is held in one list,
 * its parent's children or the scene's roots, and Link and Unlink put it there and take it out. A
 * change of activity first settles the flags of a subtree and gathers the affected behaviours,
 * then calls them. A hook may change the tree again, so methods hold references to what they still
 * need before calling one.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>

#include "platform/scene/behaviour.h"
#include "platform/scene/scene.h"

namespace platform {

int LayerByName(std::string_view name) {
    constexpr std::pair<std::string_view, int> kNamedLayers[] = {
        {"Default", layers::kDefault},
        {"UI", layers::kUI},
        {"Rendering", layers::kRendering},
        {"Hidden", layers::kHidden},
    };
    for (const auto& [known, layer] : kNamedLayers) {
        if (known == name) {
            return layer;
        }
    }
    return -1;
}

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

// A child can outlive its parent through another reference, so its plain back pointer must be
// cleared here.
SceneObject::~SceneObject() {
    for (const Ref<SceneObject>& child : _children) {
        child->_parent = nullptr;
    }
}

std::string SceneObject::path() const {
    return _parent ? _parent->path() + "/" + _name : _name;
}

void SceneObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        throw ArgumentOutOfRangeException("layer", "A layer is a number from 0 to 31.");
    }
    if (std::exchange(_layer, layer) != layer) {
        NoteHierarchyChange();
    }
}

// Activity. Flags change for a whole subtree before any behaviour is called, and each call goes by the flags of its
// moment, so a hook may itself switch, move or destroy anything.

void SceneObject::SetActive(bool active) {
    if (_dying || std::exchange(_activeSelf, active) == active) {
        return;
    }
    // The parent is taken now, because a hook called by RefreshActivity may move or destroy this
    // object. Nothing of this object is read after that call.
    const Ref<SceneObject> parent = Self(_parent);
    NoteHierarchyChange();
    RefreshActivity();
    if (parent) {
        parent->NotifyChildrenChanged();
    }
}

void SceneObject::RefreshActivity() {
    std::vector<Ref<Behaviour>> affected;
    PropagateActivity(affected);
    Behaviour::ApplyActivity(affected);
}

// Stops at an object whose result is unchanged, since those below depend on it only through that
// result. Switch on A, above B that has its own flag set, above C that has not: A and B turn
// active and their behaviours are gathered, while C stays inactive and is left out.
void SceneObject::PropagateActivity(std::vector<Ref<Behaviour>>& affected) {
    const bool active = _activeSelf && _scene && !_dying && (!_parent || _parent->_activeInHierarchy);
    if (std::exchange(_activeInHierarchy, active) == active) {
        return;
    }
    affected.insert(affected.end(), _behaviours.begin(), _behaviours.end());
    for (const Ref<SceneObject>& child : _children) {
        child->PropagateActivity(affected);
    }
}

// Destruction

void SceneObject::Destroy() {
    if (_scene && !_dying) {
        _scene->_doomedObjects.push_back(Self(this));
    }
}

void SceneObject::DestroyImmediate() {
    if (_dying) {
        return;
    }
    // Unlink drops the reference that the tree holds, so this one keeps the object alive to the
    // end.
    const Ref<SceneObject> self = Self(this);
    // Marking the whole subtree first makes the activity pass switch it off, and makes SetActive,
    // SetParent and DestroyImmediate return at once when a hook calls them on it.
    MarkDying();
    RefreshActivity();
    std::vector<Ref<Behaviour>> behaviours;
    CollectBehaviours(behaviours);
    for (const Ref<Behaviour>& behaviour : behaviours) {
        behaviour->Finish();
    }
    // If a hook has meanwhile destroyed an ancestor, Dismantle has already cleared the parent and
    // the scene here, and Unlink finds no list to erase from.
    const Ref<SceneObject> parent = Self(_parent);
    Unlink();
    Dismantle();
    if (parent) {
        parent->NotifyChildrenChanged();
    }
}

void SceneObject::MarkDying() {
    _dying = true;
    for (const Ref<SceneObject>& child : _children) {
        child->MarkDying();
    }
}

void SceneObject::Dismantle() {
    _dying = _destroyed = true;
    _activeSelf = _activeInHierarchy = false;
    _parent = nullptr;
    _scene = nullptr;
    _driver = nullptr;
    InvalidateWorld();
    for (const Ref<Behaviour>& behaviour : std::exchange(_behaviours, {})) {
        behaviour->Abandon();
    }
    for (const Ref<SceneObject>& child : std::exchange(_children, {})) {
        child->Dismantle();
    }
}

// Hierarchy

SceneObject& SceneObject::root() {
    return _parent ? _parent->root() : *this;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (_dying || parent == _parent) {
        return;
    }
    // IsChildOf is also true for the object itself, so this refuses a cycle of any length.
    if (parent && (parent->_dying || parent->_scene != _scene || parent->IsChildOf(*this))) {
        throw ArgumentException(path() + " cannot be put under " + parent->path() + ".", "parent");
    }
    const Ref<SceneObject> self = Self(this);
    const Ref<SceneObject> relatives[] = {Self(_parent), Self(parent)};
    const Mat4 world = localToWorld();
    const Quat worldRotation = rotation();
    Unlink();
    Link(parent);
    if (keep == Keep::World) {
        AssumeWorldPose(world, worldRotation);
    }
    if (_driver) {
        _driver->OnReparented(keep);
    }

    // Flags are settled before the first of these hooks. Behaviours then hear of the new parent
    // before they are enabled or disabled on account of it, and both parents are told last.
    std::vector<Ref<Behaviour>> switched;
    PropagateActivity(switched);
    std::vector<Ref<Behaviour>> moved;
    CollectBehaviours(moved);
    for (const Ref<Behaviour>& behaviour : moved) {
        behaviour->Notify(&Behaviour::OnParentChanged);
    }
    Behaviour::ApplyActivity(switched);
    for (const Ref<SceneObject>& relative : relatives) {
        if (relative) {
            relative->NotifyChildrenChanged();
        }
    }
}

Ref<SceneObject> SceneObject::CreateChild(std::string name) {
    if (_dying) {
        throw InvalidOperationException(_name + " is destroyed and cannot have children.");
    }
    Ref<SceneObject> child = Make<SceneObject>(std::move(name));
    child->_layer = _layer;
    child->_scene = _scene;
    child->Link(this);
    child->RefreshActivity();
    NotifyChildrenChanged();
    return child;
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

int SceneObject::siblingIndex() const {
    const auto* list = siblings();
    if (!list) {
        return 0;
    }
    return static_cast<int>(std::find(list->begin(), list->end(), static_cast<const Object*>(this)) - list->begin());
}

void SceneObject::setSiblingIndex(int index) {
    auto* list = siblings();
    if (!list) {
        return;
    }
    const auto from = list->begin() + siblingIndex();
    const auto to = list->begin() + std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to) {
        return;
    }
    // Shifts the objects between the two places by one and keeps their order. In A B C D, moving B
    // to 3 gives A C D B, and moving D to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    NoteHierarchyChange();
    if (_parent) {
        _parent->NotifyChildrenChanged();
    }
}

std::vector<Ref<SceneObject>>* SceneObject::siblings() const {
    return _parent ? &_parent->_children : _scene ? &_scene->_roots : nullptr;
}

void SceneObject::Link(SceneObject* parent) {
    _parent = parent;
    if (auto* list = siblings()) {
        list->push_back(Self(this));
    }
    InvalidateWorld();
    NoteHierarchyChange();
}

// The caller must hold a reference, as the erase may drop the last other one. Link or Dismantle
// has to follow: until then siblings names the scene's roots, where the object is not listed.
void SceneObject::Unlink() {
    if (auto* list = siblings()) {
        list->erase(list->begin() + siblingIndex());
    }
    _parent = nullptr;
    NoteHierarchyChange();
}

void SceneObject::NotifyChildrenChanged() {
    for (const Ref<Behaviour>& behaviour : std::vector(_behaviours)) {
        behaviour->Notify(&Behaviour::OnChildrenChanged);
    }
}

void SceneObject::NoteHierarchyChange() const {
    if (_scene) {
        ++_scene->_hierarchyVersion;
    }
}

// Look-ups

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    SceneObject* next = nullptr;
    // An empty step stays here, so "A//B" means "A/B" and an empty path gives this object.
    if (step.empty() || step == ".") {
        next = this;
    } else if (step == "..") {
        next = _parent;
    } else {
        const auto child = std::find_if(_children.begin(), _children.end(), [&](auto& c) { return c->_name == step; });
        next = child == _children.end() ? nullptr : child->get();
    }
    // Goes on from the first child of that name only. With two children called Panel,
    // "Panel/Title" is null unless the first has a Title.
    return next && slash != path.npos ? next->Find(path.substr(slash + 1)) : Self(next);
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name, Inactive inactive) const {
    return FindAmong(_children, name, inactive);
}

Ref<SceneObject> SceneObject::FindAmong(const std::vector<Ref<SceneObject>>& subtrees, std::string_view name,
                                        Inactive inactive) {
    for (const Ref<SceneObject>& object : subtrees) {
        // Goes by the object's own flag, so an inactive one hides its whole subtree, and the
        // search still works in a template, where no object is active in the hierarchy.
        if (object->_activeSelf || inactive == Inactive::Include) {
            if (Ref<SceneObject> found = object->_name == name ? object : object->FindDescendant(name, inactive)) {
                return found;
            }
        }
    }
    return nullptr;
}

bool SceneObject::Search(Reach reach, Inactive inactive, Collector collect, void* result) const {
    for (const Ref<Behaviour>& behaviour : _behaviours) {
        if (collect(behaviour, result)) {
            return true;
        }
    }
    if (reach == Reach::Ancestors) {
        const SceneObject* above = _parent;
        // Climbs past inactive ancestors to the nearest active one. The flag is ignored outside a
        // scene, where it is false on every object and no ancestor would be found.
        while (above && inactive == Inactive::Skip && _scene && !_dying && !above->_activeInHierarchy) {
            above = above->_parent;
        }
        return above && above->Search(reach, inactive, collect, result);
    }
    return reach == Reach::Descendants && SearchAmong(_children, inactive, collect, result);
}

bool SceneObject::SearchAmong(const std::vector<Ref<SceneObject>>& subtrees, Inactive inactive, Collector collect,
                              void* result) {
    return std::any_of(subtrees.begin(), subtrees.end(), [&](const Ref<SceneObject>& object) {
        return (object->_activeSelf || inactive == Inactive::Include) &&
               object->Search(Reach::Descendants, inactive, collect, result);
    });
}

void SceneObject::CollectBehaviours(std::vector<Ref<Behaviour>>& result) const {
    result.insert(result.end(), _behaviours.begin(), _behaviours.end());
    for (const Ref<SceneObject>& child : _children) {
        child->CollectBehaviours(result);
    }
}

// Behaviours

void SceneObject::Add(const Ref<Behaviour>& behaviour) {
    if (_dying) {
        throw InvalidOperationException(_name + " is destroyed and cannot take a " + behaviour->typeName() + ".");
    }
    Adopt(behaviour);
    behaviour->Notify(&Behaviour::OnAttached);
    behaviour->Awaken();
    behaviour->RefreshRunning();
}

void SceneObject::Adopt(const Ref<Behaviour>& behaviour) {
    behaviour->_object = Self(this);
    _behaviours.push_back(behaviour);
    NoteHierarchyChange();
}

void SceneObject::Disown(const Behaviour& behaviour) {
    // The driver is a plain pointer and would dangle once its behaviour is gone. The cast finds
    // the behaviour behind the interface, or null if there is no driver.
    if (dynamic_cast<const Behaviour*>(_driver) == &behaviour) {
        _driver = nullptr;
    }
    std::erase_if(_behaviours, [&](const Ref<Behaviour>& own) { return own.get() == &behaviour; });
    NoteHierarchyChange();
}

}  // namespace platform

/*
 * Holds the root objects of the running scene and moves them through loading, starting, updating
 * and destruction. New subtrees, whether created, copied or read from a scene, are put together in
 * a `SubtreeBuilder` and join the scene when it finishes. Behaviours pass from the newcomers to
 * the two update lists once started, while doomed ones wait in queues until the flush. Hooks may
 * change these lists while they are being walked, so the loops here work on copies or on lists
 * they have emptied first.
 */
#include "platform/scene/scene.h"

#include <algorithm>
#include <filesystem>

#include "base/console.h"
#include "platform/host/engine.h"
#include "platform/host/guard.h"
#include "platform/scene/routine_scheduler.h"
#include "platform/scene/subtree_builder.h"
#include "platform/scene/template_reader.h"
#include "platform/scene/update_list.h"

namespace platform {

Scene::Scene(const Clock& clock)
    : _updates(std::make_unique<UpdateList>(Behaviour::UpdatePass)),
      _lateUpdates(std::make_unique<UpdateList>(Behaviour::LateUpdatePass)),
      _routines(std::make_unique<RoutineScheduler>(clock)) {}

Scene::~Scene() {
    Dismantle();
}

void Scene::Dismantle() {
    for (const Ref<SceneObject>& root : std::exchange(_roots, {})) {
        root->Dismantle();
    }
    for (const Ref<Behaviour>& behaviour : std::exchange(_doomedBehaviours, {})) {
        behaviour->Abandon();
    }
    _doomedObjects.clear();
    _newcomers.clear();
    _updates->Clear();
    _lateUpdates->Clear();
}

// Objects

Ref<SceneObject> Scene::Create(std::string name, SceneObject* parent) {
    if (parent) {
        return parent->CreateChild(std::move(name));
    }
    SubtreeBuilder builder;
    builder.AddObject(std::move(name), nullptr, true);
    return builder.FinishIn(*this, nullptr);
}

Ref<SceneObject> Scene::Instantiate(const SceneObject& original, SceneObject* parent) {
    if (original.isDestroyed()) {
        throw ArgumentException(original.name() + " is destroyed and cannot be copied.", "original");
    }
    SubtreeBuilder builder;
    builder.AddCopyOf(original, Engine::Current().behaviours());
    return builder.FinishIn(*this, parent);
}

Ref<SceneObject> Scene::Instantiate(const Template& original, SceneObject* parent) {
    return Instantiate(original.root(), parent);
}

Ref<SceneObject> Scene::Find(std::string_view name, Inactive inactive) const {
    return SceneObject::FindAmong(_roots, name, inactive);
}

void Scene::Search(Inactive inactive, SceneObject::Collector collect, void* result) const {
    SceneObject::SearchAmong(_roots, inactive, collect, result);
}

// Loading

Ref<SceneLoad> Scene::LoadAsync(std::string_view name, LoadSceneMode mode) {
    std::optional<std::string> path = Assets().FindScene(name);
    if (!path) {
        return nullptr;
    }
    Ref<SceneLoad> load = _loads.emplace_back(Make<SceneLoad>());
    load->_path = std::move(*path);
    load->_mode = mode;
    return load;
}

void Scene::KeepAcrossLoads(SceneObject& object) {
    // Entries whose object has died are dropped here, so the list does not grow with every call.
    // The whole tree is kept, since it is the root that is recorded.
    std::erase_if(_kept, [](const Weak<SceneObject>& kept) { return !kept; });
    _kept.emplace_back(Self(&object.root()));
}

void Scene::AdvanceLoads() {
    // Activation can run behaviours that request further loads, which would invalidate iterators
    // into `_loads`. Among equal priorities the order of request holds.
    std::vector<Ref<SceneLoad>> loads = _loads;
    std::stable_sort(loads.begin(), loads.end(), [](auto& a, auto& b) { return a->_priority > b->_priority; });
    for (const Ref<SceneLoad>& load : loads) {
        // The first round only readies a load, so that it never ends in the frame in which it began.
        if (std::exchange(load->_progress, 0.9f) > 0 && load->_allowActivation) {
            Activate(*load);
        }
    }
    std::erase_if(_loads, [](const Ref<SceneLoad>& load) { return load->_done; });
}

void Scene::Activate(SceneLoad& load) {
    // Set before anything can fail, so that a load that throws is also removed by `AdvanceLoads`
    // and not tried again.
    load._done = true;
    load._progress = 1;
    SubtreeBuilder builder;
    // The new scene is read completely before the old one is unloaded; bad data therefore leaves
    // the current scene as it was.
    try {
        ReadObjects(Json::Parse(Assets().Require<TextAsset>(load._path)->text()), LogProblemsOf(load._path), builder);
    } catch (const std::exception& problem) {
        load._error = "The scene " + load._path + " cannot be loaded: " + problem.what();
        Console::Error(load._error);
        return;
    }
    if (load._mode == LoadSceneMode::Single) {
        UnloadScenes();
    }
    // Directory and extension are dropped: "levels/Cave.json" is recorded as "Cave". This must
    // follow `UnloadScenes`, which clears the names.
    _loadedScenes.push_back(std::filesystem::path(load._path).stem());
    builder.FinishAsScene(*this);
}

void Scene::UnloadScenes() {
    for (const Ref<SceneObject>& root : std::vector(_roots)) {
        const auto isRoot = [&](const Weak<SceneObject>& kept) { return kept.get() == root.get(); };
        // Destroying an earlier root may have given this one a parent, in which case it is no
        // longer a root and is left alone.
        if (!root->parent() && std::none_of(_kept.begin(), _kept.end(), isRoot)) {
            root->DestroyImmediate();
        }
    }
    _loadedScenes.clear();
}

// The frame

void Scene::Enlist(Behaviour& behaviour) {
    // A behaviour comes through here twice in its life at first: unstarted, it is queued;
    // `StartNewcomers` then marks it started and calls again, which puts it on the update lists.
    if (behaviour._started) {
        _updates->Add(behaviour);
        _lateUpdates->Add(behaviour);
    } else {
        _newcomers.push_back(Self(&behaviour));
    }
}

// The newcomers are not searched; `StartNewcomers` passes over those that are no longer running.
void Scene::Delist(Behaviour& behaviour) {
    _updates->Remove(behaviour);
    _lateUpdates->Remove(behaviour);
}

void Scene::StartNewcomers() {
    // `OnStart` may bring in more newcomers, so rounds go on until none are left.
    while (!_newcomers.empty()) {
        for (const Ref<Behaviour>& behaviour : std::exchange(_newcomers, {})) {
            // `_started` must be set before `Enlist`, which would otherwise queue the behaviour
            // again and keep the outer loop from ending. It also makes a second entry for the same
            // behaviour harmless.
            if (behaviour->_running && !std::exchange(behaviour->_started, true)) {
                Enlist(*behaviour);
                behaviour->Call(&Behaviour::OnStart);
            }
        }
    }
}

void Scene::Update() {
    StartNewcomers();
    _updates->Run();
}

void Scene::LateUpdate() {
    // Behaviours that arrived during the update pass are started now, before the late pass, and
    // not a frame later.
    StartNewcomers();
    _lateUpdates->Run();
}

void Scene::ResumeRoutines() {
    _routines->ResumeAfterUpdate();
}

void Scene::ResumeEndOfFrameRoutines() {
    _routines->ResumeAtEndOfFrame();
}

void Scene::FlushDestruction() {
    // Finishing a behaviour or destroying an object may doom others, so both queues are drained
    // until they stay empty. In each round behaviours go before objects.
    while (!_doomedBehaviours.empty() || !_doomedObjects.empty()) {
        for (const Ref<Behaviour>& behaviour : std::exchange(_doomedBehaviours, {})) {
            behaviour->Finish();
        }
        for (const Ref<SceneObject>& object : std::exchange(_doomedObjects, {})) {
            object->DestroyImmediate();
        }
    }
}

void Scene::NotifyScreenChanged() {
    for (const Ref<Behaviour>& behaviour : FindComponents<Behaviour>(Inactive::Include)) {
        // Tested just before each call, because the hook of an earlier behaviour may have
        // destroyed this one; the `Ref` only keeps its memory valid.
        if (behaviour->_awake && !behaviour->_destroyed) {
            Guarded([&] { behaviour->OnScreenChanged(); });
        }
    }
}

void Scene::Broadcast(void (Behaviour::*hook)(bool), bool value) {
    for (const Ref<Behaviour>& behaviour : FindComponents<Behaviour>()) {
        // Activity is tested again here, since an earlier hook may have switched this object or an
        // ancestor off.
        if (behaviour->_awake && !behaviour->_destroyed && behaviour->object().isActiveInHierarchy()) {
            Guarded([&] { (*behaviour.*hook)(value); });
        }
    }
}

}  // namespace platform

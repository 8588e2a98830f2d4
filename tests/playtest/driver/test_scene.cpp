/*
 * Shows one template of the pack on a small stage built from JSON, and records which of its
 * triggers fire. The constructor does the whole setup: it registers the game's behaviours, loads
 * the template, builds the stage, puts the template under its canvas, hooks the log to the
 * triggers and steps once. A test then drives the engine and reads the recorded paths through
 * `triggered()`.
 */
#include "playtest/driver/test_scene.h"

#include "app/composition/behaviours.h"
#include "base/json.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"

namespace calverin::playtest {

namespace {

Json ObjectWith(const char* name, Json::Members behaviour) {
    return Json::Record({{"name", name}, {"layer", "UI"}, {"behaviours", Json::Array({Json::Record(behaviour)})}});
}

/// A camera and a canvas, as the game's UI has them.
Json StageJson() {
    const Json camera = ObjectWith("Camera", {{"behaviour", "Camera"},
                                              {"orthographicSize", 5.4},
                                              {"layers", Json::Array({"UI"})},
                                              {"backgroundColor", "#1b1836"}});
    // The path leads up to the stage and down to its sibling, so the two names must stay in step.
    const Json canvas = ObjectWith("Canvas", {{"behaviour", "Canvas"}, {"worldCamera", "../Camera"}});
    return Json::Record({{"name", "TestScene"}, {"children", Json::Array({camera, canvas})}});
}

}  // namespace

/// Hears every trigger of the scene.
class TestScene::TriggerLog final : public virtual Object {
public:
    void Watch(SceneObject& root) {
        // Inactive objects are included, so that a control revealed later is heard too. The walk
        // is made once: objects added afterwards are not watched.
        for (const Ref<Behaviour>& behaviour : root.GetComponentsInChildren<Behaviour>(Inactive::Include)) {
            if (const Ref<ITrigger> trigger = TryAs<ITrigger>(behaviour)) {
                trigger->AddTriggerCallback(Bind<&TriggerLog::OnTriggered>(this));
            }
        }
    }

    std::vector<std::string> paths;

private:
    void OnTriggered(ITrigger& trigger) {
        // A cross-cast, as `ITrigger` alone gives no object. A trigger that is no behaviour still
        // leaves an entry, which keeps the count and order true.
        const auto* behaviour = dynamic_cast<const Behaviour*>(&trigger);
        paths.push_back(behaviour ? behaviour->object().path() : "?");
    }
};

TestScene::TestScene(EngineOptions options, const std::string& name)
    : _engine(std::move(options)), _log(Make<TriggerLog>()) {
    // Comes before the templates, which name their behaviours by text.
    RegisterGameBehaviours(_engine.behaviours());
    const std::string path = Concat("Assets/BundlesContent/", name, ".prefab");
    const Ref<Template> subject = Assets().Load<Template>(path);
    if (!subject) {
        throw ArgumentException(Concat("The pack has no template ", path, "."), "name");
    }
    const Ref<SceneObject> stage = _engine.scene().Instantiate(*Template::FromJson(StageJson(), "test scene"));
    const Ref<SceneObject> shown = _engine.scene().Instantiate(*subject, stage->Find("Canvas").get());
    shown->SetActive(true);
    _log->Watch(*shown);
    _engine.Step();
}

// Defined here, where `TriggerLog` is a complete type; the header only declares it.
TestScene::~TestScene() = default;

const std::vector<std::string>& TestScene::triggered() const {
    return _log->paths;
}

}  // namespace calverin::playtest

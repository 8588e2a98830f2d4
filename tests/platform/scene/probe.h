// A behaviour that writes down what the engine does to it.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "harness/engine_fixture.h"
#include "platform/scene/behaviour_registry.h"

namespace platform {

/// Words in the order of their writing.
class Trail {
public:
    void Add(const std::string& word) { _text += (_text.empty() ? "" : " ") + word; }
    // Leaves the text empty, so the next call returns just the words added in between.
    std::string Take() { return std::exchange(_text, {}); }

private:
    std::string _text;
};

class Probe : public Behaviour {
public:
    explicit Probe(Trail& trail) : _trail(trail) {}

    /// What to do, once, in the hook of that name.
    std::map<std::string, std::function<void()>> reactions;

protected:
    // The word is written before the reaction runs, so hooks that the reaction sets off come after
    // it in the trail. extract takes the reaction out of the map first: a nested call of the same
    // hook cannot run it again, and it may set a new one for next time.
    void Note(const std::string& hook) {
        _trail.Add(object().name() + "." + hook);
        if (const auto reaction = reactions.extract(hook)) {
            reaction.mapped()();
        }
    }

private:
    // Not owned; the trail must outlive every hook that still writes to it.
    Trail& _trail;
};

class LifeProbe final : public Probe {
    using Probe::Probe;

    void OnAwake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocusChanged(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnPauseChanged(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
    void OnScreenChanged() override { Note("screen"); }
};

class ProbeFixture : public EngineFixture {
protected:
    // Under an active parent or none, awake and enable have run by the time this returns. A
    // reaction to either needs an inactive parent at first.
    Ref<LifeProbe> AddProbe(std::string name, SceneObject* parent = nullptr) {
        return scene().Create(std::move(name), parent)->AddComponent<LifeProbe>(trail);
    }

    Trail trail;
};

}  // namespace platform

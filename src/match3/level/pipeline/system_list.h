// The vocabulary in which the pipeline's tables are written.
#pragma once

#include "match3/level/pipeline/pipeline.h"

namespace calverin {

class SystemList {
public:
    SystemList(const LevelScope& level, const PipelineVariant& variant) : _level(level), _variant(variant) {}

    const LevelScope& level() const { return _level; }
    const Ref<ecs::Systems>& systems() const { return _systems; }

    void Add(Ref<ecs::System> system) { _systems->Add(std::move(system)); }

    /// A system that every board has.
    template <class T, class... Args>
    void Rule(Args... args) {
        const auto replacement = _variant.replacements.find(typeid(T));
        if (replacement != _variant.replacements.end()) {
            Add(replacement->second(_level));
        } else {
            Add(Make<T>(_level, args...));
        }
    }

    /// A system that needs the scene.
    template <class T>
    void View() {
        RuleIf<T>(!_variant.sceneSubstitute);
    }

    template <class T>
    void RuleIf(bool condition) {
        if (condition) {
            Rule<T>();
        }
    }

    template <class T>
    void ViewIf(bool condition) {
        if (condition) {
            View<T>();
        }
    }

    void SceneSubstitute() {
        if (_variant.sceneSubstitute) {
            Add(_variant.sceneSubstitute(_level));
        }
    }

private:
    const LevelScope& _level;
    const PipelineVariant& _variant;
    Ref<ecs::Systems> _systems = Make<ecs::Systems>();
};

}  // namespace calverin

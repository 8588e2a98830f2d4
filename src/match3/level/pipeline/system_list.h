// The vocabulary in which the pipeline's tables are written.
#pragma once

#include "match3/level/pipeline/pipeline.h"

namespace calverin {

// Collects systems into one group in the order of the calls. It refers to the level and the
// variant without owning them, so both must outlive it; the group is shared and may outlive the
// list.
class SystemList {
public:
    SystemList(const LevelScope& level, const PipelineVariant& variant)
        : _level(level), _variant(variant), _source(level, variant.replacements) {}

    const LevelScope& level() const { return _level; }
    const Ref<ecs::Systems>& systems() const { return _systems; }

    void Add(Ref<ecs::System> system) { _systems->Add(std::move(system)); }

    /// A system that every board has.
    template <class T, class... Args>
    void Rule(Args... args) {
        Add(_source.Create<T>(args...));
    }

    /// A system that needs the scene.
    template <class T>
    void View() {
        // With a substitute given, `T` is not even constructed. Otherwise the call ends in `Rule`,
        // so replacements reach views too.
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
            // The maker is called here, once, and its system bypasses the replacements.
            Add(_variant.sceneSubstitute(_level));
        }
    }

private:
    const LevelScope& _level;
    const PipelineVariant& _variant;
    SystemSource _source;
    Ref<ecs::Systems> _systems = Make<ecs::Systems>();
};

}  // namespace calverin

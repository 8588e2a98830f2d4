// The ordered tree of the systems that run a level.
#pragma once

#include "match3/rules/base/system_source.h"

namespace calverin {

/// How a host other than the game departs from the standard pipeline.
struct PipelineVariant {
    /// Each takes the place of every instance of its class, those in nested features included.
    SystemReplacements replacements;

    /// For a board without a scene. When given, every system that needs one is left out, and this one runs where the
    /// animations would; it must take the rules' requests and end the locks that they wait on.
    SystemMaker sceneSubstitute;

    template <class Standard, class Replacement>
    void Replace() {
        replacements[typeid(Standard)] = [](const LevelScope& level) { return Make<Replacement>(level); };
    }
};

/// The systems listen to the contexts from here on; the board is built by the result's `Initialize`.
Ref<ecs::Systems> CreateSystems(const LevelScope& level, const PipelineVariant& variant = {});

}  // namespace calverin

// The ordered tree of the systems that run a level.
#pragma once

#include <functional>
#include <map>
#include <typeindex>

#include "match3/rules/base/level_scope.h"
#include "platform/ecs/system.h"

namespace calverin {

using SystemMaker = std::function<Ref<ecs::System>(const LevelScope&)>;

/// How a host other than the game departs from the standard pipeline.
struct PipelineVariant {
    /// By the class of the system that each takes the place of.
    std::map<std::type_index, SystemMaker> replacements;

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

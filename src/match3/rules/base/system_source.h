// Where each system of a level comes from: its own class, or the one that a host has put in its place.
#pragma once

#include <functional>
#include <map>
#include <type_traits>
#include <typeindex>

#include "base/exceptions.h"
#include "base/type_name.h"
#include "match3/rules/base/level_scope.h"
#include "platform/ecs/system.h"

namespace calverin {

using SystemMaker = std::function<Ref<ecs::System>(const LevelScope&)>;
/// By the class of the system that each takes the place of.
using SystemReplacements = std::map<std::type_index, SystemMaker>;

/// The pipeline and the features nested in it make their members here, so that a replacement takes the place of every
/// instance of its class, wherever it stands. A feature that holds other systems is made from this, not from the level.
class SystemSource {
public:
    SystemSource(const LevelScope& level, const SystemReplacements& replacements)
        : _level(level), _replacements(replacements) {}

    const LevelScope& level() const { return _level; }

    /// A replacement is made from the level alone, so a class that is made with further arguments can't be replaced:
    /// asking for one fails, rather than making a system that doesn't know where it stands.
    template <class T, class... Args>
    Ref<ecs::System> Create(Args... args) const {
        const auto replacement = _replacements.find(typeid(T));
        if (replacement == _replacements.end()) {
            if constexpr (std::is_constructible_v<T, const SystemSource&, Args...>) {
                return Make<T>(*this, args...);
            } else {
                return Make<T>(_level, args...);
            }
        }
        if constexpr (sizeof...(Args) > 0) {
            throw InvalidOperationException(ShortName<T>() +
                                            " is made with arguments that a replacement can't be given");
        } else {
            return replacement->second(_level);
        }
    }

private:
    const LevelScope& _level;
    const SystemReplacements& _replacements;
};

}  // namespace calverin

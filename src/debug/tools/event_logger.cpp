/*
 * Follows changes in a set of contexts and writes them as trace lines grouped under the system
 * that made them. Initialize registers the logger as a tracer, and each callback reaches Write
 * with an id made by IdOf. Write puts the system's "Will execute" line before its first change,
 * and DidExecute ends the group only if that line was written.
 */
#include "debug/tools/event_logger.h"

#include "base/format.h"

namespace calverin::debug {

void AbstractEventLogger::Initialize(std::span<ecs::ContextCore* const> contexts) {
    Reset();
    _contexts.assign(contexts.begin(), contexts.end());
    for (ecs::ContextCore* context : _contexts) {
        context->AddTracer(*this);
    }
}

void AbstractEventLogger::Reset() {
    // The list is emptied before the tracers are removed, so a second Reset, such as the
    // destructor's, finds nothing to remove.
    for (ecs::ContextCore* context : std::exchange(_contexts, {})) {
        context->RemoveTracer(*this);
    }
}

AbstractEventLogger::EntityId AbstractEventLogger::IdOf(const Entity& entity) const {
    // The place follows the order given to Initialize: entity 40 of the third context becomes {2,
    // 40}, and contextName uses the 2 to find the name.
    const auto place = std::find(_contexts.begin(), _contexts.end(), &entity.context()) - _contexts.begin();
    return {static_cast<std::uint8_t>(place), static_cast<std::uint64_t>(entity.creationIndex())};
}

void ConsoleEventLogger::DidExecute(std::string_view systemName) {
    // The flag is cleared even while inactive, so it can't carry over into the next system.
    if (std::exchange(_willExecuteLogged, false) && active) {
        _logger->Trace(Concat("Did execute ", systemName));
    }
    _currentSystem.clear();
}

void ConsoleEventLogger::CreateEntity(EntityId id) {
    Write("Created entity: {0}", id);
}

void ConsoleEventLogger::DestroyEntity(EntityId id) {
    Write("Destroyed entity: {0}", id);
}

void ConsoleEventLogger::AddComponent(EntityId id, const ecs::Component& component) {
    Write("Added component [{0}] {1}", id, component);
}

void ConsoleEventLogger::RemoveComponent(EntityId id, const ecs::Component& component) {
    Write("Removed component [{0}] {1}", id, component);
}

void ConsoleEventLogger::ReplaceComponent(EntityId id, const ecs::Component& component) {
    Write("Replaced component [{0}] {1}", id, component);
}

void ConsoleEventLogger::Write(std::string_view pattern, EntityId id, const ecs::Component& component) {
    if (!active) {
        return;
    }
    // The name is tested first, so a change made outside any system neither writes a heading nor
    // sets the flag.
    if (!_currentSystem.empty() && !std::exchange(_willExecuteLogged, true)) {
        _logger->Trace("Will execute " + _currentSystem);
    }
    _logger->Trace(Format(pattern, Concat(id.entity, "@", contextName(id)), component));
}

}  // namespace calverin::debug

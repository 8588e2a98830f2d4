// Traces what each system does to the board's entities. Whoever runs the systems calls `WillExecute` and `DidExecute`.
#pragma once

#include <span>

#include "core/log.h"
#include "platform/ecs/context.h"

namespace calverin::debug {

/// Turns the changes of some contexts into calls. A context's id is its place among them, and an entity's id its
/// creation index.
class AbstractEventLogger : public virtual Object, private ecs::IContextTracer {
public:
    ~AbstractEventLogger() override { Reset(); }

    /// Replaces the contexts that it listens to. They must last until the next `Reset`, or the logger's end.
    void Initialize(std::span<ecs::ContextCore* const> contexts);
    void Reset();

    virtual void WillExecute(std::string_view systemName) = 0;
    virtual void DidExecute(std::string_view systemName) = 0;

protected:
    struct EntityId {
        std::uint8_t context;
        std::uint64_t entity;
    };

    virtual void CreateEntity(EntityId id) = 0;
    virtual void DestroyEntity(EntityId id) = 0;
    virtual void AddComponent(EntityId id, const ecs::Component& component) = 0;
    virtual void RemoveComponent(EntityId id, const ecs::Component& component) = 0;
    virtual void ReplaceComponent(EntityId id, const ecs::Component& component) = 0;

    std::string_view contextName(EntityId id) const { return _contexts.at(id.context)->name(); }

private:
    using Entity = ecs::Entity;
    using Component = ecs::Component;

    void OnEntityCreated(const Entity& entity) final { CreateEntity(IdOf(entity)); }
    void OnEntityDestroyed(const Entity& entity) final { DestroyEntity(IdOf(entity)); }
    void OnComponentAdded(const Entity& entity, const Component& part) final { AddComponent(IdOf(entity), part); }
    void OnComponentRemoved(const Entity& entity, const Component& part) final { RemoveComponent(IdOf(entity), part); }
    void OnComponentReplaced(const Entity& entity, const Component& part) final {
        ReplaceComponent(IdOf(entity), part);
    }

    EntityId IdOf(const Entity& entity) const;

    std::vector<ecs::ContextCore*> _contexts;
};

/// Writes trace lines. A system in which nothing happens leaves none.
class ConsoleEventLogger final : public AbstractEventLogger {
public:
    explicit ConsoleEventLogger(Ref<ILogger> logger) : _logger(Require(std::move(logger), "logger")) {}

    void WillExecute(std::string_view systemName) override { _currentSystem = systemName; }
    void DidExecute(std::string_view systemName) override;

    bool active = true;

private:
    void CreateEntity(EntityId id) override;
    void DestroyEntity(EntityId id) override;
    void AddComponent(EntityId id, const ecs::Component& component) override;
    void RemoveComponent(EntityId id, const ecs::Component& component) override;
    void ReplaceComponent(EntityId id, const ecs::Component& component) override;

    /// "{0}" is the entity, and "{1}" the component.
    void Write(std::string_view pattern, EntityId id, const ecs::Component& component = {});

    Ref<ILogger> _logger;
    std::string _currentSystem;
    bool _willExecuteLogged = false;
};

}  // namespace calverin::debug

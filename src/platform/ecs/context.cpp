/*
 * Turns each checked change to an entity into a fixed sequence: the index of the component is
 * brought up to date, the record moves in or out of the entity's block, the component bit changes,
 * tracers hear of it, and Publish updates the groups and raises their events. Groups are entered
 * in the columns of the components that their matchers name, so a change consults just those.
 * Unique components are built on top as groups with a single entity. Handlers may change the
 * context again while events are being raised, so pending events form a stack shared by nested
 * changes.
 */
#include "platform/ecs/context.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include <fmt/format.h>

#include "platform/ecs/entity_index.h"
#include "platform/ecs/group_watcher.h"

namespace platform::ecs {
namespace {

/// Keeps a record that has left its entity alive for the events about it.
class DetachedRecord {
public:
    // Moves the record out and ends its life in the entity's block, which leaves raw bytes there
    // that Store can construct into.
    DetachedRecord(const ComponentType& type, void* stored) : _type(type) {
        if (!_type.isFlag()) {
            _type.relocate(_bytes, stored);
        }
    }
    DetachedRecord(const DetachedRecord&) = delete;
    DetachedRecord& operator=(const DetachedRecord&) = delete;
    ~DetachedRecord() {
        if (!_type.isFlag()) {
            _type.destroy(_bytes);
        }
    }

    const void* get() const { return _type.isFlag() ? nullptr : _bytes; }

private:
    const ComponentType& _type;
    alignas(void*) std::byte _bytes[kMaxRecordSize];
};

}  // namespace

/// Everything that the context keeps for one component.
struct ContextCore::Column {
    // Where the record starts within an entity's block. A flag takes no room, so its offset equals
    // that of the next component.
    std::size_t offset = 0;
    // Borrowed pointers, in the order the groups were made, which is also the order in which their
    // events are raised.
    std::vector<GroupCore*> groups;
    std::unique_ptr<EntityIndex> index;
    /// The group of the entities that have the component, made when it is first asked for as a unique one.
    mutable const GroupCore* holders = nullptr;
};

// Holds the group by shared pointer, so that a handler which drops the last handle to it does not
// destroy it before its event is raised.
struct ContextCore::PendingEvent {
    std::shared_ptr<GroupCore> group;
    GroupCore::Change change;
};

ContextException::ContextException(const std::string& message, const std::string& hint)
    : InvalidOperationException(hint.empty() ? message : message + "\n" + hint) {}

ContextCore::ContextCore(std::string_view name, ComponentTable componentTypes)
    : _name(name), _types(componentTypes), _columns(componentTypes.size()) {
    if (_types.size() > kMaxComponents) {
        throw ArgumentOutOfRangeException("componentTypes");
    }
    for (std::size_t i = 0; i < _types.size(); ++i) {
        _columns[i].offset = _blockSize;
        // Rounds the size up to a multiple of the pointer alignment, so that every record starts
        // aligned. With 8-byte pointers a record of 12 bytes takes (12 + 7) / 8 * 8 = 16, and a
        // flag takes 0.
        _blockSize += (_types[i].size + alignof(void*) - 1) / alignof(void*) * alignof(void*);
    }
}

// Group handles can outlive the context, so groups are cut off from it and emptied first. Records
// lie in plain byte blocks that run no destructors, so each one present is destroyed here by hand,
// with no events.
ContextCore::~ContextCore() {
    for (GroupCore* group : _groups) {
        group->_context = nullptr;
        group->_entities.Clear();
    }
    for (const auto& entity : _entities) {
        for (int index = 0; index < std::ssize(_types); ++index) {
            if (entity->HasComponent(index) && !_types[index].isFlag()) {
                _types[index].destroy(Storage(*entity, index));
            }
        }
    }
}

ComponentSet ContextCore::ComponentsMarked(Markers markers) const {
    ComponentSet marked;
    for (int index = 0; index < std::ssize(_types); ++index) {
        if ((_types[index].markers & markers) != 0) {
            marked.Add(index);
        }
    }
    return marked;
}

std::string ContextCore::NamesOf(const ComponentSet& components) const {
    std::vector<std::string_view> names;
    for (int index = 0; index < std::ssize(_types); ++index) {
        if (components.Contains(index)) {
            names.push_back(_types[index].name);
        }
    }
    return fmt::format("{}", fmt::join(names, ", "));
}

// The count is a total that includes the entities and blocks already in use: with 10 entities
// made, asking for 8 adds nothing.
void ContextCore::Reserve(int entityCount) {
    while (std::ssize(_entities) < entityCount) {
        _entities.push_back(MakeEntity());
    }
    while (std::ssize(_blocks) < entityCount) {
        AllocateRecordBlock();
    }
}

void ContextCore::DestroyAllEntities() {
    // The count is read again on each round, so entities that handlers create meanwhile are
    // destroyed too. If a handler throws, the loop ends there and the later entities stay alive.
    for (int i = 0; i < _createdCount; ++i) {
        if (_entities[i]->isEnabled()) {
            Destroy(*_entities[i]);
        }
    }
}

void ContextCore::Reset() {
    DestroyAllEntities();
    for (const GroupCore* group : _groups) {
        for (const GroupCore::Watch& watch : group->_watches) {
            if (watch.watcher->retainsEntities()) {
                throw ContextException(
                    fmt::format("{} has destroyed entities that a collector of {} retains!", _name, group->ToString()),
                    "Deactivate the reactive systems before resetting the context.");
            }
        }
    }
    // Reached only if no watcher retains entities, because from here on CreateAnyEntity hands the
    // same objects out under their old numbers.
    _createdCount = 0;
}

// The tracer is borrowed and must be removed before it dies.
void ContextCore::AddTracer(IContextTracer& tracer) {
    _tracers.push_back(&tracer);
}

void ContextCore::RemoveTracer(IContextTracer& tracer) {
    std::erase(_tracers, &tracer);
}

Entity& ContextCore::CreateAnyEntity() {
    if (_createdCount == std::ssize(_entities)) {
        _entities.push_back(MakeEntity());
    }
    // A reused object needs no clearing: Destroy has left it without components and without a
    // block.
    Entity& entity = *_entities[_createdCount];
    entity._context = this;
    entity._creationIndex = _createdCount++;
    entity._isEnabled = true;
    ++_aliveCount;
    for (IContextTracer* tracer : _tracers) {
        tracer->OnEntityCreated(entity);
    }
    return entity;
}

EntityList ContextCore::GetAllEntities() const {
    EntityList alive;
    for (int i = 0; i < _createdCount; ++i) {
        if (_entities[i]->isEnabled()) {
            alive.Append(*_entities[i]);
        }
    }
    return alive;
}

std::shared_ptr<GroupCore> ContextCore::GetGroupCore(const MatcherCore& matcher) {
    // Predicates are not compared, so a matcher with one gets a new group on each call. Such a
    // group is not kept alive by the context, while a shared one lives as long as the context
    // does.
    if (!matcher.predicate) {
        for (const auto& group : _sharedGroups) {
            const MatcherCore& known = group->_matcher;
            if (known.allOf == matcher.allOf && known.anyOf == matcher.anyOf && known.noneOf == matcher.noneOf) {
                return group;
            }
        }
    }

    std::shared_ptr<GroupCore> group = MakeGroup(matcher);
    for (int i = 0; i < _createdCount; ++i) {
        if (matcher.Matches(*_entities[i])) {
            group->_entities.Append(*_entities[i]);
        }
    }
    const ComponentSet indices = matcher.indices();
    for (int index = 0; index < std::ssize(_columns); ++index) {
        if (indices.Contains(index)) {
            _columns[index].groups.push_back(group.get());
        }
    }
    _groups.push_back(group.get());
    if (!matcher.predicate) {
        _sharedGroups.push_back(group);
    }
    return group;
}

// Drops the borrowed pointers to the group, which would otherwise dangle in the columns that
// Publish walks.
void ContextCore::Forget(GroupCore& group) {
    std::erase(_groups, &group);
    for (Column& column : _columns) {
        std::erase(column.groups, &group);
    }
}

const EntityIndex& ContextCore::AddEntityIndex(int component, EntityIndex index) {
    // The bounds check of at() matters here, since the lookups below are unchecked. Entities that
    // are already alive would be missing from a new index, hence the demand for none.
    auto& slot = _columns.at(component).index;
    if (slot || _aliveCount > 0) {
        throw ContextException(fmt::format("Cannot index {} of {}!", _types[component].name, _name),
                               "A component has one index, added before the first entity.");
    }
    if ((_types[component].markers & kWrittenInPlace) != 0) {
        throw ContextException(fmt::format("Cannot index {} of {}!", _types[component].name, _name),
                               "A record that is written in place would leave its index behind.");
    }
    slot = std::make_unique<EntityIndex>(std::move(index));
    return *slot;
}

Entity* ContextCore::FindUnique(int index) const {
    const Column& column = _columns[index];
    if (!column.holders) {
        MatcherCore matcher;
        matcher.allOf.Add(index);
        // The plain pointer stays valid because a matcher without a predicate yields a shared
        // group, which the context owns. The cast is needed because making the group changes the
        // context's lists, though not its entities.
        column.holders = const_cast<ContextCore*>(this)->GetGroupCore(matcher).get();
    }
    return column.holders->GetSingleEntity();
}

Entity& ContextCore::GetUnique(int index) const {
    Entity* entity = FindUnique(index);
    if (!entity) {
        throw ContextException(fmt::format("{} has no entity with {}!", _name, _types[index].name));
    }
    return *entity;
}

// Looks for a holder before creating an entity, so a refusal for that reason leaves no empty
// entity behind.
Entity& ContextCore::SetUnique(int index, const void* record) {
    if (FindUnique(index)) {
        const ComponentType& type = _types[index];
        std::string property(type.name);
        property[0] = static_cast<char>(std::tolower(property[0]));
        throw ContextException(
            fmt::format("Could not set {}!\n{} already has an entity with {}!", type.name, _name, type.recordName),
            fmt::format("You should check if the context already has a {}Entity before setting it or use "
                        "context.Replace{}().",
                        property, type.name));
    }
    Entity& entity = CreateAnyEntity();
    Add(entity, index, record);
    return entity;
}

void ContextCore::ReplaceUnique(int index, const void* record) {
    // A new entity does not have the component yet, so ReplaceComponent adds it: the first call
    // raises an addition, later ones a replacement.
    Entity* entity = FindUnique(index);
    (entity ? *entity : CreateAnyEntity()).ReplaceComponent(index, record);
}

void ContextCore::SetUniqueFlag(int index, bool value) {
    Entity* entity = FindUnique(index);
    if (value && !entity) {
        Add(CreateAnyEntity(), index, nullptr);
    } else if (!value && entity) {
        // Clearing the flag destroys the whole entity, along with whatever other components it
        // carries.
        entity->Destroy();
    }
}

void ContextCore::Add(Entity& entity, int index, const void* record) {
    if (const auto& entityIndex = _columns[index].index) {
        // The key is checked before anything is changed. The events below carry the caller's
        // record, not the stored copy, so it must stay alive until this call returns.
        entityIndex->CheckKeyIsFree(entity, record);
        entityIndex->Add(entity, record);
    }
    const ComponentSet before = entity._components;
    Store(entity, index, record);
    entity._components.Add(index);

    const Component added(index, _types[index], record);
    for (IContextTracer* tracer : _tracers) {
        tracer->OnComponentAdded(entity, added);
    }
    Publish(entity, before, added, added);
}

void ContextCore::Replace(Entity& entity, int index, const void* record) {
    if (const auto& entityIndex = _columns[index].index) {
        entityIndex->CheckKeyIsFree(entity, record);
        // The index needs the old record to find its entry, so this comes before the record is
        // moved out of storage.
        entityIndex->Remove(entity, Storage(entity, index));
        entityIndex->Add(entity, record);
    }
    const DetachedRecord old(_types[index], Storage(entity, index));
    Store(entity, index, record);

    const Component current(index, _types[index], record);
    for (IContextTracer* tracer : _tracers) {
        tracer->OnComponentReplaced(entity, current);
    }
    Publish(entity, entity._components, Component(index, _types[index], old.get()), current);
}

void ContextCore::Remove(Entity& entity, int index) {
    const ComponentSet before = entity._components;
    // The record is detached and the bit cleared before the events, so handlers find the component
    // gone from the entity yet can still read its last value.
    const DetachedRecord old(_types[index], Storage(entity, index));
    entity._components.Remove(index);
    if (const auto& entityIndex = _columns[index].index) {
        entityIndex->Remove(entity, old.get());
    }

    const Component removed(index, _types[index], old.get());
    for (IContextTracer* tracer : _tracers) {
        tracer->OnComponentRemoved(entity, removed);
    }
    Publish(entity, before, removed, removed);
}

void ContextCore::Destroy(Entity& entity) {
    // Disabling first makes the entity refuse changes from handlers, so its components can only
    // dwindle and one ascending pass empties it. This is also why Remove is called directly and
    // not through the entity, which would refuse it.
    entity._isEnabled = false;
    --_aliveCount;

    // A handler that throws must not leave half an entity behind in the groups.
    std::exception_ptr firstFailure;
    for (int index = 0; !entity._components.empty(); ++index) {
        if (!entity.HasComponent(index)) {
            continue;
        }
        try {
            Remove(entity, index);
        } catch (...) {
            // If the removals of components 2 and 5 both throw, both are still removed and the
            // failure of 2 is the one rethrown at the end.
            firstFailure = firstFailure ? firstFailure : std::current_exception();
        }
    }
    if (entity._records) {
        _freeBlocks.push_back(std::exchange(entity._records, nullptr));
    }
    for (IContextTracer* tracer : _tracers) {
        tracer->OnEntityDestroyed(entity);
    }
    if (firstFailure) {
        std::rethrow_exception(firstFailure);
    }
}

// Null for an entity that has never stored a record, such as one with flags alone. Otherwise it is
// an address whether or not the component is present, so callers must check that first.
void* ContextCore::Storage(const Entity& entity, int index) const {
    return entity._records ? entity._records + _columns[index].offset : nullptr;
}

// Constructs a copy in place, so the place must hold no live record. The block is taken with the
// first record, and the one freed last is used first.
void ContextCore::Store(Entity& entity, int index, const void* record) {
    if (_types[index].isFlag()) {
        return;
    }
    if (!entity._records) {
        if (_freeBlocks.empty()) {
            AllocateRecordBlock();
        }
        entity._records = _freeBlocks.back();
        _freeBlocks.pop_back();
    }
    _types[index].copy(Storage(entity, index), record);
}

void ContextCore::AllocateRecordBlock() {
    _freeBlocks.push_back(_blocks.emplace_back(std::make_unique<std::byte[]>(_blockSize)).get());
}

void ContextCore::Publish(Entity& entity, const ComponentSet& before, const Component& previous,
                          const Component& current) {
    // Cuts the stack back to where this change began, also when a handler throws, in which case
    // the remaining events of this change are dropped. If an outer change holds events 0 to 2 and
    // a handler causes two more, the inner call starts at 3, ends at 5 and cuts back to 3.
    struct Frame {
        std::vector<PendingEvent>& events;
        std::size_t begin = events.size();
        ~Frame() { events.erase(events.begin() + static_cast<std::ptrdiff_t>(begin), events.end()); }
    } frame{_pendingEvents};

    // All groups are updated before the first event is raised, so handlers see every group in step
    // with the entity.
    for (GroupCore* group : _columns[current.index()].groups) {
        const auto change = group->Update(entity, before);
        if (change && group->hasHandlers()) {
            _pendingEvents.push_back({group->shared_from_this(), *change});
        }
    }

    const std::size_t end = _pendingEvents.size();
    // Goes by index because a nested change may grow the vector and move its elements.
    for (std::size_t i = frame.begin; i < end; ++i) {
        _pendingEvents[i].group->Raise(_pendingEvents[i].change, entity, previous, current);
    }
}

}  // namespace platform::ecs

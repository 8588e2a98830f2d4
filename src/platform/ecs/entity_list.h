// Lists of entities that are free to copy: a copy is a snapshot, and the original may change while it is walked.
#pragma once

#include <iterator>
#include <memory>
#include <vector>

#include "platform/ecs/entity.h"

namespace platform::ecs {

/// Copy-on-write: copies share their items until one of them changes.
class EntityList {
public:
    int count() const { return _items ? static_cast<int>(_items->size()) : 0; }
    bool empty() const { return count() == 0; }
    Entity& At(int index) const;
    bool Contains(const Entity& entity) const;

    void Append(Entity& entity) { Edit().push_back(&entity); }
    void Clear();

    /// For lists kept in creation order.
    bool ContainsOrdered(const Entity& entity) const;
    void InsertOrdered(Entity& entity);
    void EraseOrdered(const Entity& entity);

private:
    std::vector<Entity*>& Edit();

    std::shared_ptr<std::vector<Entity*>> _items;
};

/// Walks a snapshot that it keeps alive itself.
template <class E>
class EntityCursor {
public:
    explicit EntityCursor(EntityList list) : _list(std::move(list)) {}

    E& operator*() const { return static_cast<E&>(_list.At(_index)); }
    void operator++() { ++_index; }
    bool operator==(std::default_sentinel_t) const { return _index >= _list.count(); }

private:
    EntityList _list;
    int _index = 0;
};

/// A read-only list of entities of one context: `for (GameEntity& entity : entities)`.
template <class E>
class Entities {
public:
    Entities() = default;
    explicit Entities(EntityList list) : _list(std::move(list)) {}

    int count() const { return _list.count(); }
    bool empty() const { return _list.empty(); }
    E& operator[](int index) const { return static_cast<E&>(_list.At(index)); }
    bool Contains(const E& entity) const { return _list.Contains(entity); }

    EntityCursor<E> begin() const { return EntityCursor<E>(_list); }
    std::default_sentinel_t end() const { return {}; }

    /// The first entity that passes `test`, or null.
    template <class Test>
    E* Find(Test test) const {
        for (E& entity : *this) {
            if (test(entity)) {
                return &entity;
            }
        }
        return nullptr;
    }

    template <class Test>
    bool Any(Test test) const {
        return Find(test) != nullptr;
    }

    /// For sorting, shuffling and filtering.
    std::vector<E*> ToVector() const {
        std::vector<E*> result;
        result.reserve(count());
        for (E& entity : *this) {
            result.push_back(&entity);
        }
        return result;
    }

private:
    EntityList _list;
};

}  // namespace platform::ecs

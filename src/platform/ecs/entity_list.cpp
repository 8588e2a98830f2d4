/*
 * Shares one vector of entity pointers between copies of a list and parts them at the first
 * change, which Edit sees to by copying a vector that has other owners. The ordered methods search
 * by creation index, so they work only on lists kept in that order, whereas Contains scans a list
 * in any order.
 */
#include "platform/ecs/entity_list.h"

#include <algorithm>

#include "base/exceptions.h"

namespace platform::ecs {
namespace {

auto PlaceInCreationOrder(const std::vector<Entity*>& items, const Entity& entity) {
    return std::lower_bound(items.begin(), items.end(), entity.creationIndex(),
                            [](const Entity* item, int index) { return item->creationIndex() < index; });
}

}  // namespace

Entity& EntityList::At(int index) const {
    if (index < 0 || index >= count()) {
        throw ArgumentOutOfRangeException("index");
    }
    return *(*_items)[index];
}

bool EntityList::Contains(const Entity& entity) const {
    return _items && std::find(_items->begin(), _items->end(), &entity) != _items->end();
}

void EntityList::Clear() {
    // A sole owner keeps the vector's capacity for refilling; a shared vector is let go, so that
    // snapshots keep their items.
    if (_items.use_count() == 1) {
        _items->clear();
    } else {
        _items.reset();
    }
}

bool EntityList::ContainsOrdered(const Entity& entity) const {
    if (!_items) {
        return false;
    }
    const auto place = PlaceInCreationOrder(*_items, entity);
    return place != _items->cend() && *place == &entity;
}

void EntityList::InsertOrdered(Entity& entity) {
    auto& items = Edit();
    // Among indexes 2, 5 and 9, an entity of index 7 lands before 9. Nothing here stops a second
    // insertion from listing it twice.
    items.insert(PlaceInCreationOrder(items, entity), &entity);
}

void EntityList::EraseOrdered(const Entity& entity) {
    // Testing first spares a shared list the copy when the entity is absent. The place is sought
    // after Edit, which may have swapped the vector.
    if (ContainsOrdered(entity)) {
        auto& items = Edit();
        items.erase(PlaceInCreationOrder(items, entity));
    }
}

std::vector<Entity*>& EntityList::Edit() {
    if (!_items) {
        _items = std::make_shared<std::vector<Entity*>>();
    } else if (_items.use_count() > 1) {
        _items = std::make_shared<std::vector<Entity*>>(*_items);
    }
    return *_items;
}

}  // namespace platform::ecs

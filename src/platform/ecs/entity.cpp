/*
 * Checks each request to change or read an entity and passes it to the context, which does the
 * storing and raises the events. The context's own functions rely on these checks: an index within
 * the table, an entity that is enabled, and a component that is present or absent as the action
 * needs. A refused request throws before anything has changed.
 */
#include "platform/ecs/entity.h"

#include <fmt/format.h>

#include "platform/ecs/context.h"

namespace platform::ecs {
namespace {

// Looks the component's name up by index, so the index must have been checked before.
[[noreturn]] void RefuseComponent(const Entity& entity, std::string_view action, int index, std::string_view reason) {
    throw ContextException(fmt::format("Cannot {} the component {} of {}: {}!", action,
                                       entity.context().componentTypes()[index].name, entity.ToString(), reason));
}

void CheckIndex(const Entity& entity, int index) {
    if (index < 0 || index >= std::ssize(entity.context().componentTypes())) {
        throw ArgumentOutOfRangeException("componentIndex");
    }
}

void CheckCanChange(const Entity& entity, std::string_view action, int index) {
    CheckIndex(entity, index);
    // A destroyed entity has no components but is still a valid object, so this flag is what stops
    // it from being filled again.
    if (!entity.isEnabled()) {
        RefuseComponent(entity, action, index, "the entity is destroyed");
    }
}

}  // namespace

void Entity::Destroy() {
    // Also refuses a handler that destroys the entity while its destruction is in progress.
    if (!_isEnabled) {
        throw ContextException(fmt::format("Cannot destroy {} twice!", ToString()));
    }
    _context->Destroy(*this);
}

void Entity::AddComponent(int index, const void* record) {
    CheckCanChange(*this, "add", index);
    if (HasComponent(index)) {
        RefuseComponent(*this, "add", index, "the entity already has it");
    }
    // A missing record must be caught here, because the context would copy from the null pointer.
    if (!record && !_context->componentTypes()[index].isFlag()) {
        RefuseComponent(*this, "add", index, "it is not a flag");
    }
    _context->Add(*this, index, record);
}

void Entity::ReplaceComponent(int index, const void* record) {
    CheckCanChange(*this, "replace", index);
    if (HasComponent(index)) {
        _context->Replace(*this, index, record);
    } else {
        AddComponent(index, record);
    }
}

void Entity::RemoveComponent(int index) {
    CheckCanChange(*this, "remove", index);
    if (!HasComponent(index)) {
        RefuseComponent(*this, "remove", index, "the entity does not have it");
    }
    _context->Remove(*this, index);
}

void Entity::SetFlagComponent(int index, bool value) {
    CheckIndex(*this, index);
    // Comes before the check for a destroyed entity: clearing a flag on one does nothing, while
    // setting it is refused by AddComponent.
    if (value == HasComponent(index)) {
        return;
    }
    if (value) {
        AddComponent(index, nullptr);
    } else {
        RemoveComponent(index);
    }
}

void Entity::CopyComponentTo(int index, Entity& target) const {
    if (target._context != _context) {
        throw ContextException(fmt::format("{} and {} are of different contexts!", ToString(), target.ToString()));
    }
    const void* record = RecordAt(index);
    // For a flag the address from RecordAt is no record of its own and may be the place of the
    // next component, so null is passed instead. Copying to the entity itself is refused, as it
    // already has the component.
    target.AddComponent(index, _context->componentTypes()[index].isFlag() ? nullptr : record);
}

std::string Entity::ToString() const {
    const ComponentTable types = _context->componentTypes();
    std::vector<std::string> texts;
    for (int index = 0; index < std::ssize(types); ++index) {
        if (HasComponent(index)) {
            texts.push_back(
                Component(index, types[index], types[index].isFlag() ? nullptr : RecordAt(index)).ToString());
        }
    }
    // Number 7 with two flags A and B reads as Entity_7(A, B), and as Entity_7() once destroyed.
    return fmt::format("Entity_{}({})", _creationIndex, fmt::join(texts, ", "));
}

void* Entity::RecordAt(int index) const {
    CheckIndex(*this, index);
    if (!HasComponent(index)) {
        RefuseComponent(*this, "read", index, "the entity does not have it");
    }
    return _context->Storage(*this, index);
}

}  // namespace platform::ecs

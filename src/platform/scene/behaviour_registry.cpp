/*
 * Keeps the behaviour types by name, with a second index by class that points into the first. A
 * `std::map` does not move its entries when others are added, so those pointers stay good.
 */
#include "platform/scene/behaviour_registry.h"

namespace platform {

void BehaviourRegistry::Add(std::string name, std::type_index type, Ref<Behaviour> (*make)(),
                            void (*describe)(FieldList&)) {
    const auto known = _byClass.find(type);
    if (known != _byClass.end() && known->second->name == name) {
        return;
    }
    // Reached when only half of the pair is known, or both halves belong to different entries.
    if (known != _byClass.end() || _byName.contains(name)) {
        throw ArgumentException("The behaviour " + name + " is registered already.", "name");
    }
    const auto added = _byName.emplace(name, BehaviourType{name, make, FieldList(typeid(Behaviour), describe)}).first;
    _byClass.emplace(type, &added->second);
}

const BehaviourType* BehaviourRegistry::Find(std::string_view name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : &found->second;
}

const BehaviourType* BehaviourRegistry::TypeOf(const Behaviour& behaviour) const {
    // `typeid` gives the class of the actual instance, so an unregistered subclass is not found
    // under its registered base.
    const auto found = _byClass.find(typeid(behaviour));
    return found == _byClass.end() ? nullptr : found->second;
}

}  // namespace platform

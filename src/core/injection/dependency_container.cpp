/*
 * Maps each bound type to a builder, which makes a new object per resolution, or to a shared
 * object owned by _shared. Entries hold plain pointers, so they are valid only while _shared keeps
 * the objects. SetupContainers has to run before SetupDependencies, which needs main().
 */
#include "core/injection/dependency_container.h"

namespace calverin {
namespace {

std::string BoundTypeName(const std::type_info& key) {
    const std::string tag = QualifiedName(key);
    // For "Tag<Door>" start is 4 and the length is 9 - 4 - 1 = 4, which leaves "Door".
    const std::size_t start = tag.find('<') + 1;
    return tag.substr(start, tag.size() - start - 1);
}

}  // namespace

DependencyContainer::~DependencyContainer() {
    DoManagedDispose();
}

IDependencyContrainer& DependencyContainer::Add(const Binding& binding) {
    if (Contains(*binding.type.key)) {
        throw InvalidOperationException(BoundTypeName(*binding.type.key) + " is bound already");
    }
    if (binding.kind == Binding::Kind::PerResolve) {
        _entries[*binding.type.key] = {binding.build};
        return *this;
    }
    Object* object = SharedObjectFor(binding);
    for (const BoundType& type : {binding.type, binding.implementation}) {
        // Each entry keeps the pointer cast to its own type, because Shared casts the void*
        // straight back to that type. An implementation that already has an entry keeps it.
        _entries.try_emplace(*type.key, Entry{nullptr, object, type.cast(object)});
    }
    return *this;
}

bool DependencyContainer::Contains(const std::type_info& key) const {
    return _entries.contains(key);
}

Ref<Object> DependencyContainer::ResolveObject(const std::type_info& key, ObjectBuilder buildUnbound) {
    if (const auto found = _entries.find(key); found != _entries.end()) {
        return found->second.shared ? Self(found->second.shared) : found->second.build(*this);
    }
    if (!buildUnbound) {
        throw InvalidOperationException("Nothing is bound to " + BoundTypeName(key));
    }
    return buildUnbound(*this);
}

void* DependencyContainer::ResolveShared(const std::type_info& key) {
    const auto found = _entries.find(key);
    if (found == _entries.end() || !found->second.shared) {
        throw InvalidOperationException("No singleton or instance is bound to " + BoundTypeName(key));
    }
    return found->second.sharedAsBoundType;
}

Object* DependencyContainer::SharedObjectFor(const Binding& binding) {
    if (binding.kind == Binding::Kind::Instance) {
        return _shared.emplace_back(binding.instance).get();
    }
    // A class bound under a second interface is found by its implementation key, so the existing
    // object is reused.
    if (const auto found = _entries.find(*binding.implementation.key);
        found != _entries.end() && found->second.shared) {
        return found->second.shared;
    }
    // Building comes before the append, so collaborators already stand earlier in _shared.
    return _shared.emplace_back(binding.build(*this)).get();
}

void DependencyContainer::DoManagedDispose() {
    _entries.clear();
    // Popped one by one from the back, since clear() promises no such order.
    while (!_shared.empty()) {
        _shared.pop_back();
    }
}

void DependencyInjectionComponent::SetupContainers(IDependencyContrainer& main) {
    _main = &main;
    main.BindTo<IDependencyInjection>(Self(this));
}

void DependencyInjectionComponent::SetupDependencies() {
    // The root is taken out before it runs, so it cannot be run twice.
    std::exchange(_root, nullptr)(main());
}

}  // namespace calverin

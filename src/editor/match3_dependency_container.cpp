/*
 * Filters bindings on their way into an inner container and forwards lookups to it. A replacement
 * is consulted only while a singleton is being added, so it must be registered before that binding
 * arrives. Accepted types are also kept in a list, which a failed resolve logs before the
 * exception goes on.
 */
#include "editor/match3_dependency_container.h"

#include "core/log.h"

namespace calverin::editor {
namespace {

/// The bound type's full name, out of the tag that carries it.
std::string NameOfBound(const std::type_info& key) {
    const std::string tag = QualifiedName(key);
    // For `Tag<Foo>` start is 4 and the length 8 - 4 - 1 = 3, which leaves `Foo`. Only the outer
    // brackets go, so `Tag<Ref<Foo>>` gives `Ref<Foo>`.
    const std::size_t start = tag.find('<') + 1;
    return tag.substr(start, tag.size() - start - 1);
}

}  // namespace

Match3DependencyContainer::Match3DependencyContainer() : _container(Make<DependencyContainer>()) {}

IDependencyContrainer& Match3DependencyContainer::Add(const Binding& binding) {
    if (_container->Contains(*binding.type.key)) {
        return *this;
    }
    // Works on a copy, since the caller's binding is const; the key stays the interface's, so
    // lookups are unaffected by a swap.
    Binding bound = binding;
    if (binding.kind == Binding::Kind::Singleton) {
        if (const auto found = _replaces.find(*binding.type.key); found != _replaces.end()) {
            bound.implementation = found->second.implementation;
            bound.build = found->second.build;
        }
    }
    _container->Add(bound);
    _boundTypes.push_back(binding.type.key);
    return *this;
}

bool Match3DependencyContainer::Contains(const std::type_info& key) const {
    return _container->Contains(key);
}

Ref<Object> Match3DependencyContainer::ResolveObject(const std::type_info& key, ObjectBuilder buildUnbound) {
    try {
        return _container->ResolveObject(key, buildUnbound);
    } catch (...) {
        LogBindings();
        throw;
    }
}

void* Match3DependencyContainer::ResolveShared(const std::type_info& key) {
    try {
        return _container->ResolveShared(key);
    } catch (...) {
        LogBindings();
        throw;
    }
}

void Match3DependencyContainer::LogBindings() const {
    std::vector<std::string> names;
    for (const std::type_info* type : _boundTypes) {
        names.push_back(NameOfBound(*type));
    }
    ULog::Info("Bindings: " + Join(names, ", "));
}

void Match3DependencyContainer::DoManagedDispose() {
    _container->Dispose();
}

}  // namespace calverin::editor

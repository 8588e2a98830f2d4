// A container for the game's composition root in which the first binding of an interface wins, and whose singletons
// can be replaced before the root binds them.
#pragma once

#include <map>
#include <typeindex>
#include <vector>

#include "core/injection/dependency_container.h"

namespace calverin::editor {

class Match3DependencyContainer final : public Disposable, public IDependencyContrainer {
public:
    Match3DependencyContainer();

    /// Takes effect when `TInterface` is next bound as a singleton: it is bound to `TClass` instead. A second
    /// replacement of the same interface takes the place of the first.
    template <class TInterface, std::derived_from<TInterface> TClass>
    Match3DependencyContainer& ReplaceSingleton() {
        _replaces[typeid(BoundType::Tag<TInterface>)] = {BoundType::Of<TClass>(), &Build<TClass>};
        return *this;
    }

    /// The binding is skipped when its type is bound already.
    IDependencyContrainer& Add(const Binding& binding) override;
    bool Contains(const std::type_info& key) const override;
    /// A failure is logged with the types bound so far, and passed on.
    Ref<Object> ResolveObject(const std::type_info& key, ObjectBuilder buildUnbound) override;
    void* ResolveShared(const std::type_info& key) override;

    /// The types that this container has bound, in the order of binding.
    const std::vector<const std::type_info*>& boundTypes() const { return _boundTypes; }

private:
    struct Replacement {
        BoundType implementation;
        ObjectBuilder build;
    };

    void DoManagedDispose() override;
    void LogBindings() const;

    std::vector<const std::type_info*> _boundTypes;
    std::map<std::type_index, Replacement> _replaces;
    Ref<DependencyContainer> _container;
};

}  // namespace calverin::editor

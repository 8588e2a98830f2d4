// The container itself, and the holder that runs a composition root on it.
#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "base/delegate.h"
#include "core/injection/container.h"

namespace calverin {

/// It disposes nothing that it holds. When it goes, it lets go of the shared objects in the reverse order of their
/// binding, so that none outlives a collaborator.
class DependencyContainer final : public Disposable, public IDependencyContrainer {
public:
    ~DependencyContainer() override;

    IDependencyContrainer& Add(const Binding& binding) override;
    bool Contains(const std::type_info& key) const override;
    Ref<Object> ResolveObject(const std::type_info& key, ObjectBuilder buildUnbound) override;
    void* ResolveShared(const std::type_info& key) override;

private:
    struct Entry {
        ObjectBuilder build = nullptr;
        Object* shared = nullptr;
        void* sharedAsBoundType = nullptr;
    };

    Object* SharedObjectFor(const Binding& binding);
    void DoManagedDispose() override;

    std::unordered_map<std::type_index, Entry> _entries;
    std::vector<Ref<Object>> _shared;
};

class DependencyInjectionComponent final : public IDependencyInjection {
public:
    using CompositionRoot = Delegate<void(IDependencyContrainer&)>;

    explicit DependencyInjectionComponent(CompositionRoot root = nullptr) : _root(std::move(root)) {}

    IDependencyContrainer& main() const override { return *Require(_main, "main"); }
    void SetupContainers(IDependencyContrainer& main) override;
    void SetupDependencies() override;

private:
    CompositionRoot _root;
    IDependencyContrainer* _main = nullptr;
};

}  // namespace calverin

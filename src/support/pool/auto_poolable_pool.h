// The pool of tasks and animations, by class. Its objects reset themselves and come back when they are disposed.
#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/poolable.h"

namespace calverin {

class AutoPoolablePool final : public Disposable, public IAutoPoolablePool {
public:
    using Inject = Deps<IDependencyInjection>;
    explicit AutoPoolablePool(IDependencyInjection& dependencyInjection) : _dependencyInjection(dependencyInjection) {}

    using IAutoPoolablePool::Fill;
    using IAutoPoolablePool::Get;
    Ref<IAutoPoolable> Get(const PooledClass& pooled) override;
    void Return(Ref<IAutoPoolable> object) override;
    void Fill(const PooledClass& pooled, int count) override;
    void LogStats() const override;

    /// Without reuse a returned object is dropped, so that a sanitizer sees whoever still points at it.
    void setReuse(bool reuse) { _reuse = reuse; }
    /// Each object that waits to be taken again.
    template <class Visit>
    void ForEachIdle(Visit&& visit) const {
        for (const auto& [type, idle] : _idle) {
            for (const Ref<IAutoPoolable>& object : idle) {
                visit(*object);
            }
        }
    }

private:
    Ref<IAutoPoolable> Create(const PooledClass& pooled);
    void WarnNotFilled(const std::type_info& type, std::string_view caller = __builtin_FUNCTION()) const;
    void DoManagedDispose() override { _idle.clear(); }

    IDependencyInjection& _dependencyInjection;
    std::unordered_map<std::type_index, std::vector<Ref<IAutoPoolable>>> _idle;
    bool _reuse = true;
};

}  // namespace calverin

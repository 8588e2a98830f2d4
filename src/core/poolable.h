// What a pooled task or animation is, and the contract of the pool that takes it back and hands it out again.
#pragma once

#include <typeinfo>

#include "core/injection/container.h"

namespace calverin {

class IAutoPoolablePool;

class IAutoPoolable : public virtual IDisposable {
public:
    virtual void SetPool(const Ref<IAutoPoolablePool>& pool) = 0;
};

/// A class as the pool knows it: `PooledClass::Of<TweenAnimation>()`. Lists of them say what to fill.
struct PooledClass {
    template <std::derived_from<IAutoPoolable> T>
    static PooledClass Of() {
        return {&typeid(T),
                [](IDependencyContrainer& container) -> Ref<IAutoPoolable> { return container.Resolve<T>(); }};
    }

    const std::type_info* type;
    Ref<IAutoPoolable> (*create)(IDependencyContrainer&);
};

class IAutoPoolablePool : public virtual Object {
public:
    /// The object returned last, in a new generation, or else a new one from the container.
    /// Its constructor and `OnCreated` ran only once, so it binds its delegates in `Setup` or later.
    template <class T>
    Ref<T> Get() {
        return As<T>(Get(PooledClass::Of<T>()));
    }

    /// Afterwards at least `count` objects of the class are idle.
    template <class T>
    void Fill(int count) {
        Fill(PooledClass::Of<T>(), count);
    }

    virtual Ref<IAutoPoolable> Get(const PooledClass& pooled) = 0;
    virtual void Return(Ref<IAutoPoolable> object) = 0;
    virtual void Fill(const PooledClass& pooled, int count) = 0;
    virtual void LogStats() const = 0;
};

/// Makes a disposable class go back to its pool, once for each time it was taken, as the last step of its disposal.
template <class Base>
class Poolable : public Base, public virtual IAutoPoolable {
public:
    using Base::Base;

    void SetPool(const Ref<IAutoPoolablePool>& pool) final { _pool = pool; }

protected:
    void DoDispose() override {
        Base::DoDispose();
        if (const Ref<IAutoPoolablePool> pool = std::exchange(_pool, nullptr).Lock()) {
            pool->Return(Self<IAutoPoolable>(this));
        }
    }

private:
    Weak<IAutoPoolablePool> _pool;
};

}  // namespace calverin

// The bases of model and task factories.
#pragma once

#include "core/feature/log_source.h"
#include "core/injection/container.h"

namespace calverin {

class Factory : public Disposable, public SetupState {};

class FactoryByDependencyInjection : public Factory {
public:
    using Inject = Deps<IDependencyInjection>;
    explicit FactoryByDependencyInjection(IDependencyInjection& dependencyInjection)
        : _dependencyInjection(dependencyInjection) {}

protected:
    template <class T>
    Ref<T> Resolve() const {
        return _dependencyInjection.main().Resolve<T>();
    }

    /// The whole body of most Create operations: a new task from the container, set up with the arguments.
    template <class T, class... Args>
    Ref<T> Create(Args&&... args) const {
        Ref<T> task = Resolve<T>();
        task->Setup(std::forward<Args>(args)...);
        return task;
    }

private:
    IDependencyInjection& _dependencyInjection;
};

}  // namespace calverin

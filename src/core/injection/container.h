// The container from which everything gets its collaborators.
//
// A class says in one line what its constructor takes:  using Inject = Deps<IClock, Ref<IRandomGenerator>>;
// A plain type arrives as a reference and must be bound to a shared object; it may be only forward-declared. A `Ref`
// arrives as an owner and may be anything that resolves. A class without `Inject` is built without arguments.
#pragma once

#include <typeinfo>

#include "core/disposable.h"

namespace calverin {

template <class... Dependencies>
struct Deps {};

class IDependencyContrainer;

using ObjectBuilder = Ref<Object> (*)(IDependencyContrainer&);

/// A type as the untyped operations know it.
struct BoundType {
    template <class T>
    struct Tag {};

    template <class T>
    static BoundType Of() {
        return {&typeid(Tag<T>), [](Object* object) -> void* { return dynamic_cast<T*>(object); }};
    }

    const std::type_info* key;
    void* (*cast)(Object*);
};

struct Binding {
    enum class Kind { PerResolve, Singleton, Instance };

    Kind kind;
    BoundType type;
    BoundType implementation;
    ObjectBuilder build = nullptr;
    Ref<Object> instance;
};

class IDependencyContrainer : public virtual IDisposable {
public:
    /// Every resolution builds a new object.
    template <class Interface, std::derived_from<Interface> Class>
    IDependencyContrainer& BindTo() {
        return Add({Binding::Kind::PerResolve, BoundType::Of<Interface>(), BoundType::Of<Class>(), &Build<Class>});
    }

    template <class Class>
    IDependencyContrainer& BindToSelf() {
        return BindTo<Class, Class>();
    }

    template <class Interface, std::derived_from<Interface> Class>
    IDependencyContrainer& BindTo(Ref<Class> instance) {
        return Add({Binding::Kind::Instance, BoundType::Of<Interface>(), BoundType::Of<Class>(), nullptr,
                    Require(std::move(instance), "instance")});
    }

    /// Builds the object at once, so its collaborators must be bound already. A class that is bound under several
    /// interfaces is one object, and resolves as itself too.
    template <class Interface, std::derived_from<Interface> Class = Interface>
    IDependencyContrainer& BindSingleton() {
        return Add({Binding::Kind::Singleton, BoundType::Of<Interface>(), BoundType::Of<Class>(), &Build<Class>});
    }

    template <class T>
    bool ContainsBindingFor() const {
        return Contains(typeid(BoundType::Tag<T>));
    }

    /// A concrete class needs no binding: without one it is built anew each time.
    template <class T>
    Ref<T> Resolve() {
        if constexpr (std::is_abstract_v<T> ||
                      !(requires { typename T::Inject; } || std::is_default_constructible_v<T>)) {
            return As<T>(ResolveObject(typeid(BoundType::Tag<T>), nullptr));
        } else {
            return As<T>(ResolveObject(typeid(BoundType::Tag<T>), &Build<T>));
        }
    }

    /// A singleton or a bound instance, which lives as long as the container.
    template <class T>
    T& Shared() {
        return *static_cast<T*>(ResolveShared(typeid(BoundType::Tag<T>)));
    }

    template <class Class>
    static Ref<Object> Build(IDependencyContrainer& container) {
        if constexpr (requires { typename Class::Inject; }) {
            return container.Construct<Class>(typename Class::Inject());
        } else {
            return Make<Class>();
        }
    }

    // The untyped operations under the helpers above: what a container, or a wrapper round one, implements.
    virtual IDependencyContrainer& Add(const Binding& binding) = 0;
    virtual bool Contains(const std::type_info& key) const = 0;
    virtual Ref<Object> ResolveObject(const std::type_info& key, ObjectBuilder buildUnbound) = 0;
    virtual void* ResolveShared(const std::type_info& key) = 0;

private:
    template <class Dependency>
    decltype(auto) Argument() {
        if constexpr (kIsRef<Dependency>) {
            return Resolve<std::remove_pointer_t<decltype(Dependency().get())>>();
        } else {
            return Shared<Dependency>();
        }
    }

    template <class Class, class... Dependencies>
    Ref<Object> Construct(Deps<Dependencies...>) {
        // Braces, so that the arguments are resolved from left to right on every compiler.
        Object* object = new Class{Argument<Dependencies>()...};
        return Ref<Object>(object, detail::Adopt(object));
    }
};

/// The way to the main container, for factories and pools.
class IDependencyInjection : public virtual Object {
public:
    virtual IDependencyContrainer& main() const = 0;

    /// Also binds this object as `IDependencyInjection`.
    virtual void SetupContainers(IDependencyContrainer& main) = 0;

    /// Runs the composition root, once.
    virtual void SetupDependencies() = 0;
};

}  // namespace calverin

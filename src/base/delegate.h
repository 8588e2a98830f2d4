// Callbacks that can be compared, and that never outlive their target.
//
//   Bind<&Door::OnKnock>(this)        holds `this` weakly; equals any delegate of the same object and method
//   Bind(this, [this, n] { ... })     a lambda under the same protection; equals only its own copies
//   [self = Self(this)] { ... }       any other callable; owns what it captures
//
// A callable without parameters fits every signature. Calling a delegate that is empty, or whose target is gone or
// has been reused by a pool, does nothing.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "base/object.h"

namespace platform {

/// What delegates of all signatures share, so that lists of them need no template.
class DelegateCore {
public:
    DelegateCore() = default;
    DelegateCore(const DelegateCore&);
    DelegateCore(DelegateCore&& other) noexcept;
    DelegateCore& operator=(DelegateCore other) noexcept;
    ~DelegateCore();

    explicit operator bool() const { return _thunk != nullptr; }
    bool operator==(const DelegateCore& other) const;

    /// The delegate had a target, and will never call it again.
    bool isStale() const;

    /// Lets go of every target that a pinned delegate still owns, calling none. A game that is torn down, as a killed
    /// process is, never answers the one-shot completions that it was waiting on, and those pins would otherwise keep
    /// the objects that wait in a cycle with what they wait for.
    static void AbandonPins();

protected:
    using Thunk = void (*)();

    /// Keeps the target and the closure alive for one call, even if the callback overwrites its own delegate.
    struct CallGuard {
        std::shared_ptr<Object> target;
        std::shared_ptr<void> closure;
    };

    void SetTarget(const Object& target);
    void CopyTarget(const DelegateCore& other);
    void PinTarget();
    bool Enter(CallGuard& guard) const;

    template <class>
    friend class Delegate;

    Thunk _thunk = nullptr;
    void* _callee = nullptr;
    std::shared_ptr<void> _closure;
    std::weak_ptr<Object> _target;
    std::shared_ptr<Object> _pin;
    ObjectId _targetId = 0;
    std::uint32_t _generation = 0;

private:
    void Swap(DelegateCore& other) noexcept;
    /// A delegate is listed exactly while it holds a pin.
    void UpdatePinListing() const;
};

namespace detail {

template <class Member, class Class>
Class* ClassOf(Member Class::*);

template <auto Method>
struct BoundMethod {
    decltype(ClassOf(Method)) callee;
    const Object& target;
};

template <class F>
struct BoundCallable {
    F callable;
    const Object& target;
};

template <class F, class R, class... Args>
concept Callback = std::is_invocable_r_v<R, F&, Args...> || std::is_invocable_r_v<R, F&>;

}  // namespace detail

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> : public DelegateCore {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <auto Method>
    Delegate(detail::BoundMethod<Method> bound) {
        SetTarget(bound.target);
        _callee = bound.callee;
        _thunk = reinterpret_cast<Thunk>(&CallMethod<Method>);
    }

    template <detail::Callback<R, Args...> F>
    Delegate(detail::BoundCallable<F> bound) : Delegate(std::move(bound.callable)) {
        SetTarget(bound.target);
    }

    template <class F>
    requires(!std::is_same_v<F, Delegate> && detail::Callback<F, R, Args...>) Delegate(F callable) {
        if constexpr (std::is_base_of_v<DelegateCore, F>) {
            if (!callable) {
                return;
            }
            CopyTarget(callable);
        }
        if constexpr (std::is_pointer_v<F>) {
            _callee = reinterpret_cast<void*>(callable);
        } else {
            _callee = new F(std::move(callable));
            _closure = std::shared_ptr<void>(_callee, static_cast<void (*)(void*)>(&Destroy<F>));
        }
        _thunk = reinterpret_cast<Thunk>(&CallClosure<F>);
    }

    R operator()(Args... args) const { return Call(*this, std::forward<Args>(args)...); }

    /// A copy that owns its target: how a one-shot completion is stored until it has been called.
    Delegate Pinned() const {
        Delegate copy = *this;
        copy.PinTarget();
        return copy;
    }

    /// Calls a delegate of this signature that a list has stored untyped.
    static R Call(const DelegateCore& delegate, Args... args) {
        CallGuard guard;
        if (!delegate.Enter(guard)) {
            return R();
        }
        return reinterpret_cast<R (*)(void*, Args...)>(delegate._thunk)(delegate._callee, std::forward<Args>(args)...);
    }

private:
    template <auto Method>
    static R CallMethod(void* callee, [[maybe_unused]] Args... args) {
        auto* object = static_cast<decltype(detail::ClassOf(Method))>(callee);
        if constexpr (requires { (object->*Method)(); }) {
            return static_cast<R>((object->*Method)());
        } else {
            return static_cast<R>((object->*Method)(std::forward<Args>(args)...));
        }
    }

    template <class F>
    static R CallClosure(void* callee, [[maybe_unused]] Args... args) {
        auto& callable = Unerase<F>(callee);
        if constexpr (std::is_invocable_v<F&, Args...>) {
            return static_cast<R>(callable(std::forward<Args>(args)...));
        } else {
            return static_cast<R>(callable());
        }
    }

    template <class F>
    static auto& Unerase(void* callee) {
        if constexpr (std::is_pointer_v<F>) {
            return *reinterpret_cast<F>(callee);
        } else {
            return *static_cast<F*>(callee);
        }
    }

    template <class F>
    static void Destroy(void* closure) {
        delete static_cast<F*>(closure);
    }
};

using Action = Delegate<void()>;

template <auto Method, class T>
detail::BoundMethod<Method> Bind(T* target) {
    return {target, *target};
}

template <auto Method, class T>
detail::BoundMethod<Method> Bind(const Ref<T>& target) {
    return Bind<Method>(&*target);
}

template <class F>
detail::BoundCallable<F> Bind(const Object* target, F callable) {
    return {std::move(callable), *target};
}

}  // namespace platform

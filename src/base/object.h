// Identity and ownership: `Object` is what has an identity, `Ref` owns one, `Weak` points up or back.
// Both work on a class that is only forward-declared, up to the point where it is used.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "base/exceptions.h"
#include "base/type_name.h"

namespace platform {

/// Never reused, and increasing in the order of creation. 0 is nobody's.
using ObjectId = std::uint64_t;

class Object;

namespace detail {
std::shared_ptr<Object> Adopt(Object* object);
std::shared_ptr<Object> OwnerOf(const Object& object);
[[noreturn]] void ThrowEmptyReference(const std::type_info& pointerType);
[[noreturn]] void ThrowBadCast(const std::type_info& from, const std::type_info& to);
}  // namespace detail

/// The virtual base of every class and interface with identity. Made only by `Make`.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId objectId() const { return _objectId; }

    /// Changes each time a pool hands the object out; delegates and handles made before that do nothing.
    std::uint32_t generation() const { return _generation; }
    void BeginGeneration() { ++_generation; }

    /// The short name of the concrete class.
    const std::string& typeName() const { return ShortName(typeid(*this)); }

    /// The diagnostic text form; the class's name unless overridden.
    virtual std::string ToString() const;

    /// How many objects exist, for tests that look for leaks.
    static std::size_t liveCount();

    /// Counting by class, for tests and the play-test driver that look for what grows. Off until switched on, since
    /// it costs every `Make` a look-up; only objects made while it is on are counted, until they are destroyed.
    static void SetCountingByClass(bool isOn);
    /// The objects alive of each concrete class, by its qualified name; classes with none are left out.
    static std::map<std::string, std::size_t> liveCountsByClass();

protected:
    Object();

    /// Called by `Make` once the object has an owner: the first place where `Bind` and `Self` work.
    virtual void OnCreated() {}

private:
    friend std::shared_ptr<Object> detail::Adopt(Object* object);

    ObjectId _objectId;
    std::uint32_t _generation = 0;
};

/// An owning reference that may be empty, and throws `NullReferenceException` if followed then.
/// References compare, order and hash by the identity of their objects.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer, std::shared_ptr<Object> owner) : _pointer(pointer), _owner(std::move(owner)) {}

    Ref(const Ref&) = default;
    Ref(Ref&& other) noexcept : _pointer(std::exchange(other._pointer, nullptr)), _owner(std::move(other._owner)) {}

    template <class U>
    Ref(Ref<U> other) requires std::is_convertible_v<U*, T*> : _pointer(other._pointer),
                                                               _owner(std::move(other._owner)) {}

    // The old object is let go last: its destruction may reach back to this reference.
    Ref& operator=(Ref other) noexcept {
        std::swap(_pointer, other._pointer);
        _owner.swap(other._owner);
        return *this;
    }

    T* get() const { return _pointer; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_pointer) [[unlikely]] {
            detail::ThrowEmptyReference(typeid(Ref));
        }
        return _pointer;
    }
    explicit operator bool() const { return _pointer != nullptr; }

    const std::shared_ptr<Object>& owner() const { return _owner; }
    ObjectId objectId() const { return _owner ? _owner->objectId() : 0; }

    bool operator==(std::nullptr_t) const { return !_pointer; }
    bool operator==(const Object* other) const { return _owner.get() == other; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _owner == other._owner;
    }
    std::strong_ordering operator<=>(const Ref& other) const { return objectId() <=> other.objectId(); }

private:
    template <class U>
    friend class Ref;

    T* _pointer = nullptr;
    std::shared_ptr<Object> _owner;
};

/// A reference that does not keep its object alive.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    template <class U>
    Weak(const Ref<U>& ref) requires std::is_convertible_v<U*, T*> : _pointer(ref.get()), _owner(ref.owner()) {}

    /// Empty once the object is gone.
    Ref<T> Lock() const {
        std::shared_ptr<Object> owner = _owner.lock();
        return owner ? Ref<T>(_pointer, std::move(owner)) : nullptr;
    }

    T* get() const { return _owner.expired() ? nullptr : _pointer; }
    Ref<T> operator->() const { return Lock(); }
    explicit operator bool() const { return !_owner.expired(); }

private:
    T* _pointer = nullptr;
    std::weak_ptr<Object> _owner;
};

template <class T, class... Args>
Ref<T> Make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    return Ref<T>(object, detail::Adopt(object));
}

/// An owning reference to an object that is known by pointer; empty for a null pointer. Throws in a constructor.
template <class T>
Ref<T> Self(T* object) {
    return object ? Ref<T>(object, detail::OwnerOf(*object)) : nullptr;
}

/// The same object as a `T`, or empty if it is none.
template <class T, class U>
Ref<T> TryAs(const Ref<U>& ref) {
    T* pointer = dynamic_cast<T*>(ref.owner().get());
    return pointer ? Ref<T>(pointer, ref.owner()) : nullptr;
}

/// The same object as a `T`. Empty stays empty; an object of another class throws `InvalidCastException`.
template <class T, class U>
Ref<T> As(const Ref<U>& ref) {
    Ref<T> result = TryAs<T>(ref);
    if (const Object* object = ref.owner().get(); object && !result) {
        detail::ThrowBadCast(typeid(*object), typeid(T));
    }
    return result;
}

template <class T, class U>
bool IsA(const Ref<U>& ref) {
    return dynamic_cast<const T*>(ref.owner().get()) != nullptr;
}

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

}  // namespace platform

template <class T>
struct std::hash<platform::Ref<T>> {
    std::size_t operator()(const platform::Ref<T>& ref) const noexcept { return ref.objectId(); }
};

// A scene object as a parameter, given by whatever the caller has of it.
#pragma once

#include "platform/scene/scene_object.h"

namespace calverin {

/// Made from a scene object, a behaviour (also by an interface, such as a view) or a template, by `Ref`, pointer or
/// reference. Anything else stands for no object. It owns nothing, so it is never stored.
class ObjectArg {
public:
    ObjectArg(std::nullptr_t) {}
    ObjectArg(const Object* object);
    ObjectArg(const Object& object) : ObjectArg(&object) {}
    template <class T>
    ObjectArg(const Ref<T>& object) : ObjectArg(object.owner().get()) {}

    SceneObject* get() const { return _object; }
    explicit operator bool() const { return _object != nullptr; }

    /// Throws `ArgumentNullException` when there is no object.
    SceneObject& Required(std::string_view paramName) const { return *Require(_object, paramName); }

private:
    SceneObject* _object = nullptr;
};

/// Throws when the object has no `T`.
template <class T>
Ref<T> RequireComponent(ObjectArg gameObject) {
    const SceneObject& object = gameObject.Required("gameObject");
    Ref<T> component = object.GetComponent<T>();
    if (!component) {
        throw InvalidOperationException("Required TComponent component not found in " + object.path());
    }
    return component;
}

}  // namespace calverin

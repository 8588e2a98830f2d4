// Observable state: a model announces the changes of its properties by name, and may know a parent model.
#pragma once

#include <string_view>
#include <type_traits>
#include <utility>

#include "base/event.h"
#include "core/disposable.h"

namespace calverin {

struct PropertyChangedEventArgs {
    /// Empty when all properties have changed. Valid only during the notification.
    std::string_view propertyName;

    /// Whether the change concerns any of the named properties.
    template <class... Names>
    bool Has(const Names&... names) const {
        return (propertyName.empty() || ... || (propertyName == names));
    }
};

class IBindableModel;

using PropertyChangedEvent = Event<IBindableModel&, const PropertyChangedEventArgs&>;
using PropertyChangedHandler = PropertyChangedEvent::Handler;

class IModel : public virtual IDisposable {
public:
    /// A model does not keep its parent alive.
    virtual Ref<IModel> parent() const = 0;
    virtual void setParent(const Ref<IModel>& parent) = 0;
};

class IBindableModel : public virtual IModel {
public:
    virtual PropertyChangedEvent& propertyChanged() = 0;
};

/// Disposal drops the handlers and the parent, and leaves the model usable.
class Model : public Disposable, public virtual IBindableModel {
public:
    Ref<IModel> parent() const override { return _parent.Lock(); }
    void setParent(const Ref<IModel>& parent) override { _parent = parent; }

    PropertyChangedEvent& propertyChanged() override { return _propertyChanged; }

protected:
    Model() = default;
    /// Refuses an empty parent.
    explicit Model(const Ref<IModel>& parent);

    /// Stores and announces a value that differs from the stored one, and tells whether it did.
    template <class T>
    bool SetProperty(T& storage, std::type_identity_t<T> value, std::string_view propertyName) {
        if (storage == value) {
            return false;
        }
        storage = std::move(value);
        RaisePropertyChanged(propertyName);
        return true;
    }

    void RaisePropertyChanged(std::string_view propertyName);
    void RaiseAllPropertiesChanged() { RaisePropertyChanged({}); }

    void DoDispose() override;

private:
    PropertyChangedEvent _propertyChanged;
    Weak<IModel> _parent;
};

/// A model whose parent is a `Parent`; being given any other throws `InvalidCastException`.
template <class Parent>
class ChildModel : public Model {
public:
    Ref<Parent> typedParent() const { return As<Parent>(parent()); }
    void setParent(const Ref<IModel>& parent) override { Model::setParent(As<Parent>(parent)); }

protected:
    ChildModel() = default;
    explicit ChildModel(const Ref<Parent>& parent) : Model(parent) {}
};

}  // namespace calverin

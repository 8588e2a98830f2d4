#include "core/models/model.h"

namespace calverin {

Model::Model(const Ref<IModel>& parent) : _parent(Require(parent, "parent")) {}

void Model::RaisePropertyChanged(std::string_view propertyName) {
    // Also keeps `Self` out of constructors, where nobody can have subscribed yet.
    if (_propertyChanged.empty()) {
        return;
    }
    const Ref<Model> self = Self(this);
    _propertyChanged.Raise(*self, {propertyName});
}

void Model::DoDispose() {
    _propertyChanged.Clear();
    _parent = nullptr;
    Disposable::DoDispose();
}

}  // namespace calverin

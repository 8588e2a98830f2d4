/*
 * Ties a renderer to its model's change event for as long as it holds that model.
 */
#include "ui/framework/lists/data_renderer.h"

namespace calverin {

void DataRendererBase::SetData(const Ref<Object>& model) {
    // Must precede the assignment, since it finds the old model through _data; otherwise the old
    // subscription would remain.
    StopObserving();
    _data = Accepts(model) ? model : nullptr;
    if (const Ref<IBindableModel> bindable = TryAs<IBindableModel>(_data)) {
        bindable->propertyChanged().Add(Bind<&DataRendererBase::OnModelChanged>(this));
    }
    OnDataChanged({});
}

void DataRendererBase::DoDispose() {
    StopObserving();
    _data = nullptr;
    _context = nullptr;
}

void DataRendererBase::StopObserving() {
    if (const Ref<IBindableModel> bindable = TryAs<IBindableModel>(_data)) {
        bindable->propertyChanged().Remove(Bind<&DataRendererBase::OnModelChanged>(this));
    }
}

}  // namespace calverin

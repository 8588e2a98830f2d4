/*
 * Ties the references that the start scene fills in to their field names, and lets go of them on
 * disposal.
 */
#include "app/engine/init_reference_provider.h"

#include "app/engine/object_arg.h"
#include "app/input/input_view.h"
#include "app/options/options_object.h"
#include "platform/scene/fields.h"
#include "platform/scene/template.h"

namespace calverin {

void InitReferenceProvider::DescribeFields(FieldList& fields) {
    fields.Add("inputView", &InitReferenceProvider::_inputView).Required();
    fields.Add("optionsObject", &InitReferenceProvider::_optionsObject).Required();
    fields.Add("uiContainer", &InitReferenceProvider::_uiContainer).Required();
    fields.Add("commonContainer", &InitReferenceProvider::_commonContainer).Required();
}

Ref<IOptionsObject> InitReferenceProvider::optionsObject() const {
    // The field holds a template, so the component is looked up on its root object at each call.
    // This throws when the root has no such component, and also after disposal, when the field is
    // empty.
    return RequireComponent<IOptionsObject>(_optionsObject);
}

void InitReferenceProvider::DoManagedDispose() {
    _inputView = nullptr;
    _optionsObject = nullptr;
    _uiContainer = nullptr;
    _commonContainer = nullptr;
}

}  // namespace calverin

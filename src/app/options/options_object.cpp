/*
 * Completes the assets address on a copy of the scene's options, and hands the result to the
 * options controller at start-up.
 */
#include "app/options/options_object.h"

#include "app/options/options_controller.h"
#include "platform/device/device.h"
#include "platform/scene/fields.h"

namespace calverin {

void OptionsObject::DescribeFields(FieldList& fields) {
    fields.Add("options", &OptionsObject::_options).Required();
}

OptionsData OptionsObject::GetOptionsData() const {
    OptionsData data = _options;
    if (data.assetsBaseUrl.empty()) {
        data.assetsBaseUrl = CurrentDevice().contentUrl();
    } else if (!data.assetsBaseUrl.ends_with('/')) {
        // An address a/pack becomes a/pack/, while a/pack/ stays as it is.
        data.assetsBaseUrl += '/';
    }
    return data;
}

void StartupLoadOptionsTask::DoExecute() {
    // A throw here keeps Succeed from being reached.
    _optionsController.SetOptions(_optionsObject.GetOptionsData());
    Succeed();
}

}  // namespace calverin

/*
 * Ties each setting to a name in the `FieldList`. A new member is not listed by itself: it needs a
 * line here, with a name that no other field has.
 */
#include "platform/services/attribution_settings.h"

#include "platform/scene/fields.h"

namespace platform {

void AttributionSettings::DescribeFields(FieldList& fields) {
    fields.Add("appToken", &AttributionSettings::appToken);
    fields.Add("environment", &AttributionSettings::environment);
    fields.Add("logLevel", &AttributionSettings::logLevel);
    fields.Add("sendInBackground", &AttributionSettings::sendInBackground);
    fields.Add("eventBuffering", &AttributionSettings::eventBuffering);
    fields.Add("launchDeferredDeepLink", &AttributionSettings::launchDeferredDeepLink);
}

}  // namespace platform

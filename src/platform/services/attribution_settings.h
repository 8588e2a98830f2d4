// The settings of the attribution service, as a scene holds them.
#pragma once

#include "platform/scene/behaviour.h"
#include "platform/services/attribution.h"

namespace platform {

class AttributionSettings final : public Behaviour {
public:
    static void DescribeFields(FieldList& fields);

    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    bool sendInBackground = false;
    bool eventBuffering = false;
    bool launchDeferredDeepLink = true;
};

}  // namespace platform

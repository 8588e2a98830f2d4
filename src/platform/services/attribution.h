// The attribution service, which ties what a player does to the advertisement that brought them.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/enum.h"

namespace platform {

NAMED_ENUM(AttributionEnvironment, Sandbox, Production);
NAMED_ENUM(AttributionLogLevel, Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress);

struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
    bool allowSuppressLogLevel = false;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    bool sendInBackground = false;
    bool eventBuffering = false;
    bool launchDeferredDeepLink = true;
};

struct AttributionEvent {
    struct Revenue {
        double amount = 0;
        std::string currencyCode;
    };

    std::string token;
    std::string transactionId;
    std::optional<Revenue> revenue;
    std::vector<std::pair<std::string, std::string>> callbackParameters;
};

class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void Start(const AttributionConfig& config) = 0;
    /// Dropped unless the service has been started.
    virtual void TrackEvent(const AttributionEvent& event) = 0;
};

}  // namespace platform

// The analytics service: named events with parameters, some of which it has a standard form for.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "base/enum.h"

namespace platform {

NAMED_ENUM(AnalyticsResult, Ok, NotInitialized, AnalyticsDisabled, TooManyItems, SizeLimitReached, TooManyRequests,
           InvalidData, UnsupportedPlatform);

using AnalyticsValue = std::variant<std::int32_t, float, bool, std::string>;
using AnalyticsParams = std::map<std::string, AnalyticsValue, std::less<>>;

/// Whether a currency, or the store that takes it, is earned in play or bought with money.
enum class AnalyticsCurrency { Soft, Premium };

/// An item that the player got or gave.
struct AnalyticsTransaction {
    AnalyticsCurrency currency = AnalyticsCurrency::Soft;
    std::string context;
    float amount = 0;
    std::string itemId;
    std::string itemType;
    std::string level;
    std::string transactionId;
};

class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual AnalyticsResult Send(std::string_view name, const AnalyticsParams& params) = 0;

    // The standard events: each is sent under the service's own name, with its own parameters added to `params`.
    AnalyticsResult LevelStart(int level, AnalyticsParams params = {});
    AnalyticsResult LevelComplete(int level, AnalyticsParams params = {});
    AnalyticsResult LevelFail(int level, AnalyticsParams params = {});
    AnalyticsResult LevelQuit(int level, AnalyticsParams params = {});
    AnalyticsResult ScreenVisit(const std::string& screenName);
    AnalyticsResult ItemAcquired(const AnalyticsTransaction& transaction, AnalyticsParams params = {});
    AnalyticsResult ItemSpent(const AnalyticsTransaction& transaction, AnalyticsParams params = {});
    AnalyticsResult StoreOpened(AnalyticsCurrency store, AnalyticsParams params = {});
    AnalyticsResult UserSignup(const std::string& network);
    AnalyticsResult PushNotificationEnable();
    AnalyticsResult FirstInteraction(const std::string& actionId);
    AnalyticsResult TutorialStart(const std::string& tutorialId);
    AnalyticsResult TutorialStep(int stepIndex, const std::string& tutorialId);
    AnalyticsResult TutorialComplete(const std::string& tutorialId);
};

}  // namespace platform

// Makes `SAnalytics` usable in a test that does not run the whole game.
#pragma once

#include <string>
#include <vector>

#include "platform/services/analytics.h"

namespace calverin {

/// While it exists, the game's real dispatcher is published and sends here.
class TestAnalytics final : public IAnalytics {
public:
    TestAnalytics();
    TestAnalytics(const TestAnalytics&) = delete;
    TestAnalytics& operator=(const TestAnalytics&) = delete;
    ~TestAnalytics() override;

    AnalyticsResult Send(std::string_view name, const AnalyticsParams& params) override;

    /// Each with its parameters in alphabetical order and its texts quoted: "EnigmaAnswerSend answer=2 uid='hat'".
    std::vector<std::string> events;
    AnalyticsResult answer = AnalyticsResult::Ok;
};

}  // namespace calverin

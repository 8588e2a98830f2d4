/*
 * Publishes the game's dispatcher for the lifetime of the object and writes each event it sends as
 * one line of text.
 */
#include "game_harness/test_analytics.h"

#include "base/format.h"
#include "outward/analytics/event_dispatcher.h"

namespace calverin {

TestAnalytics::TestAnalytics() {
    SAnalytics::SetEventDispatcher(Make<EngineAnalyticsEventDispatcher>(*this));
}

TestAnalytics::~TestAnalytics() {
    SAnalytics::ResetEventDispatcher();
}

AnalyticsResult TestAnalytics::Send(std::string_view name, const AnalyticsParams& params) {
    // The event is recorded whatever `answer` says, so a test of failed sending still sees it.
    std::string& event = events.emplace_back(name);
    for (const auto& [key, value] : params) {
        const std::string_view quote = std::holds_alternative<std::string>(value) ? "'" : "";
        event += Concat(" ", key, "=", quote, std::visit([](const auto& held) { return ToText(held); }, value), quote);
    }
    return answer;
}

}  // namespace calverin

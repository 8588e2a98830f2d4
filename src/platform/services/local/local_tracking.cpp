/*
 * Turns analytics and attribution calls into journal records, once the refusal and the checks of
 * each have let them through.
 */
#include "platform/services/local/local_tracking.h"

namespace platform {

// Refusal is tested first: a nameless event sent meanwhile answers `_refusal`, not `InvalidData`.
AnalyticsResult LocalAnalytics::Send(std::string_view name, const AnalyticsParams& params) {
    if (isRefusing()) {
        return _refusal;
    }
    if (name.empty()) {
        return AnalyticsResult::InvalidData;
    }
    Json record = Json::Record();
    for (const auto& [key, value] : params) {
        record.Set(key, std::visit([](const auto& plain) { return Json(plain); }, value));
    }
    Record(name, {{"params", record}});
    return AnalyticsResult::Ok;
}

void LocalAttribution::Start(const AttributionConfig& config) {
    _isStarted = true;
    Record("started", {{"environment", EnumName(config.environment)}, {"logLevel", EnumName(config.logLevel)}});
}

void LocalAttribution::TrackEvent(const AttributionEvent& event) {
    // An event tracked before `Start` is dropped, not queued, so `Start` has to come first.
    if (!_isStarted || isRefusing()) {
        return;
    }
    const Json params = Json::Record({event.callbackParameters.begin(), event.callbackParameters.end()});
    Json::Members details = {{"token", event.token}, {"params", params}};
    if (!event.transactionId.empty()) {
        details.emplace_back("transaction", event.transactionId);
    }
    // Amount and currency are left out together, so a record without them differs from one whose
    // revenue is zero.
    if (event.revenue) {
        details.emplace_back("revenue", event.revenue->amount);
        details.emplace_back("currency", event.revenue->currencyCode);
    }
    Record("tracked", details);
}

}  // namespace platform

// Analytics and attribution on the desktop: the events go to the journals and no further.
#pragma once

#include "platform/services/analytics.h"
#include "platform/services/attribution.h"
#include "platform/services/local/local_service.h"

namespace platform {

/// Journals each event under its own name, with "params".
class LocalAnalytics final : public IAnalytics, public LocalService {
public:
    explicit LocalAnalytics(Engine& engine) : LocalService(engine, "analytics") {}

    /// The answer while it refuses.
    void setRefusal(AnalyticsResult result) { _refusal = result; }

    AnalyticsResult Send(std::string_view name, const AnalyticsParams& params) override;

private:
    AnalyticsResult _refusal = AnalyticsResult::TooManyRequests;
};

/// Journals "started" and "tracked".
class LocalAttribution final : public IAttribution, public LocalService {
public:
    explicit LocalAttribution(Engine& engine) : LocalService(engine, "attribution") {}

    void Start(const AttributionConfig& config) override;
    void TrackEvent(const AttributionEvent& event) override;

private:
    bool _isStarted = false;
};

}  // namespace platform

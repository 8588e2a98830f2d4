/*
 * Takes an event through three steps: the gate counts it, the service receives it, and the
 * service's result becomes a line in a log. The first report of too many requests closes the gate,
 * and nothing here opens it again. The counts gathered up to then go into the error that announces
 * this, to show which events made up the volume.
 */
#include "outward/analytics/event_dispatcher.h"

#include "base/console.h"
#include "core/log.h"
#include "support/log/log_util.h"

namespace calverin {
namespace {

constexpr std::size_t kEventsInStat = 10;

}  // namespace

EngineAnalyticsEventDispatcher::EngineAnalyticsEventDispatcher(IAnalytics& service,
                                                               OptionalAnalyticsEvents optionalEvents)
    : _service(service), _optionalEvents(optionalEvents) {}

void EngineAnalyticsEventDispatcher::DoManagedDispose() {
    _countByEvent.clear();
}

bool EngineAnalyticsEventDispatcher::PassGate(std::string_view event) {
    // Counted before the service answers, so refused events are included. Once the gate is closed,
    // the counts stay as they were.
    if (_isEnabled) {
        ++_countByEvent[std::string(event)];
    }
    return _isEnabled;
}

int EngineAnalyticsEventDispatcher::CountOf(std::string_view event) const {
    // The map's transparent comparison finds a `string_view` without building a string, and unlike
    // `operator[]` this adds no entry for an unknown event.
    const auto found = _countByEvent.find(event);
    return found == _countByEvent.end() ? 0 : found->second;
}

void EngineAnalyticsEventDispatcher::SendCustom(const AnalyticsParams& params, FailureLog log, std::string_view event) {
    if (PassGate(event)) {
        Dispatched(_service.Send(event, params), log, event);
    }
}

void EngineAnalyticsEventDispatcher::Dispatched(AnalyticsResult result, FailureLog log, std::string_view event) {
    // The engine's log takes them as lines of the game's log, which the player is not told.
    const auto error = [log](std::string_view line) {
        log == FailureLog::Game ? ULog::Error(line) : Console::Log(LogLevel::Error, line);
    };
    const auto warn = [log](std::string_view line) {
        log == FailureLog::Game ? ULog::Warn(line) : Console::Log(LogLevel::Warning, line);
    };
    switch (result) {
        case AnalyticsResult::Ok:
            LogUtil::Trace(LogSection::Analytics, typeName(), " - Event ", event, " dispatched");
            break;
        case AnalyticsResult::NotInitialized:
            error(Concat("Call ", event, " with not initialized analytics"));
            break;
        case AnalyticsResult::AnalyticsDisabled:
            warn(Concat("Call ", event, " with disabled analytics"));
            break;
        case AnalyticsResult::TooManyItems:
            error(Concat("Too many items for save analytics (call ", event, ")"));
            break;
        case AnalyticsResult::SizeLimitReached:
            error(Concat("Size limit reached for analytics (call ", event, ")"));
            break;
        case AnalyticsResult::TooManyRequests:
            // Switched off first, so the `ErrorOccur` that this line raises stops at the gate.
            _isEnabled = false;
            // Goes to the game's log whatever `log` says, which is possible only because the gate
            // is already closed; the warning after it follows `log` again.
            ULog::Error(
                Concat("Disable analytics because of ", result, ". Most sent events: ", GetEventsStat(kEventsInStat)));
            warn(Concat("Too many requests for save analytics (call ", event, ")"));
            break;
        case AnalyticsResult::InvalidData:
            error(Concat("Invalid data for call ", event));
            break;
        case AnalyticsResult::UnsupportedPlatform:
            warn(Concat("This platform does not support analytics (call ", event, ")"));
            break;
    }
}

std::string EngineAnalyticsEventDispatcher::GetEventsStat(std::size_t maxCount) const {
    std::vector<std::pair<std::string, int>> counts(_countByEvent.begin(), _countByEvent.end());
    // The map yields the events by name and a stable sort keeps that order among equals: A 2, B 5,
    // C 2 becomes B, A, C.
    std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    // `min` lets this only shorten the list; with 3 events and a maximum of 10, a plain resize
    // would add seven empty entries.
    counts.resize(std::min(counts.size(), maxCount));

    std::vector<std::string> entries;
    int sum = 0;
    for (const auto& [event, count] : counts) {
        entries.push_back(Concat(event, " - ", count));
        sum += count;
    }
    // The sum covers the listed events only: counts of 5, 2 and 2 with a maximum of 2 give 7, not
    // 9.
    return Concat(Join(entries, ", "), ". Sum: ", sum, ".");
}

}  // namespace calverin

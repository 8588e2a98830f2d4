/*
 * Raises the stored count of sessions by one, hands the new number to the application and reports
 * it to analytics. The first session also reports the device, and the second the minutes since the
 * first, whose moment waits in the preferences between the two. A return to the foreground takes
 * the same path when the stay in the background was over the limit. The two handlers for
 * background and foreground share one timestamp, which the first sets and the second takes and
 * clears.
 */
#include "app/startup/user_sessions.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/engine/device_managers.h"
#include "app/model/application.h"
#include "app/settings/player_prefs.h"
#include "app/startup/application_controller.h"
#include "app/time/game_clock.h"
#include "outward/analytics/analytics.h"
#include "support/performance/performance_controller.h"
#include "support/text/parsing.h"

namespace calverin {

namespace {

constexpr std::string_view kSessionNumKey = "session_num";
/// In minutes of Unix time, and kept only until the second session.
constexpr std::string_view kFirstSessionTimeKey = "first_session_time_m";

}  // namespace

UserSessions::UserSessions(IApplicationController& applicationController, IPlayerPrefs& playerPrefs, IGameClock& clock,
                           ISystemInfoManager& systemInfoManager, IPerformanceController& performanceController)
    : _applicationController(applicationController),
      _playerPrefs(playerPrefs),
      _clock(clock),
      _systemInfoManager(systemInfoManager),
      _performanceController(performanceController) {}

void UserSessions::StartNewSession() {
    // A count below none is none, and one at the largest stays there.
    const int stored = std::max(_playerPrefs.GetInt(kSessionNumKey), 0);
    const int session = stored == std::numeric_limits<int>::max() ? stored : stored + 1;
    _applicationController.application()->setSessionNum(session);

    // Whole minutes fit the preferences' int where milliseconds would not: 1'700'000'000'000 ms
    // becomes 28'333'333.
    const auto minutes = static_cast<int>(_clock.deviceTimeMilliseconds() / 60'000);
    if (session == 1) {
        FirstSession();
        _playerPrefs.SetInt(kFirstSessionTimeKey, minutes);
    } else if (session == 2 && _playerPrefs.HasKey(kFirstSessionTimeKey)) {
        // Widened to 64 bits, so that the subtraction below can't overflow whatever int was
        // stored.
        const std::int64_t firstSessionMinutes = _playerPrefs.GetInt(kFirstSessionTimeKey);
        _playerPrefs.DeleteKey(kFirstSessionTimeKey);
        // A clock set back since the first session counts as no time passed, and a first session further back than
        // the count holds as the most that it holds.
        const std::int64_t passed =
            std::clamp<std::int64_t>(minutes - firstSessionMinutes, 0, std::numeric_limits<int>::max());
        // A first session at minute 28'333'333 and a second at 28'333'393 report 60.
        SAnalytics::app().SecondSession(static_cast<int>(passed));
    }
    _playerPrefs.SetInt(kSessionNumKey, session);
    SAnalytics::app().Session(session);
}

// Runs when the count comes to 1, so a stored count of zero or below brings these reports again.
void UserSessions::FirstSession() {
    const DeviceProfile& device = _systemInfoManager.profile();
    const Performance& performance = _performanceController.currentPerformance();
    IAnalyticsApplicationEventDispatcher& analytics = SAnalytics::app();
    analytics.SystemInfo(device.operatingSystem, device.deviceModel, device.processorFrequencyMHz,
                         device.processorCount, device.processorType, device.systemMemorySizeMB);
    analytics.GraphicsInfo(ToText(device.graphicsDeviceType), device.graphicsDeviceName, device.graphicsDeviceVersion,
                           device.graphicsMemorySizeMB, device.isGraphicsMultiThreaded, device.graphicsShaderLevel,
                           device.maxTextureSize);
    analytics.AndroidDevice(device.operatingSystem, GetAndroidVersion(device.operatingSystem),
                            _performanceController.GetHandheldType(), _performanceController.GetDiagonalInches());
    analytics.Performance(performance.reducedValue, performance.deviceType);
}

void UserSessions::OnApplicationBackground() {
    _timeMoveInBackground = _clock.deviceTimeMilliseconds();
}

void UserSessions::OnApplicationForeground() {
    // Taking the moment also clears it, so a second call with no background in between finds 0 and
    // starts nothing.
    const std::int64_t left = std::exchange(_timeMoveInBackground, 0);
    const std::int64_t away = _clock.deviceTimeMilliseconds() - left;
    // Without the check of `left`, a 0 would make `away` the whole Unix time and pass the limit. A
    // clock set back gives a negative stay, which starts no session, nor does a stay of exactly
    // the limit.
    if (left > 0 && away > ApplicationSettings::MAX_IN_BACKGROUND_TIME_SECONDS * 1000) {
        // Set first, so that the run type is already Return when the new session's events go out.
        _applicationController.application()->setRunType(ApplicationRunType::Return);
        StartNewSession();
    }
}

}  // namespace calverin

// One local notification that is waiting to be shown, and the scheme by which the same event always has the same id.
#pragma once

#include <map>
#include <string>

#include "base/date_time.h"
#include "base/enum.h"

namespace calverin {

NAMED_ENUM(PushNotificationType, None, RestoreLives, ActionTimerComplete, FirstReturningNotify, CommonReturningNotify);

struct PushNotification {
    static constexpr int kNoBadge = -1;

    bool operator==(const PushNotification&) const = default;

    int id = 0;
    std::string title;
    std::string text;
    DateTime timeShow;
    std::map<std::string, std::string> userData;
    std::string notificationProfile;
    int badgeNumber = kNoBadge;
};

namespace PushNotificationId {

inline constexpr int STEP = 10000;

constexpr int GetRestoreLives() {
    return 1;
}

/// The parameter is a mission's number, or a reminder's place in its schedule.
int GetIdByParam(PushNotificationType type, int param);
PushNotificationType GetTypeById(int id);

/// Of a whole series of reminders, only the second counts towards the application's badge.
bool IsNeedBadgeById(int id);

}  // namespace PushNotificationId
}  // namespace calverin

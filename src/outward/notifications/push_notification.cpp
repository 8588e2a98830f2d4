/*
 * Packs a notification's type and parameter into one number and reads the type back out of it.
 */
#include "outward/notifications/push_notification.h"

#include "base/format.h"

namespace calverin::PushNotificationId {

// A parameter of `STEP` or more would run into the next type's range. For a type numbered 3,
// parameter 1 gives 30001, and 30001 / 10000 gives 3 again.
int GetIdByParam(PushNotificationType type, int param) {
    if (param >= STEP) {
        throw ArgumentOutOfRangeException("id", Concat("id greater than ", STEP));
    }
    return ToNumber(type) * STEP + param;
}

PushNotificationType GetTypeById(int id) {
    const auto type = static_cast<PushNotificationType>(id < STEP ? id : id / STEP);
    return IsDefined(type) ? type : PushNotificationType::None;
}

bool IsNeedBadgeById(int id) {
    using enum PushNotificationType;
    const PushNotificationType type = GetTypeById(id);
    const bool isReminder = type == FirstReturningNotify || type == CommonReturningNotify;
    return isReminder ? id == GetIdByParam(type, 1) : type != None;
}

}  // namespace calverin::PushNotificationId

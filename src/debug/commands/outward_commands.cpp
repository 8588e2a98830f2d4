/*
 * Lets the console inspect and reschedule notifications and drive the Facebook login. Work that
 * takes time is handed to Execute as a task, which logs its failure; the friends query instead
 * goes straight to the social login service and logs the answer from a callback.
 */
#include "app/time/time_manager.h"
#include "core/log.h"
#include "debug/commands/commands.h"
#include "outward/notifications/notification_planner.h"
#include "outward/notifications/push_notification_controller.h"
#include "outward/social/facebook_controller.h"
#include "platform/services/notifications.h"
#include "platform/services/services.h"
#include "platform/services/social_login.h"

namespace calverin::debug {

void NotificationCommand::ShowActiveNotifications() {
    std::vector<std::string> entries;
    for (const auto& [id, notification] : Require<PushNotificationProvider>().notifications()) {
        entries.push_back(Concat(id, " ", notification.title));
    }
    ULog::Info("Active notification ids: " + Join(entries, ", "));
}

void NotificationCommand::SetNotificationTime(int id, int timeSeconds) {
    constexpr int kShortestDelaySeconds = 10;
    auto& scheduled = Require<PushNotificationProvider>().notifications();
    const auto found = scheduled.find(id);
    if (found == scheduled.end()) {
        return ULog::Info(Concat("Notification with id ", id, " not found"));
    }
    // Done only once the id is known, and before the new schedule, so the old notification does
    // not appear as well.
    Services().notifications().Cancel(id);
    // Shorter delays are raised to 10 seconds: 3 gives 10, 60 stays 60. Negative numbers give 10
    // too.
    const int delay = std::max(timeSeconds, kShortestDelaySeconds);
    // A reference into the provider's own collection, so the new time is seen there as well as in
    // the task.
    PushNotification& notification = found->second;
    notification.timeShow = Require<ITimeManager>().currentTime() + TimeSpan::FromSeconds(delay);
    Execute(Require<IPushNotificationController>().CreatePushNotificationSchedule(notification, delay));
}

void FacebookCommand::FbInit() {
    Execute(Require<IFacebookController>().CreateInit());
}

void FacebookCommand::FbLogIn() {
    Execute(Require<IFacebookController>().CreateLogIn());
}

void FacebookCommand::FbLogOut() {
    Execute(Require<IFacebookController>().CreateLogOut());
}

void FacebookCommand::FbGetFriends() {
    // An empty uid is taken to mean that nobody is logged in.
    if (Require<IFacebookController>().info()->userUid().empty()) {
        throw InvalidOperationException("Require FB Login first");
    }
    // Asks for at most 20 friends.
    Services().socialLogin().Query("/me?fields=email,friends.limit(20).fields(first_name,id)",
                                   [](const SocialResult& answer) {
                                       // An empty error text marks success.
                                       if (answer.error.empty()) {
                                           ULog::Info("Get friends result: " + answer.rawResult);
                                       } else {
                                           ULog::Error("Get friends error: " + answer.error);
                                       }
                                   });
}

}  // namespace calverin::debug

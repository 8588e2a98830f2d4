/*
 * Holds the reminders' texts and the points of the story they belong to: the constructors move
 * their arguments in and reject empty ones, and disposal clears what they took.
 */
#include "outward/notifications/returning_notification.h"

#include "support/collections/lists.h"

namespace calverin {

ReturningNotification::ReturningNotification(std::string localizedTitle, std::string localizedDesc)
    : _localizedTitle(RequireNotEmpty(std::move(localizedTitle), "localizedTitle")),
      _localizedDesc(RequireNotEmpty(std::move(localizedDesc), "localizedDesc")) {}

std::string ReturningNotification::ToString() const {
    return Concat("ReturningNotification{localizedTitle=", _localizedTitle, ", localizedDesc=", _localizedDesc, "}");
}

// A caller that kept a reference from localizedTitle or localizedDesc reads an empty text after
// this.
void ReturningNotification::DoManagedDispose() {
    _localizedTitle.clear();
    _localizedDesc.clear();
}

ReturningNotificationsKeyPoint::ReturningNotificationsKeyPoint(std::uint16_t dependency,
                                                               std::vector<Ref<IReturningNotification>> notifications)
    : _dependency(dependency), _notifications(RequireNotEmpty(std::move(notifications), "notifications")) {}

std::string ReturningNotificationsKeyPoint::ToString() const {
    return Concat("ReturningNotification{dependency=", _dependency,
                  ", notifications=", GetStringRepresentation(_notifications), "}");
}

// Drops the references to the reminders without calling Dispose on them. The dependency then reads
// as 0, the same as for the start of a chapter.
void ReturningNotificationsKeyPoint::DoManagedDispose() {
    _dependency = 0;
    _notifications.clear();
}

}  // namespace calverin

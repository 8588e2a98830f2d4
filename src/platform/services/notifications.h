// Local notifications, which the device shows at a set time whether or not the game runs.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/event.h"

namespace platform {

struct Notification {
    int id = 0;
    std::string title;
    std::string text;
    std::map<std::string, std::string> userData;
    std::string profile;
    /// The application's badge once it is shown; negative leaves the badge alone.
    int badgeNumber = -1;
    std::vector<std::string> buttons;
};

class INotifications {
public:
    virtual ~INotifications() = default;

    Event<> initialized;
    Event<const std::string&> registrationIdSent;
    Event<const Notification&> notificationClicked;
    Event<const std::vector<Notification>&> notificationsReceived;

    virtual bool isInitialized() const = 0;
    /// `startId` and `incrementalId` number remote pushes.
    virtual bool Initialize(bool willHandleReceivedNotifications, int startId, bool incrementalId) = 0;

    /// Replaces the notification with the same id. A positive `intervalSeconds` repeats it.
    virtual void Schedule(const Notification& notification, int triggerInSeconds, int intervalSeconds) = 0;
    /// Removes it, scheduled or shown.
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    /// Removes it from the notification area.
    virtual void Hide(int id) = 0;
    virtual void HideAll() = 0;

    /// The service's own switch.
    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isPushEnabled() const = 0;
    /// Answers whether the switch could be set.
    virtual bool SetPushEnabled(bool enabled) = 0;
    virtual int badge() const = 0;
    virtual void setBadge(int badge) = 0;

    /// The operating system's permission.
    virtual bool isAllowed() const = 0;
    /// Sends the player to where the permission is given: the game goes to the background and comes back.
    virtual void OpenSystemSettings() = 0;
};

}  // namespace platform

// Local notifications on the desktop: they fall due by the wall clock, across restarts, and are shown in the journal.
// While it refuses, it does not initialise, and the player comes back from the system settings without having given
// the permission.
#pragma once

#include <cstdint>
#include <map>

#include "platform/services/local/local_service.h"
#include "platform/services/notifications.h"

namespace platform {

/// Journals "scheduled", "cancelled", "shown", "switched" and "openedSystemSettings".
class LocalNotifications final : public INotifications, public LocalService {
public:
    struct Scheduled {
        Notification notification;
        std::int64_t dueUnixMilliseconds = 0;
        int intervalSeconds = 0;
    };

    explicit LocalNotifications(Engine& engine);

    /// Shows what has fallen due; called every frame.
    void Update();

    // What the player sees and does on the device, by id.
    const std::map<int, Scheduled>& scheduled() const { return _scheduled; }
    const std::map<int, Notification>& shown() const { return _shown; }
    void Tap(int id);
    void setAllowed(bool allowed);

    bool isInitialized() const override { return _isInitialized; }
    bool Initialize(bool willHandleReceivedNotifications, int startId, bool incrementalId) override;
    void Schedule(const Notification& notification, int triggerInSeconds, int intervalSeconds) override;
    void Cancel(int id) override;
    void CancelAll() override;
    void Hide(int id) override;
    void HideAll() override;
    bool isEnabled() const override { return _isEnabled; }
    void setEnabled(bool enabled) override;
    bool isPushEnabled() const override { return _isPushEnabled; }
    bool SetPushEnabled(bool enabled) override;
    int badge() const override { return _badge; }
    void setBadge(int badge) override;
    bool isAllowed() const override { return _isAllowed; }
    void OpenSystemSettings() override;

private:
    void Show(const Notification& notification);
    void Save() const;

    bool _isInitialized = false;
    bool _reportsReceived = false;
    bool _isEnabled = true;
    bool _isPushEnabled = true;
    bool _isAllowed = true;
    int _badge = 0;
    std::map<int, Scheduled> _scheduled;
    std::map<int, Notification> _shown;
};

}  // namespace platform

// The notifications that the game wants: lives restored, a timed action done, and fourteen reminders to come back.
#pragma once

#include <functional>

#include <set>

#include "core/injection/container.h"
#include "outward/notifications/push_notification.h"
#include "outward/notifications/push_notification_provider.h"

namespace calverin {

class IApplication;
class IGameClock;
class IInvestigationController;
class ILivesController;
class IOptionsController;
class IPlayerController;
class IPushNotificationController;
class ITimeManager;

/// Moves a moment of a clock that is `ahead` of the phone's into 9:00 to 21:00 of its local day on the phone's clock,
/// by which the phone shows it; a late one moves back. `offsetAt` gives what to add to a moment in UTC for local time
/// there. The hour of the moment is read with the offset at the moment and the result turned back with the offset at
/// the result, so that on the night of a change to or from summer time 9:00 is still 9:00 on the wall.
DateTime ShiftIntoDaytime(DateTime moment, TimeSpan ahead, const std::function<TimeSpan(DateTime)>& offsetAt);

class PushNotificationProvider final : public Disposable, public IPushNotificationProvider {
public:
    struct Collaborators {
        IApplication& application;
        IInvestigationController& investigationController;
        IPlayerController& playerController;
        IPushNotificationController& notificationController;
        ILivesController& livesController;
        IOptionsController& optionsController;
        ITimeManager& timeManager;
        IGameClock& clock;
    };

    /// Until then the other operations do nothing.
    void Setup(const Collaborators& collaborators) { _with.emplace(collaborators); }

    void SetupLivesRestoreNotification() override;
    void SetupReturningNotifications() override;
    void SetupActionTimerNotifications() override;
    void InitNotifications() override;
    void ScheduleAllAgain() override;

    /// Those that are scheduled, by id, for the console to list and move.
    std::map<int, PushNotification>& notifications() { return _notifications; }

private:
    PushNotification CreateNotification(int id, std::string_view title, std::string_view text, int seconds) const;
    bool IsInLastChapter() const;

    void ScheduleNotification(PushNotification notification);
    void CancelNotification(int id);
    void CancelReminders(PushNotificationType type);
    void UpdateNotifications();
    void CheckBadges();

    std::optional<Collaborators> _with;
    std::map<int, PushNotification> _notifications;
    /// Those that the controller has yet to be given.
    std::set<int> _updateList;
};

}  // namespace calverin

/*
 * Plans the phone notifications that follow from the state of the game: reminders to come back,
 * lives restored and action timers finished. The setup methods work out what should be shown and
 * when, and record it in _notifications, keyed by id. Whatever differs from the record is marked
 * in _updateList, and UpdateNotifications then drops entries that are due, renumbers the badges
 * and passes only the marked ones to the controller. Times are kept on the game's clock, while the
 * hours of day are judged by the phone's.
 */
#include "outward/notifications/notification_planner.h"

#include <algorithm>

#include "app/model/application.h"
#include "app/options/options.h"
#include "app/options/options_controller.h"
#include "app/time/game_clock.h"
#include "app/time/time_manager.h"
#include "app/time/timer.h"
#include "base/math.h"
#include "base/time_zone.h"
#include "base/timed_wait.h"
#include "economy/lives/lives_controller.h"
#include "economy/lives/player_lives.h"
#include "economy/player/player.h"
#include "economy/player/player_controller.h"
#include "localization/lang.h"
#include "outward/notifications/push_notification_controller.h"
#include "outward/notifications/returning_notification.h"
#include "story/chapter/chapter.h"
#include "story/investigation/investigation.h"
#include "story/investigation/investigation_controller.h"
#include "story/investigation/mission.h"
#include "story/investigation/mission_action.h"
#include "support/text/phrases.h"

namespace calverin {
namespace {

// Sizes both tables below and bounds the loops that schedule and cancel reminders. The loop index
// also goes into each notification id.
constexpr int kReminderCount = 14;
// Hours after the player was created, used during the first run. The table for later runs counts
// from the current time instead and starts at 12 hours.
constexpr int kFirstReturningNotifyTimeHours[kReminderCount] = {2,  12, 24,  36,  48,  60,  72,
                                                                84, 96, 108, 120, 132, 144, 156};
constexpr int kCommonReturningNotifyTimeHours[kReminderCount] = {12, 24,  36,  48,  60,  72,  84,
                                                                 96, 108, 120, 132, 144, 156, 168};
constexpr const char* REMINDERS_NOTIFICATION_PROFILE = "reminders";

struct ReminderText {
    std::string title;
    std::string text;
};

std::vector<ReminderText> RemindersOf(const IReturningNotificationsKeyPoint& point) {
    std::vector<ReminderText> reminders;
    for (const Ref<IReturningNotification>& reminder : point.notifications()) {
        reminders.push_back({reminder->localizedTitle(), reminder->localizedDesc()});
    }
    return reminders;
}

std::vector<ReminderText> GenericReminders() {
    return {{Lang::returningNotify0Title.ToString(), Lang::returningNotify0Desc.ToString()},
            {Lang::returningNotify1Title.ToString(), Lang::returningNotify1Desc.ToString()},
            {Lang::returningNotify2Title.ToString(), Lang::returningNotify2Desc.ToString()},
            {Lang::returningNotify3Title.ToString(), Lang::returningNotify3Desc.ToString()},
            {Lang::returningNotify4Title.ToString(), Lang::returningNotify4Desc.ToString()}};
}

// Picks the key point that matches how far the player has got: among points tied to a completed
// mission, the highest mission number wins. With points 0, 2 and 5 and only mission 2 completed,
// point 2 is chosen. A point with dependency 0 needs no mission and replaces any earlier choice,
// so it belongs at the front of the list.
std::vector<ReminderText> RemindersOfOpenCase(const IInvestigation& investigation) {
    Ref<IReturningNotificationsKeyPoint> chosen;
    for (const Ref<IReturningNotificationsKeyPoint>& point : investigation.chapter()->notifications()) {
        const Ref<IMission> mission =
            point->dependency() > 0 ? investigation.GetMissionByNum(point->dependency()) : nullptr;
        if (point->dependency() == 0 ||
            (mission && mission->isCompleted() && (!chosen || chosen->dependency() < point->dependency()))) {
            chosen = point;
        }
    }
    if (!chosen) {
        return {{Lang::returningNotifyDefaultTitle.ToString(), Lang::returningNotifyDefaultText.ToString()}};
    }
    return RemindersOf(*chosen);
}

// Starts from the generic texts and replaces them only if the last mission is completed and a key
// point depends on exactly that mission. If several points match, the last one in the list wins.
std::vector<ReminderText> RemindersOfClosedCase(const IInvestigation& investigation) {
    std::vector<ReminderText> reminders = GenericReminders();
    if (const Ref<IMission> last = investigation.lastMission(); last && last->isCompleted()) {
        for (const Ref<IReturningNotificationsKeyPoint>& point : investigation.chapter()->notifications()) {
            if (point->dependency() == last->num()) {
                reminders = RemindersOf(*point);
            }
        }
    }
    return reminders;
}

std::vector<ReminderText> GetReturningNotificationList(const Ref<IInvestigation>& investigation) {
    if (!investigation) {
        return GenericReminders();
    }
    // An investigation is open from its start until its prize is taken. One that hasn't started
    // and one whose prize has been collected are both handled as closed.
    const bool isOpen = investigation->state() != InvestigationState::NotStarted && !investigation->isGotPrize();
    return isOpen ? RemindersOfOpenCase(*investigation) : RemindersOfClosedCase(*investigation);
}

}  // namespace

// Moves a moment into the hours from 9 to 21 of the same local day, so a late one moves back and
// an early one forward. With a phone offset of +3 hours and the game clock 5 minutes ahead, 20:35
// is 20:30 on the phone and 23:30 local; that is cut to 21:00, which is 18:00 without the offset,
// and 18:05 is returned.
DateTime ShiftIntoDaytime(DateTime moment, TimeSpan ahead, const std::function<TimeSpan(DateTime)>& offsetAt) {
    constexpr int DAY_START_AT_HOURS = 9;
    constexpr int DAY_END_AT_HOURS = 21;
    const DateTime onPhone = moment - ahead;
    const DateTime local = onPhone + offsetAt(onPhone);
    const DateTime shifted = std::clamp(local, local.date() + TimeSpan::FromHours(DAY_START_AT_HOURS),
                                        local.date() + TimeSpan::FromHours(DAY_END_AT_HOURS));
    if (shifted == local) {
        return moment;
    }
    // The offset may change between the original and the shifted moment, as when summer time
    // begins at night. The old offset gives a first estimate, and the offset valid at that
    // estimate gives the result: 01:30 at +1 moves to 09:00, is estimated as 08:00 and, at +2,
    // ends as 07:00.
    const DateTime guess = shifted - offsetAt(onPhone);
    return shifted - offsetAt(guess) + ahead;
}

void PushNotificationProvider::InitNotifications() {
    _with->notificationController.CancelAllScheduledNotifications();
    // The record must be emptied along with the controller's schedule. Otherwise
    // ScheduleNotification would find unchanged entries equal to the old ones and not send them
    // again.
    _notifications.clear();
    SetupReturningNotifications();
    SetupLivesRestoreNotification();
    SetupActionTimerNotifications();
}

void PushNotificationProvider::SetupLivesRestoreNotification() {
    const Ref<IPlayerLives> lives = _with ? _with->livesController.lives() : nullptr;
    if (!lives) {
        return;
    }
    if (const Ref<ITimer>& timer = lives->restoreTimer(); timer && lives->isRestoring()) {
        const IOptions& options = *_with->optionsController.options();
        // The running timer covers the next life, and each further missing life takes a full
        // period. With a maximum of 5, 2 lives left, 600 seconds on the timer and 1800 per life,
        // the result is 600 + 2 * 1800 = 4200 seconds.
        const int seconds =
            timer->valueSeconds() + (options.livesMax() - lives->count() - 1) * options.lifeTimeRestoreSeconds();
        ScheduleNotification(CreateNotification(PushNotificationId::GetRestoreLives(),
                                                Lang::notifyLivesRestoredTitle.ToString(),
                                                Lang::notifyLivesRestoredMessage.ToString(), seconds));
    } else {
        CancelNotification(PushNotificationId::GetRestoreLives());
    }
    UpdateNotifications();
}

void PushNotificationProvider::SetupActionTimerNotifications() {
    const Ref<IInvestigation> investigation = _with ? _with->investigationController.investigation() : nullptr;
    if (!investigation) {
        return;
    }
    // Collects the ids of timers that are still running. Any recorded timer notification outside
    // this set belongs to an action that has ended or stopped, and is cancelled below.
    std::set<int> wanted;
    for (const Ref<IMission>& mission : investigation->GetAvailableMissions()) {
        const Ref<IMissionAction> action = mission->currentAction();
        const Ref<ITimer> timer = action && action->type() == MissionActionType::WithTimer ? action->timer() : nullptr;
        if (timer && timer->isRunning() && timer->valueSeconds() > 0) {
            const int id = PushNotificationId::GetIdByParam(PushNotificationType::ActionTimerComplete, mission->num());
            wanted.insert(id);
            ScheduleNotification(CreateNotification(id, Lang::notifyActionTimerCompletedTitle.ToString(),
                                                    Lang::notifyActionTimerCompletedMessage.ToString(),
                                                    timer->valueSeconds()));
        }
    }
    // Loops over a copy, because CancelNotification erases from _notifications and would
    // invalidate the iterator of a loop over the map itself.
    for (const auto& [id, notification] : std::map(_notifications)) {
        if (PushNotificationId::GetTypeById(id) == PushNotificationType::ActionTimerComplete && !wanted.contains(id)) {
            CancelNotification(id);
        }
    }
    UpdateNotifications();
}

void PushNotificationProvider::SetupReturningNotifications() {
    if (!_with || _with->application.runType() == ApplicationRunType::None) {
        return;
    }
    const bool isFirstRun = _with->application.runType() == ApplicationRunType::First;
    const auto type =
        isFirstRun ? PushNotificationType::FirstReturningNotify : PushNotificationType::CommonReturningNotify;
    if (!isFirstRun) {
        // The two kinds of reminder have separate ids, so scheduling the common ones wouldn't
        // overwrite those left from the first run.
        CancelReminders(PushNotificationType::FirstReturningNotify);
    }
    if (IsInLastChapter()) {
        CancelReminders(type);
        return UpdateNotifications();
    }
    const DateTime now = _with->timeManager.currentTime();
    // The phone shows them by its own clock, so the daytime that they keep to is that of its clock.
    const TimeSpan ahead = now - DateTime::FromUnixMilliseconds(_with->clock.reading().device);
    const DateTime base = isFirstRun ? _with->playerController.current()->created() : now;
    const std::vector<ReminderText> texts =
        GetReturningNotificationList(_with->investigationController.investigation());
    for (int i = 0; i < kReminderCount; ++i) {
        const int id = PushNotificationId::GetIdByParam(type, i);
        const TimeSpan hours =
            TimeSpan::FromHours((isFirstRun ? kFirstReturningNotifyTimeHours : kCommonReturningNotifyTimeHours)[i]);
        // A profile made by a clock that ran fast puts none of them further off than its hours.
        const DateTime due = TimedWait{base + hours, hours}.EndBy(now);
        const DateTime shown = ShiftIntoDaytime(due, ahead, &LocalOffsetAt);
        const int seconds = RoundToInt((shown - now).totalSeconds());
        // A reminder can already be in the past: its hours may have gone by since the player was
        // created, or the shift into daytime moved it back. At 21:30, one due at 23:30 moves to
        // 21:00 and is cancelled.
        if (seconds < 1) {
            CancelNotification(id);
            continue;
        }
        // Texts repeat in turn when there are fewer than 14: with the five generic ones, reminder
        // 5 uses text 0 again.
        const auto& [title, text] = texts[i % texts.size()];
        PushNotification reminder = CreateNotification(id, title, text, seconds);
        reminder.userData = {{"notification_layout", "true"}};
        reminder.notificationProfile = REMINDERS_NOTIFICATION_PROFILE;
        ScheduleNotification(std::move(reminder));
    }
    UpdateNotifications();
}

void PushNotificationProvider::ScheduleAllAgain() {
    if (!_with) {
        return;
    }
    // Marks every entry, changed or not, since UpdateNotifications sends only marked ids.
    for (const auto& [id, notification] : _notifications) {
        _updateList.insert(id);
    }
    UpdateNotifications();
}

PushNotification PushNotificationProvider::CreateNotification(int id, std::string_view title, std::string_view text,
                                                              int seconds) const {
    const std::string& name = _with->playerController.current()->mouseName();
    return {id, ReplaceMouseName(title, name), ReplaceMouseName(text, name),
            _with->timeManager.currentTime() + TimeSpan::FromSeconds(seconds)};
}

bool PushNotificationProvider::IsInLastChapter() const {
    const Ref<IInvestigation>& investigation = _with->investigationController.investigation();
    if (!investigation) {
        return false;
    }
    const auto [season, chapter] = investigation->seasonChapter();
    const IOptions& options = *_with->optionsController.options();
    const std::vector<int>& lastChapters = options.lastSeasonChapterNum();
    // Seasons count from 1, hence the index season - 1. With two seasons ending at chapters 5 and
    // 8, season 2 chapter 8 is the last and chapter 7 is not. A season beyond the list also counts
    // as last, and that test comes first so that at() is never asked for a missing entry.
    return season >= options.seasonsCount() && (season > lastChapters.size() || chapter >= lastChapters.at(season - 1));
}

void PushNotificationProvider::ScheduleNotification(PushNotification notification) {
    PushNotification& known = _notifications[notification.id];
    // Badges are assigned later by CheckBadges, so the old number is carried over before
    // comparing; otherwise a notification would look changed just because its badge hadn't been
    // set yet.
    notification.badgeNumber = known.badgeNumber;
    if (known != notification) {
        known = std::move(notification);
        _updateList.insert(known.id);
    }
}

void PushNotificationProvider::CancelNotification(int id) {
    // The controller is called only for an id that was on record. An id left in _updateList does
    // no harm, as UpdateNotifications skips ids without an entry.
    if (_notifications.erase(id) > 0) {
        _with->notificationController.CancelScheduledNotification(id);
    }
}

void PushNotificationProvider::CancelReminders(PushNotificationType type) {
    for (int i = 0; i < kReminderCount; ++i) {
        CancelNotification(PushNotificationId::GetIdByParam(type, i));
    }
}

void PushNotificationProvider::UpdateNotifications() {
    // With a moment in hand, so that none expires on its way to the controller.
    const DateTime soon = _with->timeManager.currentTime() + TimeSpan::FromSeconds(0.5);
    std::erase_if(_notifications, [&](const auto& entry) { return entry.second.timeShow <= soon; });
    // Runs after the expired entries are removed, so they don't count towards the badges, and
    // before sending, because it may mark more ids.
    CheckBadges();
    for (const int id : std::exchange(_updateList, {})) {
        if (const auto found = _notifications.find(id); found != _notifications.end()) {
            _with->notificationController.ScheduleNotificationIfEnabled(found->second);
        }
    }
}

// A notification's badge is the number of badge-carrying ones that will have fired by then.
void PushNotificationProvider::CheckBadges() {
    std::vector<PushNotification*> byTime;
    for (auto& [id, notification] : _notifications) {
        byTime.push_back(&notification);
    }
    // Sorting pointers leaves the map untouched. The sort is stable, so entries with the same time
    // keep the map's order by id and their badges don't swap between calls.
    std::stable_sort(byTime.begin(), byTime.end(), [](auto* a, auto* b) { return a->timeShow < b->timeShow; });
    int fired = 0;
    for (PushNotification* notification : byTime) {
        // Entries without a badge don't advance the count: if the second of three carries none,
        // the others get 1 and 2. A changed number marks its entry for sending, so adding an early
        // notification also resends the later ones whose badge moves up.
        const int badge = PushNotificationId::IsNeedBadgeById(notification->id) ? ++fired : PushNotification::kNoBadge;
        if (std::exchange(notification->badgeNumber, badge) != badge) {
            _updateList.insert(notification->id);
        }
    }
}

}  // namespace calverin

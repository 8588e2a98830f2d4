/*
 * Keeps notifications in two maps by id, those scheduled and those shown, beside a few switches
 * and the badge. `Update` takes what has fallen due from the first map and puts it into the
 * second; tapping, hiding and cancelling take it out again. Changes to this state are followed by
 * `Save`, which writes all of it, and the constructor reads it back, so the keys used by the two
 * must agree.
 */
#include "platform/services/local/local_notifications.h"

#include <algorithm>
#include <tuple>

#include "base/json_texts.h"
#include "platform/host/completion_queue.h"
#include "platform/host/engine.h"

namespace platform {
namespace {

constexpr std::int64_t kMillisecondsPerSecond = 1000;

Json NotificationToJson(const Notification& notification) {
    return Json::Record({{"id", notification.id},
                         {"title", notification.title},
                         {"text", notification.text},
                         {"userData", Json::Record({notification.userData.begin(), notification.userData.end()})},
                         {"profile", notification.profile},
                         {"badge", notification.badgeNumber},
                         {"buttons", TextsToJson(notification.buttons)}});
}

// Reads the keys that `NotificationToJson` writes, so a change to one needs the same change in the
// other. "due" and "interval" lie in the same record, but the constructor reads them.
Notification NotificationFromJson(const Json& json) {
    Notification notification{.id = json["id"].AsInt(),
                              .title = json["title"].AsString(),
                              .text = json["text"].AsString(),
                              .profile = json["profile"].AsString(),
                              .badgeNumber = json["badge"].AsInt(),
                              .buttons = TextsFromJson(json["buttons"])};
    for (const auto& [key, value] : json["userData"].members()) {
        notification.userData[key] = value.AsString();
    }
    return notification;
}

Json ScheduledToJson(const LocalNotifications::Scheduled& scheduled) {
    Json json = NotificationToJson(scheduled.notification);
    json.Set("due", scheduled.dueUnixMilliseconds);
    json.Set("interval", scheduled.intervalSeconds);
    return json;
}

}  // namespace

LocalNotifications::LocalNotifications(Engine& engine) : LocalService(engine, "notifications") {
    // Read whole before any of it is taken: a damaged state starts anew, with nothing of it kept.
    LoadState([this](const Json& state) {
        const bool isEnabled = state["enabled"].BoolOr(true);
        const bool isPushEnabled = state["pushEnabled"].BoolOr(true);
        const bool isAllowed = state["allowed"].BoolOr(true);
        const int badge = state["badge"].IntOr(0);
        std::map<int, Scheduled> scheduled;
        for (const Json& item : state["scheduled"].items()) {
            // The id inside the record is the key, so of two records with one id the later stays.
            scheduled[item["id"].AsInt()] = {NotificationFromJson(item), item["due"].AsInt64(),
                                             item["interval"].AsInt()};
        }
        std::map<int, Notification> shown;
        for (const Json& item : state["shown"].items()) {
            shown[item["id"].AsInt()] = NotificationFromJson(item);
        }
        // All reading of the JSON is done by now, so an exception from it has left the members
        // untouched.
        std::tie(_isEnabled, _isPushEnabled, _isAllowed, _badge) =
            std::tuple(isEnabled, isPushEnabled, isAllowed, badge);
        _scheduled = std::move(scheduled);
        _shown = std::move(shown);
    });
}

// A repeating notification that has missed several intervals is shown once, not once for each.
// Those due together are handled in the order of their ids, not of their times.
void LocalNotifications::Update() {
    const std::int64_t now = engine().time().unixMilliseconds();
    std::vector<Notification> due;
    for (auto& [id, scheduled] : _scheduled) {
        if (scheduled.dueUnixMilliseconds > now) {
            continue;
        }
        // A copy, since the entry may be erased below before it is shown.
        due.push_back(scheduled.notification);
        if (const std::int64_t interval = scheduled.intervalSeconds * kMillisecondsPerSecond; interval > 0) {
            // Unsigned, since one long overdue is further behind than a signed difference holds; where it falls due
            // next, within an interval from now, is in range.
            const auto behind =
                static_cast<std::uint64_t>(now) - static_cast<std::uint64_t>(scheduled.dueUnixMilliseconds);
            const auto step = static_cast<std::uint64_t>(interval);
            // Moves on by whole intervals to the first time after now. Due at 10000 with an
            // interval of 5000 and now at 22000, it is 12000 behind: 12000 / 5000 + 1 = 3 steps,
            // so 25000. The added step matters when now falls exactly on an interval, as the entry
            // would otherwise still count as due and be erased below.
            scheduled.dueUnixMilliseconds = static_cast<std::int64_t>(
                static_cast<std::uint64_t>(scheduled.dueUnixMilliseconds) + (behind / step + 1) * step);
        }
    }
    if (due.empty()) {
        return;
    }
    // Repeating entries have been moved past now, so this takes only those without a positive
    // interval.
    std::erase_if(_scheduled, [now](const auto& entry) { return entry.second.dueUnixMilliseconds <= now; });

    // What falls due while notifications are off or not allowed is dropped, not kept for later,
    // though the changed schedule is still saved.
    if (!_isEnabled || !_isAllowed) {
        due.clear();
    }
    for (const Notification& notification : due) {
        Show(notification);
    }
    Save();
    // Raised last, from a local list, so that a handler finds the new state already saved and may
    // itself schedule or cancel.
    if (_reportsReceived && !due.empty()) {
        notificationsReceived.Raise(due);
    }
}

void LocalNotifications::Tap(int id) {
    // Taken out of the map before the event is raised, so the handler can change the map while the
    // notification stays alive in `tapped`. An id that is not shown does nothing.
    if (const auto tapped = _shown.extract(id)) {
        Save();
        notificationClicked.Raise(tapped.mapped());
    }
}

void LocalNotifications::setAllowed(bool allowed) {
    _isAllowed = allowed;
    Save();
}

bool LocalNotifications::Initialize(bool willHandleReceivedNotifications, int /*startId*/, bool /*incrementalId*/) {
    // A refusal raises no event and leaves the flags of an earlier call as they were.
    if (isRefusing()) {
        return false;
    }
    _isInitialized = true;
    _reportsReceived = willHandleReceivedNotifications;
    initialized.Raise();
    return true;
}

void LocalNotifications::Schedule(const Notification& notification, int triggerInSeconds, int intervalSeconds) {
    // The constant makes the product 64 bits wide. A trigger of 30 falls due 30000 ms from now,
    // and one of zero or less at the next `Update`.
    const std::int64_t due = engine().time().unixMilliseconds() + triggerInSeconds * kMillisecondsPerSecond;
    // A second notification with the same id replaces the scheduled one; one already shown stays
    // until this one is shown in its place.
    const Scheduled& scheduled = _scheduled[notification.id] = {notification, due, intervalSeconds};
    Record("scheduled", ScheduledToJson(scheduled).members());
    Save();
}

void LocalNotifications::Cancel(int id) {
    // Added rather than joined with `||`, which would skip the second map once the first had the
    // id. An unknown id is neither recorded nor saved.
    if (_scheduled.erase(id) + _shown.erase(id) > 0) {
        Record("cancelled", {{"id", id}});
        Save();
    }
}

void LocalNotifications::CancelAll() {
    // Each call erases the first entry, so the loop ends, and each cancellation gets its own
    // record. What is left in the shown map then goes without one.
    while (!_scheduled.empty()) {
        Cancel(_scheduled.begin()->first);
    }
    HideAll();
}

void LocalNotifications::Hide(int id) {
    _shown.erase(id);
    Save();
}

void LocalNotifications::HideAll() {
    _shown.clear();
    Save();
}

void LocalNotifications::setEnabled(bool enabled) {
    // The schedule itself is kept: what falls due after switching on again is shown as usual.
    _isEnabled = enabled;
    Record("switched", {{"enabled", enabled}});
    Save();
}

bool LocalNotifications::SetPushEnabled(bool enabled) {
    _isPushEnabled = enabled;
    Save();
    return true;
}

void LocalNotifications::setBadge(int badge) {
    _badge = badge;
    Save();
}

void LocalNotifications::OpenSystemSettings() {
    Record("openedSystemSettings");
    engine().completions().Post([this] {
        engine().SetFocus(false);
        AnswerLater([this] {
            // Stands for the player's visit to the settings: a permission already given stays, and
            // a missing one is given unless the service is refusing. It is set before the focus
            // returns, so that code which reacts to the focus sees the new answer.
            setAllowed(_isAllowed || !isRefusing());
            engine().SetFocus(true);
        });
    });
}

void LocalNotifications::Show(const Notification& notification) {
    _shown[notification.id] = notification;
    // A negative number leaves the badge alone, while 0 sets it to 0.
    if (notification.badgeNumber >= 0) {
        _badge = notification.badgeNumber;
    }
    Record("shown", NotificationToJson(notification).members());
}

// The maps' keys are not written apart, since each equals the id in its notification. What
// `Initialize` sets is not written either, so it holds for one run only.
void LocalNotifications::Save() const {
    Json scheduled = Json::Array();
    for (const auto& [id, entry] : _scheduled) {
        scheduled.Append(ScheduledToJson(entry));
    }
    Json shown = Json::Array();
    for (const auto& [id, notification] : _shown) {
        shown.Append(NotificationToJson(notification));
    }
    SaveState(Json::Record({{"enabled", _isEnabled},
                            {"pushEnabled", _isPushEnabled},
                            {"allowed", _isAllowed},
                            {"badge", _badge},
                            {"scheduled", scheduled},
                            {"shown", shown}}));
}

}  // namespace platform

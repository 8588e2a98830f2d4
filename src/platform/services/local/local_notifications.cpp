#include "platform/services/local/local_notifications.h"

#include <algorithm>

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
    LoadState([this](const Json& state) {
        _isEnabled = state["enabled"].BoolOr(true);
        _isPushEnabled = state["pushEnabled"].BoolOr(true);
        _isAllowed = state["allowed"].BoolOr(true);
        _badge = state["badge"].IntOr(0);
        for (const Json& item : state["scheduled"].items()) {
            _scheduled[item["id"].AsInt()] = {NotificationFromJson(item), item["due"].AsInt64(),
                                              item["interval"].AsInt()};
        }
        for (const Json& item : state["shown"].items()) {
            _shown[item["id"].AsInt()] = NotificationFromJson(item);
        }
    });
}

void LocalNotifications::Update() {
    const std::int64_t now = engine().time().unixMilliseconds();
    std::vector<Notification> due;
    for (auto& [id, scheduled] : _scheduled) {
        if (scheduled.dueUnixMilliseconds > now) {
            continue;
        }
        due.push_back(scheduled.notification);
        if (const std::int64_t interval = scheduled.intervalSeconds * kMillisecondsPerSecond; interval > 0) {
            scheduled.dueUnixMilliseconds += ((now - scheduled.dueUnixMilliseconds) / interval + 1) * interval;
        }
    }
    if (due.empty()) {
        return;
    }
    std::erase_if(_scheduled, [now](const auto& entry) { return entry.second.dueUnixMilliseconds <= now; });

    if (!_isEnabled || !_isAllowed) {
        due.clear();
    }
    for (const Notification& notification : due) {
        Show(notification);
    }
    Save();
    if (_reportsReceived && !due.empty()) {
        notificationsReceived.Raise(due);
    }
}

void LocalNotifications::Tap(int id) {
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
    if (isRefusing()) {
        return false;
    }
    _isInitialized = true;
    _reportsReceived = willHandleReceivedNotifications;
    initialized.Raise();
    return true;
}

void LocalNotifications::Schedule(const Notification& notification, int triggerInSeconds, int intervalSeconds) {
    const std::int64_t due = engine().time().unixMilliseconds() + triggerInSeconds * kMillisecondsPerSecond;
    const Scheduled& scheduled = _scheduled[notification.id] = {notification, due, intervalSeconds};
    Record("scheduled", ScheduledToJson(scheduled).members());
    Save();
}

void LocalNotifications::Cancel(int id) {
    if (_scheduled.erase(id) + _shown.erase(id) > 0) {
        Record("cancelled", {{"id", id}});
        Save();
    }
}

void LocalNotifications::CancelAll() {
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
            setAllowed(_isAllowed || !isRefusing());
            engine().SetFocus(true);
        });
    });
}

void LocalNotifications::Show(const Notification& notification) {
    _shown[notification.id] = notification;
    if (notification.badgeNumber >= 0) {
        _badge = notification.badgeNumber;
    }
    Record("shown", NotificationToJson(notification).members());
}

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

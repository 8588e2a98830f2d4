// The offer to switch the local notifications on, which a chapter script may make at a point of its story.
#pragma once

#include "core/tasks/task.h"

namespace calverin {

class IPlayerSettings;

/// Implemented by the owner of the game's local notifications.
class INotificationsOffer : public virtual Object {
public:
    /// Shows the window that offers them unless the player has them on already.
    virtual Ref<ITask> CreatePushNotificationOfferEnable(Ref<IPlayerSettings> playerSettings) = 0;
};

}  // namespace calverin

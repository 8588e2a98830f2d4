// The player's account on the social network as the launch screen shows it and offers to connect it.
#pragma once

#include "core/tasks/task.h"

namespace calverin {

/// Implemented by the owner of the social login.
class ILaunchScreenLogin : public virtual Object {
public:
    /// An account is connected, so that the login has a user id.
    virtual bool isLoggedIn() const = 0;
    /// Throws before the login has been initialised.
    virtual Ref<ITask> CreateLogIn() = 0;
};

}  // namespace calverin

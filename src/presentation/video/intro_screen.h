// What the intro needs of the screen besides the UI controller's preloaders: the launch screen that may still hide the
// game while the intro loads, and the black preloader that covers the saving of the intro's record.
#pragma once

#include "base/delegate.h"
#include "core/tasks/task.h"

namespace calverin {

/// Implemented by whoever holds the user interface's root and the main launch screen.
class IIntroScreen : public virtual Object {
public:
    /// Runs `load`, and calls `showPreloader` as soon as no launch screen hides the game: at once, if none is on
    /// display. Behind a launch screen, `load` waits for it to have appeared, and the task succeeds no sooner than it
    /// fades out.
    virtual Ref<ITask> CreateLoadBehindLaunchScreen(Ref<ITask> load, Action showPreloader) = 0;
    /// False before the root exists, and when the root has no black preloader.
    virtual bool hasBlackPreloader() const = 0;
};

}  // namespace calverin

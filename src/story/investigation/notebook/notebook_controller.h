// The owner of the casebook's window, in which the player sees the chapter's progress and does its missions.
#pragma once

#include "core/feature/controller.h"
#include "game/level/finish/story_follow_ups.h"
#include "ui/framework/windows/popup_owner.h"

namespace calverin {

class INotebookController : public virtual IController, public virtual IPopupOwner, public virtual INotebookWindow {
public:
    virtual bool IsWindowOpened() const = 0;
    virtual void CloseWindowIfOpened() = 0;

    /// Throws `InvalidOperationException` without a chapter or an investigation; `ShowWindow` only logs that.
    virtual Ref<ITask> CreateShowWindow() = 0;
};

}  // namespace calverin

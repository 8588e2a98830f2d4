// The looks of the notebook's parts, and of its button on the location screen.
#pragma once

#include "ui/framework/states/state_behaviour.h"
#include "ui/framework/views/hud_views.h"

namespace calverin {

// Turns plain booleans into the named looks of the notebook's button and progress icon, and
// declares the looks of a mission entry, whose state its renderer picks itself.
NAMED_ENUM(UINotebookButtonState, None, NotViewed, Viewed);

class UINotebookButtonStateBehaviour final : public StateBehaviour<UINotebookButtonState>,
                                             public INotebookButtonStateBehaviour {
public:
    // This overload hides the base's SetState by name, so the call inside needs its qualifier to
    // reach the one that takes the enum.
    void SetState(bool actionsViewed) override {
        StateBehaviour::SetState(actionsViewed ? UINotebookButtonState::Viewed : UINotebookButtonState::NotViewed);
    }
};

NAMED_ENUM(UINotebookProgressIconState, None, NotCompleted, Completed);

class NotebookProgressIconStateBehaviour final : public StateBehaviour<UINotebookProgressIconState> {
public:
    void SetCompleted(bool completed) {
        SetState(completed ? UINotebookProgressIconState::Completed : UINotebookProgressIconState::NotCompleted);
    }
};

// The values are separate bits, so a set of states fits in one number: TimerStart with
// TimerProceed makes 6.
NAMED_ENUM(MissionNotebookRendererState, None = 0, Simple = 1, TimerStart = 2, TimerProceed = 4, TimerComplete = 8);

class MissionNotebookRendererStateBehaviour final : public StateBehaviour<MissionNotebookRendererState> {};

}  // namespace calverin

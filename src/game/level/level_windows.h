// The windows before, during and after a level, as the level flow shows them. Whoever implements this makes each view
// once, on first need, and keeps it with the renderer factories of its lists.
#pragma once

#include "base/enum.h"
#include "match3/level/game_view_controller.h"
#include "match3/rules/course/level_complete_window_task.h"
#include "ui/framework/windows/popup_owner.h"
#include "ui/framework/windows/show_window_task.h"

namespace calverin {

class IGameplay;

NAMED_ENUM(StartLevelWindowState, None = 0, Normal = 1, Replay = 2, ReplayWithUnlimLives = 4);
NAMED_ENUM(ExitLevelOption, None, Continue, Exit);

struct StartLevelWindowCloseData {
    /// Only the play button sets it.
    bool isStartGame = false;
};

struct ExitLevelWindowCloseData {
    ExitLevelOption option = ExitLevelOption::None;
};

/// A soft `PreparePopups` makes the start window; a full one also the goals popup, the level-complete popup and the
/// add-moves window.
class ILevelWindows : public virtual IPopupOwner {
public:
    /// Answers with a `StartLevelWindowCloseData`, or with nothing when closed by its close button.
    virtual Ref<IShowWindowTask> CreateShowStartLevelWindow(Ref<IGameParams> gameParams,
                                                            StartLevelWindowState windowState) = 0;
    virtual Ref<IShowLevelGoalsWindowTask> CreateShowLevelGoalsWindow(Ref<GoalList> goals) = 0;
    /// Answers with an `ExitLevelWindowCloseData`, or with nothing. The level is paused meanwhile.
    virtual Ref<ITask> CreateShowExitLevelWindow(Ref<GoalList> goals, Ref<IGameplay> gameplay,
                                                 bool isUnlimitedLivesActive, bool isBoosterUsed) = 0;
    /// Showing it is what unlocks the booster.
    virtual Ref<ITask> CreateShowBoosterUnlockedWindow(Ref<IBoosterProduct> unlockedBooster) = 0;

    /// Does not complete while a purchase made in the window is under way. `showNum` counts the offers from 1.
    virtual Ref<ITask> CreateShowAddMovesWindow(Ref<GoalList> goals, int showNum) = 0;
    /// Does nothing unless the window is open.
    virtual void CloseAddMovesWindow() = 0;

    virtual Ref<IShowLevelCompleteWindowTask> CreateShowLevelCompletedWindow(
        Ref<IGameplayLevelCompleteDelegate> gameplayLevelCompleteDelegate, int starsMultiplier, int coins) = 0;
};

}  // namespace calverin

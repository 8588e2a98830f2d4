/*
 * Creates the level's windows when they are first needed, and wraps them in tasks that show them.
 * `Get` fills the empty slot of a `View`, and later calls return the same window, so successive
 * tasks for one kind of window share its view. `PreparePopups` fills some slots early, so that the
 * first showing need not wait for the window to be created.
 */
#include "game/level/windows/level_windows_impl.h"

#include "economy/inventory/inventory_controller.h"
#include "game/level/windows/add_moves_window.h"
#include "game/level/windows/booster_unlocked_window.h"
#include "game/level/windows/complete/end_level_popup_window.h"
#include "game/level/windows/complete/show_level_complete_window_task.h"
#include "game/level/windows/exit_level_window.h"
#include "game/level/windows/level_goals_window.h"
#include "game/level/windows/start_level_window.h"
#include "resources/asset.h"
#include "ui/framework/windows/window_controller.h"

namespace calverin {

template <class TWindow>
const Ref<TWindow>& LevelWindows::Get(View<TWindow>& view) {
    // The slot is assigned only after creation succeeds, so if `CreateWindow` throws, it stays
    // empty and the next call tries again.
    if (!view.window) {
        view.window = Resolve<IWindowController>()->CreateWindow<TWindow>(Asset::Window(view.prefabId));
    }
    return view.window;
}

// A soft call makes the start window alone, and a full one makes four. The exit and booster
// windows are left out of both, and are made when their first task is created.
void LevelWindows::PreparePopups(bool isSoft) {
    Get(_start);
    if (!isSoft) {
        Get(_goals);
        Get(_complete);
        Get(_addMoves);
    }
}

Ref<IShowWindowTask> LevelWindows::CreateShowStartLevelWindow(Ref<IGameParams> gameParams,
                                                              StartLevelWindowState windowState) {
    // The inventory is looked up when the task is created, not when it is executed. `Get` also
    // runs here, so the view exists even if the task is never executed.
    return Create<ShowStartLevelWindowTask>(Resolve<IInventoryController>()->inventory(), Get(_start),
                                            std::move(gameParams), windowState);
}

Ref<IShowLevelGoalsWindowTask> LevelWindows::CreateShowLevelGoalsWindow(Ref<GoalList> goals) {
    return Create<ShowLevelGoalsWindowTask>(Get(_goals), std::move(goals));
}

Ref<ITask> LevelWindows::CreateShowExitLevelWindow(Ref<GoalList> goals, Ref<IGameplay> gameplay,
                                                   bool isUnlimitedLivesActive, bool isBoosterUsed) {
    return Create<ShowExitLevelWindowTask>(Get(_exit), std::move(goals), std::move(gameplay), isUnlimitedLivesActive,
                                           isBoosterUsed);
}

Ref<ITask> LevelWindows::CreateShowBoosterUnlockedWindow(Ref<IBoosterProduct> unlockedBooster) {
    return Create<ShowBoosterUnlockedWindowTask>(Get(_boosterUnlocked), std::move(unlockedBooster));
}

Ref<ITask> LevelWindows::CreateShowAddMovesWindow(Ref<GoalList> goals, int showNum) {
    return Create<ShowAddMovesWindowTask>(Get(_addMoves), std::move(goals), showNum);
}

void LevelWindows::CloseAddMovesWindow() {
    // Looks at the slot directly, since `Get` would create a window just to close it. A window in
    // any state other than `Opened` is left alone.
    if (_addMoves.window && _addMoves.window->state() == PopupState::Opened) {
        _addMoves.window->Close();
    }
}

Ref<IShowLevelCompleteWindowTask> LevelWindows::CreateShowLevelCompletedWindow(
    Ref<IGameplayLevelCompleteDelegate> gameplayLevelCompleteDelegate, int starsMultiplier, int coins) {
    // The window goes first, followed by the values for the task's `Setup`, as in the other
    // methods.
    return Create<ShowLevelCompleteWindowTask>(Get(_complete), std::move(gameplayLevelCompleteDelegate),
                                               starsMultiplier, coins);
}

}  // namespace calverin

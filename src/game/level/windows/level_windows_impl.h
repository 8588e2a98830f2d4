// Keeps the view of each of the level's windows, and makes the tasks that show them.
#pragma once

#include "core/feature/factory.h"
#include "game/level/level_windows.h"

namespace calverin {

class UIAddMovesWindow;
class UIBoosterUnlockedWindow;
class UIEndLevelPopupWindow;
class UIExitLevelWindow;
class UILevelGoalsWindow;
class UIStartLevelWindow;

// The one owner of the slots for the level's windows. Callers work through `ILevelWindows` and
// receive tasks, not the windows themselves.
class LevelWindows final : public FactoryByDependencyInjection, public ILevelWindows {
public:
    using FactoryByDependencyInjection::FactoryByDependencyInjection;

    // May be called repeatedly, because slots that are already filled are kept.
    void PreparePopups(bool isSoft) override;

    Ref<IShowWindowTask> CreateShowStartLevelWindow(Ref<IGameParams> gameParams,
                                                    StartLevelWindowState windowState) override;
    Ref<IShowLevelGoalsWindowTask> CreateShowLevelGoalsWindow(Ref<GoalList> goals) override;
    Ref<ITask> CreateShowExitLevelWindow(Ref<GoalList> goals, Ref<IGameplay> gameplay, bool isUnlimitedLivesActive,
                                         bool isBoosterUsed) override;
    Ref<ITask> CreateShowBoosterUnlockedWindow(Ref<IBoosterProduct> unlockedBooster) override;
    Ref<ITask> CreateShowAddMovesWindow(Ref<GoalList> goals, int showNum) override;
    // Does nothing if the window was never made or is not open, so callers need not check first.
    void CloseAddMovesWindow() override;
    Ref<IShowLevelCompleteWindowTask> CreateShowLevelCompletedWindow(
        Ref<IGameplayLevelCompleteDelegate> gameplayLevelCompleteDelegate, int starsMultiplier, int coins) override;

private:
    // Ties a prefab to the class of its window. It is an aggregate: the braces below give only the
    // prefab's id, and `window` starts out null, which means not yet made.
    template <class TWindow>
    struct View {
        const char* prefabId;
        Ref<TWindow> window{};
    };

    /// Made on first use.
    template <class TWindow>
    const Ref<TWindow>& Get(View<TWindow>& view);

    // The compiler cannot check that a prefab holds the window class named beside it, so the two
    // must be changed together. The ids follow the prefabs and not the fields: `_goals` is
    // "LevelGoalsPopup", and "AddMovesWindow" lies in another folder.
    View<UIStartLevelWindow> _start{"Prefabs/UI/Windows/Level/StartLevelWindow"};
    View<UILevelGoalsWindow> _goals{"Prefabs/UI/Windows/Level/LevelGoalsPopup"};
    View<UIExitLevelWindow> _exit{"Prefabs/UI/Windows/Level/ExitLevelWindow"};
    View<UIEndLevelPopupWindow> _complete{"Prefabs/UI/Windows/Level/EndLevelPopupWindow"};
    View<UIAddMovesWindow> _addMoves{"Prefabs/UI/Windows/Moves/AddMovesWindow"};
    View<UIBoosterUnlockedWindow> _boosterUnlocked{"Prefabs/UI/Windows/Unlocked/BoosterUnlockedWindow"};
};

}  // namespace calverin

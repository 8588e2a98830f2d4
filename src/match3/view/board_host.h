// What the board's effects need of the application around it: the panels that they fly to, and the window of a win.
// The level flow binds the game's host; a board run without the game's UI binds its own first.
#pragma once

#include "core/injection/container.h"

namespace calverin {

class IGameplayLevelCompleteDelegate;
class IShowLevelCompleteWindowTask;
class IUIAccumulativeBonus;
class IUIGamePanel;
class IUIGoalRenderer;

class IBoardHost : public virtual Object {
public:
    static constexpr const char* kBonusPanelNotFound = "Accumulative bonus panel not found";
    static constexpr const char* kBonusPanelCanNotBeFound = "Accumulative bonus panel can not be found.";

    /// Both are empty when the user interface has no such panel.
    virtual Ref<IUIGamePanel> FindGamePanel() const = 0;
    virtual Ref<IUIAccumulativeBonus> FindAccumulativeBonusPanel() const = 0;

    virtual void HideAccumulativeBonusPanel() = 0;
    virtual Ref<IShowLevelCompleteWindowTask> CreateShowLevelCompletedWindow(
        Ref<IGameplayLevelCompleteDelegate> delegate, int starsMultiplier, int coins) = 0;

    virtual bool IsLowEndDevice() const = 0;

    /// These three throw `InvalidOperationException` for what is missing; the bonus panel with the complaint given,
    /// since the factory and the animations that find it for themselves word it differently.
    Ref<IUIGamePanel> gamePanel() const;
    Ref<IUIAccumulativeBonus> accumulativeBonusPanel(const char* complaint = kBonusPanelNotFound) const;
    Ref<IUIGoalRenderer> GetGoalView(int goalIndex) const;
};

}  // namespace calverin

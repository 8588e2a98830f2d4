// The game panel, the bonus panel and the level-complete window, for boards that are played without the UI. They stand
// left of the board, answer at once, and record what reaches them.
#pragma once

#include <vector>

#include "match3/rules/course/level_complete_window_task.h"
#include "match3/view/board_host.h"

namespace platform {
class SceneObject;
}

namespace calverin {

/// Lets the bonus phase begin as soon as it opens; the test does the rest through `level`.
class LevelCompleteWindowStandIn final : public Task, public IShowLevelCompleteWindowTask {
public:
    using Task::Succeed;

    void BonusActivationCompleted() override { isBonusPhaseOver = true; }
    void SetPrizes(const std::vector<Ref<IPrize>>&, Action) override {}
    void SetFinishScreen() override { showsFinishScreen = true; }
    void ActivationMovesStarted() override { canSkip = true; }
    void AddCoins(int added, Vec3) override { coins += added; }

    Ref<IGameplayLevelCompleteDelegate> level;
    int coins = 0;
    bool canSkip = false;
    bool isBonusPhaseOver = false;
    bool showsFinishScreen = false;

private:
    void DoExecute() override { level->ActivateBonuses(); }
};

class BoardPanels final : public IBoardHost {
public:
    struct Record {
        /// Each number that the moves counter has shown.
        std::vector<int> moveCounts;
        int goalUpdates = 0;
        int lightnings = 0;
        int bonusActivations = 0;
    };

    explicit BoardPanels(SceneObject& parent);

    Ref<IUIGamePanel> FindGamePanel() const override;
    Ref<IUIAccumulativeBonus> FindAccumulativeBonusPanel() const override;
    void HideAccumulativeBonusPanel() override {}
    Ref<IShowLevelCompleteWindowTask> CreateShowLevelCompletedWindow(Ref<IGameplayLevelCompleteDelegate> delegate,
                                                                     int starsMultiplier, int coins) override;
    bool IsLowEndDevice() const override { return false; }

    Record record;
    /// Whether the user interface has a bonus panel to find.
    bool hasBonusPanel = true;
    /// Empty until a level is won.
    Ref<LevelCompleteWindowStandIn> window;

private:
    Ref<IUIGamePanel> _gamePanel;
    Ref<IUIAccumulativeBonus> _bonusPanel;
};

}  // namespace calverin

/*
 * Answers the board's calls to its panels without drawing anything, and notes the calls that tests
 * look at. The constructor puts two components on one scene object and points both at the same
 * record, which has to happen before the board calls them. Animations report completion inside the
 * call that starts them, so the board does not wait for the panels.
 */
#include "game_harness/board_panels.h"

#include "match3/model/level/accumulative_bonus.h"
#include "ui/framework/components/ui_animated.h"
#include "ui/framework/views/hud_views.h"

namespace calverin {
namespace {

constexpr Vec3 kGoalPoint{-8, 3.5f, 0};
constexpr Vec3 kMovesPoint{-8, 1, 0};
constexpr Vec3 kBonusPoint{-8, -3, 0};

class GamePanelStandIn final : public UIComponent, public IUIGamePanel, public IUIGoalRenderer {
public:
    // Before any count is set this is -1, so a first count of 0 still differs from it and is
    // recorded.
    int moveCount() const override { return record->moveCounts.empty() ? -1 : record->moveCounts.back(); }
    void setMoveCount(int count) override {
        // Repeats are left out: setting 5, 5 and 4 records 5 and 4.
        if (count != moveCount()) {
            record->moveCounts.push_back(count);
        }
    }
    int levelNum() const override { return 0; }
    void setLevelNum(int) override {}
    void SetBoosterRendererContext(IBoosterContext&) override {}
    void Setup(Ref<GoalList>, Ref<InventoryBoosterList>, IGoalRendererContext&, int, int) override {}
    Vec3 GetBonusMovesActivationEmitPosition() const override { return kMovesPoint; }
    Vec3 GetApplyBoosterMovesPoint() const override { return kMovesPoint; }
    // Each goal index gets this same component, so `goalUpdates` counts the updates of all goals
    // together.
    Ref<IUIGoalRenderer> GetGoalView(int) const override { return GetComponent<IUIGoalRenderer>(); }
    Ref<SceneObject> GetMovesLabel() const override { return nullptr; }
    std::pair<FillCoverHole, FillCoverHole> GetBoosterHighlightRect(const Ref<IInventoryBooster>&) const override {
        throw NotImplementedException();
    }

    Vec3 updateAnimationTarget() const override { return kGoalPoint; }
    Ref<IScaleObject> iconTransform() const override { return nullptr; }
    Ref<IUIAnimated> effectAnimation() const override { return nullptr; }
    Ref<IUIAnimated> checkMarkAnimation() const override { return nullptr; }
    void PlayUpdateAnimation() override { ++record->goalUpdates; }

    // Not owned. Both counter methods go through it, so it has to be set before the first of them
    // is called.
    BoardPanels::Record* record = nullptr;
};

class BonusPanelStandIn final : public UIComponent, public IUIAccumulativeBonus {
public:
    Ref<IUIAnimated> progressAnimation() const override { return nullptr; }
    Ref<IUIAnimated> activateAnimation() const override { return nullptr; }
    Ref<IAccumulativeBonus> currentBonus() const override { return nullptr; }
    Vec3 chargeSourcePosition() const override { return kBonusPoint; }
    void Setup(ICommonTaskFactory&, IUIAnimationFactory&, Ref<IAccumulativeBonus>) override {}
    void CheckSetActive(bool) override {}
    void HideAndDeactivate() override {}
    void PlayActivationAnimation(Action didComplete) override {
        // Counted before the callback, so code that runs from `didComplete` already sees this
        // activation.
        ++record->bonusActivations;
        didComplete();
    }
    void AnimateAddLightning(int count, Action didComplete) override {
        record->lightnings += count;
        didComplete();
    }

    BoardPanels::Record* record = nullptr;
};

}  // namespace

BoardPanels::BoardPanels(SceneObject& parent) {
    parent.setPosition(kBonusPoint);
    const auto gamePanel = parent.AddComponent<GamePanelStandIn>();
    const auto bonusPanel = parent.AddComponent<BonusPanelStandIn>();
    // Both components keep the address of the member `record`. It may be cleared by assignment,
    // but this object has to live as long as the components are called.
    gamePanel->record = bonusPanel->record = &record;
    _gamePanel = gamePanel;
    _bonusPanel = bonusPanel;
}

Ref<IUIGamePanel> BoardPanels::FindGamePanel() const {
    return _gamePanel;
}

Ref<IUIAccumulativeBonus> BoardPanels::FindAccumulativeBonusPanel() const {
    // The component stays on the scene object either way; the flag only hides it from the lookup,
    // and it may change between calls.
    return hasBonusPanel ? _bonusPanel : nullptr;
}

Ref<IShowLevelCompleteWindowTask> BoardPanels::CreateShowLevelCompletedWindow(
    Ref<IGameplayLevelCompleteDelegate> delegate, int /*starsMultiplier*/, int coins) {
    // Each call replaces the window of an earlier win. `level` is filled in before the task is
    // returned, because executing the task calls straight into it.
    window = Make<LevelCompleteWindowStandIn>();
    window->level = std::move(delegate);
    window->coins = coins;
    return window;
}

}  // namespace calverin

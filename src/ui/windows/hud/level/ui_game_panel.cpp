/*
 * Fills the level's panel: move count, level number, and the lists of goals and boosters. Setup
 * loads everything for a level, after which setMoveCount keeps the moves current. The remaining
 * methods find views inside the panel, so that others can point at a goal, the moves label or a
 * booster.
 */
#include "ui/windows/hud/level/ui_game_panel.h"

#include "platform/scene/fields.h"
#include "ui/framework/labels/ui_text.h"
#include "ui/framework/lists/data_group.h"
#include "ui/windows/hud/level/ui_booster_view.h"
#include "ui/windows/hud/level/ui_goal_renderer.h"

namespace calverin {

void UIGamePanel::DescribeFields(FieldList& fields) {
    fields.Add("levelDisplay", &UIGamePanel::_levelDisplay);
    fields.Add("moveCountDisplay", &UIGamePanel::_moveCountDisplay);
    fields.Add("goalDataGroupView", &UIGamePanel::_goalDataGroupView);
    fields.Add("boosterDataGroupView", &UIGamePanel::_boosterDataGroupView);
    fields.Add("emitBonusMovesPosition", &UIGamePanel::_emitBonusMovesPosition);
    fields.Add("boosterMovesApplyPosition", &UIGamePanel::_boosterMovesApplyPosition);
}

void UIGamePanel::setMoveCount(int count) {
    // The exchange stores the new count and yields the old one, so the text is rebuilt just when
    // the number differs.
    if (std::exchange(_moveCount, count) != count) {
        _moveCountDisplay->setText(std::to_string(count));
    }
}

void UIGamePanel::setLevelNum(int levelNum) {
    _levelNum = levelNum;
    _levelDisplay->setText(std::to_string(levelNum));
}

void UIGamePanel::SetBoosterRendererContext(IBoosterContext& context) {
    // Setup does not set this context, so it has to be given separately; without it the booster
    // buttons ignore taps.
    _boosterDataGroupView->SetContext(Self(&context));
}

void UIGamePanel::Setup(Ref<GoalList> goals, Ref<InventoryBoosterList> boosters,
                        IGoalRendererContext& goalRendererContext, int moves, int levelNumber) {
    // Both lists are checked before any view is touched, so a missing one does not leave the panel
    // half filled.
    Require(goals, "goals");
    Require(boosters, "boosters");
    // The context goes in before the goals, so that renderers made for them can find it.
    _goalDataGroupView->SetContext(Self(&goalRendererContext));
    _goalDataGroupView->SetDataProvider(goals);
    // The items are those of the last level, but one may have become available without announcing it.
    _boosterDataGroupView->SetDataProvider(nullptr);
    _boosterDataGroupView->SetDataProvider(boosters);
    setMoveCount(moves);
    setLevelNum(levelNumber);
}

Ref<IUIGoalRenderer> UIGamePanel::GetGoalView(int goalIndex) const {
    return _goalDataGroupView->GetRenderer<IUIGoalRenderer>(goalIndex);
}

Ref<SceneObject> UIGamePanel::GetMovesLabel() const {
    return Self(&_moveCountDisplay->object());
}

std::pair<FillCoverHole, FillCoverHole> UIGamePanel::GetBoosterHighlightRect(
    const Ref<IInventoryBooster>& booster) const {
    const auto view = _boosterDataGroupView->GetRenderer<UIBoosterView>(Require(booster, "value"));
    // A booster that is not in the shown list has no renderer and so no rectangle to return; this
    // is reported as an error rather than as an empty hole.
    if (!view) {
        throw InvalidOperationException("Booster renderer not found!");
    }
    const UIHighlightTarget& counter = *view->counterTarget();
    // The first hole is the booster's button without its padding, the second its counter, each
    // with its own corner radius.
    return {FillCoverHole(view->GetHighlightRect(), false, view->cornersRadius()),
            FillCoverHole(counter.GetBounds(), false, counter.cornersRadius())};
}

}  // namespace calverin

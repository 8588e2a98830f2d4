// The level's number, the moves that are left, the goals and the booster buttons, round the board.
#pragma once

#include "ui/framework/views/hud_views.h"

namespace calverin {

class DataGroup;
class UIRichText;

/// Fields: levelDisplay, moveCountDisplay, goalDataGroupView, boosterDataGroupView, emitBonusMovesPosition,
/// boosterMovesApplyPosition.
class UIGamePanel final : public UIComponent, public IUIGamePanel {
public:
    static void DescribeFields(FieldList& fields);

    // Answers from the stored number, not from the label, so the result does not depend on how the
    // label formats its text.
    int moveCount() const override { return _moveCount; }
    void setMoveCount(int count) override;
    int levelNum() const override { return _levelNum; }
    void setLevelNum(int levelNum) override;

    void SetBoosterRendererContext(IBoosterContext& context) override;
    void Setup(Ref<GoalList> goals, Ref<InventoryBoosterList> boosters, IGoalRendererContext& goalRendererContext,
               int moves, int levelNumber) override;

    // The marker is read at call time, so a panel that has moved gives its new position. The
    // reference is followed without a test, so the field has to be bound before this is called.
    Vec3 GetBonusMovesActivationEmitPosition() const override { return _emitBonusMovesPosition->position(); }
    Vec3 GetApplyBoosterMovesPoint() const override { return _boosterMovesApplyPosition->position(); }
    Ref<IUIGoalRenderer> GetGoalView(int goalIndex) const override;
    Ref<SceneObject> GetMovesLabel() const override;
    std::pair<FillCoverHole, FillCoverHole> GetBoosterHighlightRect(
        const Ref<IInventoryBooster>& booster) const override;

private:
    Ref<UIRichText> _levelDisplay;
    Ref<UIRichText> _moveCountDisplay;
    Ref<DataGroup> _goalDataGroupView;
    Ref<DataGroup> _boosterDataGroupView;
    // The getters above take nothing from this object and the next but a position.
    Ref<SceneObject> _emitBonusMovesPosition;
    Ref<SceneObject> _boosterMovesApplyPosition;
    // Both numbers read 0 until something sets them.
    int _moveCount = 0;
    int _levelNum = 0;
};

}  // namespace calverin

/*
 * Picks a goal's parameters out of its record by their type, so their order in the list does not
 * matter, and writes them back the same way.
 */
#include "match3/level/goal_data.h"

#include "base/format.h"
#include "match3/level/game_factory.h"

namespace calverin {

Ref<IGoal> CreateGoal(const GoalData& data, IGameFactory& gameFactory) {
    const auto* count = FindRecord<CountGoalParamData>(data.params);
    const auto* color = FindRecord<ColorGoalParamData>(data.params);
    const auto* element = FindRecord<ElementTypeGoalParamData>(data.params);
    // Colour is not demanded here, since its presence only decides which factory method makes the
    // goal. If both the count and the element are missing, the message names the count.
    if (!count || !element) {
        throw InvalidOperationException(
            Concat("Unexpected element goal: ", data.type, " without ", count ? "an element type" : "a count"));
    }
    if (color) {
        return gameFactory.CreateColorElementGoal(color->color, count->count, element->elementType, data.type);
    }
    return gameFactory.CreateElementGoal(data.type, element->elementType, count->count);
}

std::vector<Ref<IGoal>> CreateGoals(const std::vector<GoalData>& goalDatas, IGameFactory& gameFactory) {
    if (goalDatas.empty()) {
        throw ArgumentOutOfRangeException("goalDatas");
    }
    std::vector<Ref<IGoal>> goals;
    for (const GoalData& data : goalDatas) {
        goals.push_back(CreateGoal(data, gameFactory));
    }
    return goals;
}

GoalData GetGoalData(const Ref<IGoal>& goal) {
    const auto elementGoal = TryAs<IElementGoal>(Require(goal, "goal"));
    if (!elementGoal) {
        throw InvalidOperationException(Concat("Unexpected goal: ", goal));
    }
    // The count is what is left to do: a goal of 10 with 4 already met is written as 6, and
    // CreateGoal would then make a goal of 6.
    GoalData data{goal->goalType(), {CountGoalParamData{goal->countRemaining()}}};
    if (const auto colorGoal = TryAs<IColorElementGoal>(goal)) {
        data.params.emplace_back(ColorGoalParamData{colorGoal->color()});
    }
    data.params.emplace_back(ElementTypeGoalParamData{elementGoal->elementType()});
    return data;
}

}  // namespace calverin

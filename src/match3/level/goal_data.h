// From the goal records of a level file to the models that the rules count on, and back.
#pragma once

#include <vector>

#include "base/object.h"
#include "match3/level/level_data.h"

namespace calverin {

class IGameFactory;
class IGoal;

/// Needs a count and a kind of element, and takes a colour if there is one; of two like parameters the first counts.
Ref<IGoal> CreateGoal(const GoalData& data, IGameFactory& gameFactory);
/// One goal for each record; there must be at least one.
std::vector<Ref<IGoal>> CreateGoals(const std::vector<GoalData>& goalDatas, IGameFactory& gameFactory);

/// Records what remains of the goal.
GoalData GetGoalData(const Ref<IGoal>& goal);

}  // namespace calverin

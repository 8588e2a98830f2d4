// What the rules ask of the level's UI when the moves have run out: the offer of more.
#pragma once

#include "core/tasks/task.h"
#include "match3/model/level/game_params.h"

namespace calverin {

class IAddMovesOffer : public virtual Object {
public:
    /// Completes when the window has closed, with a purchase or without. `showNum` counts the offers from 1.
    virtual Ref<ITask> CreateShowAddMovesWindow(Ref<GoalList> goals, int showNum) = 0;
};

}  // namespace calverin

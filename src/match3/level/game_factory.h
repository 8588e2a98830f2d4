// Makes the models of an attempt at a level, and the running level itself. The level flow implements it; it stands
// here because the level data makes its goals through it.
#pragma once

#include "match3/level/level_data.h"
#include "match3/model/level/goal.h"
#include "match3/model/level/play_level_params.h"

namespace calverin {

class IAccumulativeBonus;
class IGame;
class IGameParams;
class IGameplay;
class IGameplayTriggerStorage;

class IGameFactory : public virtual Object {
public:
    virtual Ref<IColorElementGoal> CreateColorElementGoal(ElementColor color, int count, ElementType elementType,
                                                          GoalType goalType) = 0;
    virtual Ref<IElementGoal> CreateElementGoal(GoalType goalType, ElementType elementType, int count) = 0;
    virtual Ref<IAccumulativeBonus> CreateAccumulativeBonus(const AccumulativeBonusData& data) = 0;
    virtual Ref<IGameplay> CreateGameplay(Ref<IGameParams> gameParams, Ref<IGame> game,
                                          Ref<IGameplayTriggerStorage> triggerStorage,
                                          PlayLevelParams playLevelParams) = 0;
};

}  // namespace calverin

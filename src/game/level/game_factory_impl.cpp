/*
 * Builds the goals and bonuses of a level with their icons already set, and creates the running
 * level itself through the dependency container. Both goal makers share one helper that looks up
 * the sprite, while a bonus gets its icon only after its data has been accepted. The triggers of a
 * level come from the caller, and their storage disposes of them together.
 */
#include "game/level/game_factory_impl.h"

#include "match3/model/level/accumulative_bonus.h"
#include "match3/model/level/game.h"
#include "match3/view/factories/gameplay_view_factory.h"
#include "resources/resource_controller.h"
#include "support/pool/game_object_pool.h"

namespace calverin {

// The icon is chosen from the finished goal, so the goal must be fully constructed before it gets
// here. `TGoal` is the concrete class, and the result turns into the interface handle at the
// caller's return.
template <class TGoal>
Ref<TGoal> GameFactory::WithIcon(Ref<TGoal> goal) const {
    goal->setIconRes(_resourceController.GetResource<Sprite>(Asset::GoalIcon(*goal)));
    return goal;
}

Ref<IColorElementGoal> GameFactory::CreateColorElementGoal(ElementColor color, int count, ElementType elementType,
                                                           GoalType goalType) {
    return WithIcon(Make<ColorElementGoal>(goalType, elementType, color, count));
}

Ref<IElementGoal> GameFactory::CreateElementGoal(GoalType goalType, ElementType elementType, int count) {
    return WithIcon(Make<ElementGoal>(goalType, elementType, count));
}

// The `try` covers the construction alone, so a failure of the icon lookup below is not reported
// as bad data. A refusal keeps its type and its text and gains a prefix that says what was being
// validated.
Ref<IAccumulativeBonus> GameFactory::CreateAccumulativeBonus(const AccumulativeBonusData& data) {
    Ref<IAccumulativeBonus> bonus;
    try {
        bonus = Make<AccumulativeBonus>(data);
    } catch (const ArgumentException& refusal) {
        throw ArgumentException(Concat("Accumulative bonus data validation failed: ", refusal.what()), "data");
    }
    bonus->setIconRes(
        _resourceController.GetResource<Sprite>(Asset::AccumulativeBonusIcon(data.type, ImageSize::Large)));
    return bonus;
}

Ref<IGameplay> GameFactory::CreateGameplay(Ref<IGameParams> gameParams, Ref<IGame> game,
                                           Ref<IGameplayTriggerStorage> triggerStorage,
                                           PlayLevelParams playLevelParams) {
    // The game goes before its params here, the reverse of this method's own parameters.
    return Create<IGameplay>(std::move(game), std::move(gameParams), Resolve<IGameplayViewFactory>()->gameObjectPool(),
                             std::move(triggerStorage), playLevelParams);
}

void GameplayTriggerStorage::DoManagedDispose() {
    // A trigger added to the class has to be added to this list too, or it is not disposed with
    // the others.
    for (const Ref<Trigger>& trigger : {_swapTrigger, _stateTrigger, _fieldIdleTrigger, _comboActivateTrigger}) {
        trigger->Dispose();
    }
}

}  // namespace calverin

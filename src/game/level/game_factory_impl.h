// The game's own maker of goals, bonuses and running levels, and the triggers that outlast those levels.
#pragma once

#include "core/feature/factory.h"
#include "core/trigger.h"
#include "match3/level/game_factory.h"
#include "match3/level/gameplay.h"

namespace calverin {

class IResourceController;

// The resource controller is a named dependency because every goal and bonus needs it for an icon.
// What only a gameplay needs is resolved through the base class when one is created.
class GameFactory final : public FactoryByDependencyInjection, public IGameFactory {
public:
    using Inject = Deps<IResourceController, IDependencyInjection>;
    // The parameters match the types in `Inject`, in the same order; change the two together.
    GameFactory(IResourceController& resourceController, IDependencyInjection& dependencyInjection)
        : FactoryByDependencyInjection(dependencyInjection), _resourceController(resourceController) {}

    Ref<IColorElementGoal> CreateColorElementGoal(ElementColor color, int count, ElementType elementType,
                                                  GoalType goalType) override;
    Ref<IElementGoal> CreateElementGoal(GoalType goalType, ElementType elementType, int count) override;
    Ref<IAccumulativeBonus> CreateAccumulativeBonus(const AccumulativeBonusData& data) override;
    Ref<IGameplay> CreateGameplay(Ref<IGameParams> gameParams, Ref<IGame> game,
                                  Ref<IGameplayTriggerStorage> triggerStorage,
                                  PlayLevelParams playLevelParams) override;

private:
    // The body is in the .cpp file, so only code there can instantiate it.
    template <class TGoal>
    Ref<TGoal> WithIcon(Ref<TGoal> goal) const;

    IResourceController& _resourceController;
};

// The triggers are made with the storage, so the getters have something to return from the start,
// and each returns the same trigger every time. Disposing does not clear the handles: afterwards
// the getters still return the triggers, now disposed.
class GameplayTriggerStorage final : public Disposable, public IGameplayTriggerStorage {
public:
    Ref<Trigger> swapTrigger() override { return _swapTrigger; }
    Ref<Trigger> stateTrigger() override { return _stateTrigger; }
    Ref<Trigger> fieldIdleTrigger() override { return _fieldIdleTrigger; }
    Ref<Trigger> comboActivateTrigger() override { return _comboActivateTrigger; }

private:
    void DoManagedDispose() override;

    Ref<Trigger> _swapTrigger = Make<Trigger>();
    Ref<Trigger> _stateTrigger = Make<Trigger>();
    Ref<Trigger> _fieldIdleTrigger = Make<Trigger>();
    Ref<Trigger> _comboActivateTrigger = Make<Trigger>();
};

}  // namespace calverin

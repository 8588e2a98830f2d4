// What the systems of one attempt at a level are made from. Every system of the pipeline has the constructor
// `explicit XSystem(const LevelScope& level)`, and keeps the references that it needs; a feature that holds other
// systems is made from a `SystemSource` instead.
#pragma once

#include "base/delegate.h"
#include "core/injection/container.h"
#include "match3/model/entities_fwd.h"
#include "match3/model/level/play_level_params.h"

namespace calverin {

class EntityFactory;
class IApplyBooster;
class IGameParams;
class IGameplayFinisher;
class IGameplayHistoryController;
class IGameplayOptions;
class IRandomGenerator;
class IRewardOptions;

/// What the board tells its observers outside. One that nobody listens to is empty, and may still be called.
struct LevelTriggers {
    Action swapTrigger;
    Action stateTrigger;
    Action fieldIdleTrigger;
    Action comboActivateTrigger;
};

/// Which of the optional mechanics a level has; the systems of the others are never made.
struct LevelTraits {
    bool casket = false;
    bool conveyor = false;
    bool statuette = false;
    bool accumulativeBonus = false;

    static LevelTraits Of(const IGameParams& params);
};

/// Everything here outlives the pipeline.
struct LevelScope {
    Contexts& contexts;
    GameContext& game;
    StateContext& state;
    InputContext& input;
    ViewContext& view;
    AnimationContext& animation;

    EntityFactory& entityFactory;
    /// The order of the rules' draws decides the game, so views and animations have a generator of their own.
    IRandomGenerator& random;
    IRandomGenerator& viewRandom;

    const IGameplayOptions& gameplayOptions;
    const IRewardOptions& rewardOptions;
    IGameParams& params;
    PlayLevelParams playLevelParams;
    LevelTraits traits;

    LevelTriggers triggers;
    IGameplayHistoryController& history;
    IApplyBooster& applyBooster;
    IGameplayFinisher& finisher;

    IDependencyContrainer& container;

    /// One of the application's shared objects: options, controllers, factories.
    template <class T>
    T& Shared() const {
        return container.Shared<T>();
    }
};

}  // namespace calverin

// New crystals, at the start and as refills, are drawn for placeholders whose colour is still open.
#pragma once

#include <functional>

#include "match3/rules/base/feature.h"
#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"
#include "match3/rules/base/system_source.h"

namespace calverin {

/// Draws a crystal for each open placeholder; with `checkMatch` it asks for a trial match of it.
class GenerationSystem final : public GroupExecuteSystemBase<GameEntity> {
public:
    GenerationSystem(const LevelScope& level, bool checkMatch);
    void Initialize() override;
    void Cleanup() override;

private:
    void DoExecute(GameEntity& placeholder) override;

    StateContext& _state;
    EntityFactory& _entityFactory;
    IRandomGenerator& _random;
    bool _checkMatch;
    Ref<IProbabilitySet> _colorProbabilities;
    GameGroup _linked;
};

/// In the first pass, draws the level's random cells again and again until they hold no ready-made match.
class FieldGenerationFeature final : public MultiCycleFeature {
public:
    explicit FieldGenerationFeature(const SystemSource& systems);

    void Initialize() override;
    void Execute() override;

private:
    /// One cycle is kept back for filling the rest without a test.
    int GetMaxCyclesPerCall() const override;
    bool IsAnotherCycleRequired() override;
    void OnLoopLimitExceeded() override;

    StateContext& _state;
    GameGroup _open;
    Ref<ecs::System> _trialMatch;
    std::function<void()> _restart;
};

/// Keeps one new element waiting above each column whose entry cell is free.
class FillEntryLinesSystem final : public ObservingSystem {
public:
    explicit FillEntryLinesSystem(const LevelScope& level);

private:
    void DoExecute() override;

    GameContext& _game;
    EntityFactory& _entityFactory;
    GameGroup _waiting;
};

}  // namespace calverin

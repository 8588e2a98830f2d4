/*
 * Owns the random generators, the entity factory and the pipeline of one attempt. The constructor
 * gathers them with the caller's references into the `LevelScope` that the systems are built from;
 * `Start` then builds and initialises the pipeline, and `Update` runs it frame by frame. After
 * `Stop`, `Update` still tells the history of the frame but runs no system.
 */
#include "match3/level/running_board.h"

#include <limits>

#include "core/log.h"
#include "match3/model/contexts.h"
#include "match3/rules/base/booster_callbacks.h"
#include "match3/rules/base/gameplay_history_controller.h"
#include "match3/rules/entity_factory.h"
#include "match3/view/board_view_bindings.h"
#include "support/diagnostics/update_metadata.h"
#include "support/random/random_generator.h"

namespace calverin {
namespace {

constexpr int POOL_ENTITIES_GAME = 200;
constexpr int POOL_ENTITIES_STATE = 50;
constexpr int POOL_ENTITIES_VIEW = 100;
constexpr int POOL_ENTITIES_ANIMATION = 100;

/// The pace of a bonus phase that the player has skipped.
constexpr int kNonVisualPassesPerFrame = 10;

void FillEntityPools(Contexts& contexts) {
    contexts.game.Reserve(POOL_ENTITIES_GAME);
    contexts.state.Reserve(POOL_ENTITIES_STATE);
    contexts.view.Reserve(POOL_ENTITIES_VIEW);
    contexts.animation.Reserve(POOL_ENTITIES_ANIMATION);
}

// Catches only what derives from `std::exception`; anything else passes to the caller. As each
// phase is guarded separately, Cleanup still runs after a failed Execute.
void RunPhase(ecs::System& systems, void (ecs::System::*phase)(), std::string_view failure) {
    try {
        (systems.*phase)();
    } catch (const std::exception& exception) {
        ULog::Error(Concat(failure, exception));
    }
}

}  // namespace

// `_level` refers to what the three members before it own, so they must stay declared ahead of it.
// With a generator of their own, the views can draw freely without shifting the sequence of the
// rules.
RunningBoard::RunningBoard(const BoardSetup& setup)
    : _random(setup.random),
      _viewRandom(Make<RandomGenerator>(_random->Next(0, std::numeric_limits<int>::max()))),
      _entityFactory(Make<EntityFactory>(setup.contexts.game)),
      _level{.contexts = setup.contexts,
             .game = setup.contexts.game,
             .state = setup.contexts.state,
             .input = setup.contexts.input,
             .view = setup.contexts.view,
             .animation = setup.contexts.animation,
             .entityFactory = *_entityFactory,
             .random = *_random,
             .viewRandom = *_viewRandom,
             .gameplayOptions = setup.gameplayOptions,
             .rewardOptions = setup.rewardOptions,
             .params = setup.params,
             .playLevelParams = setup.playLevelParams,
             .traits = LevelTraits::Of(setup.params),
             .triggers = setup.triggers,
             .history = setup.history,
             .applyBooster = setup.applyBooster,
             .finisher = setup.finisher,
             .container = setup.container} {
    LogUtil::Trace(LogSection::Gameplay, "Rand seed: ", _random->seed());
    setup.history.GameStarted(setup.params, _random->seed());
}

Ref<IActivateBooster> RunningBoard::activateBooster() const {
    if (_systems) {
        // The first match wins, and groups nested in the pipeline are not opened.
        for (const Ref<ecs::System>& system : _systems->members()) {
            if (IsA<IActivateBooster>(system)) {
                return As<IActivateBooster>(system);
            }
        }
    }
    return nullptr;
}

void RunningBoard::Start(const PipelineVariant& variant) {
    FillEntityPools(_level.contexts);
    if (!variant.sceneSubstitute) {
        SetupBoardFactories(_level);
    }
    _systems = CreateSystems(_level, variant);

    // Created once the systems are listening and before `Initialize`, so they can notice this
    // entity and find it when the board is built.
    GameEntity& gameData = _level.game.CreateEntity();
    gameData.setGameData(true);
    gameData.AddTurnCounter(0);
    SUpdateMetadata::UpdateMetadata(DiagnosticCustomMetadata::ActiveGameTurns);

    _systems->Initialize();
}

void RunningBoard::Update() {
    _level.history.GameUpdate();
    // Both contexts must be non-visual for a frame to take 10 passes; otherwise it takes 1. The
    // count is settled before the first pass, so a change during the frame counts from the next.
    const int passes = _level.view.isNonVisual() && _level.animation.isNonVisual() ? kNonVisualPassesPerFrame : 1;
    // Keeps the pipeline alive if a system calls `Stop` in the middle of a pass; the loop then
    // sees `_systems` empty and starts no further pass.
    const Ref<ecs::Systems> systems = _systems;
    for (int pass = 0; pass < passes && _systems; ++pass) {
        RunPhase(*systems, &ecs::System::Execute, "Exception while execute systems: ");
        RunPhase(*systems, &ecs::System::Cleanup, "Exception while сleanup systems: ");
    }
}

void RunningBoard::Stop() {
    // Emptying the member first makes a repeated or nested `Stop` do nothing.
    if (const Ref<ecs::Systems> systems = std::exchange(_systems, nullptr)) {
        systems->TearDown();
        systems->Deactivate();
    }
}

}  // namespace calverin

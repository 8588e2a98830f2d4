/*
 * Turns placeholders, entities flagged `RandomElement`, into coloured crystals. `GenerationSystem`
 * draws a crystal and ties the two together with `Generated`; that link is the shared state, since
 * a placeholder that has it no longer counts as open and one that loses it is drawn again.
 * `FieldGenerationFeature` repeats draw, trial match, sorting and removal until no placeholder is
 * open or the cycles run out. `FillEntryLinesSystem` feeds the same process later on by creating
 * placeholders that wait above the columns.
 */
#include "match3/rules/gravity/generation.h"

#include "base/format.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/model/queries/state_queries.h"
#include "match3/rules/entity_factory.h"
#include "match3/rules/gravity/fall_paths.h"
#include "match3/rules/match/matching.h"
#include "support/random/probability_set.h"
#include "support/random/random_color.h"
#include "support/random/random_generator.h"

namespace calverin {
namespace {

// Both the draw and the cycle test of `FieldGenerationFeature` use this matcher, so the loop ends
// exactly when there is nothing left to draw for.
ecs::Matcher<GameEntity> OpenPlaceholders() {
    return AllOf(GameMatcher::RandomElement).NoneOf(GameMatcher::Generated, GameMatcher::Destroyed);
}

/// Keeps a crystal just drawn, or throws it away and reopens its placeholder if it made a match.
class DestroyGeneratedMatchedSystem final : public GroupExecuteSystemBase<GameEntity> {
public:
    explicit DestroyGeneratedMatchedSystem(const LevelScope& level)
        : GroupExecuteSystemBase(level.game, AllOf(GameMatcher::Generated, GameMatcher::Position)
                                                 .NoneOf(GameMatcher::RandomElement, GameMatcher::Destroyed)),
          _game(level.game) {}

private:
    void DoExecute(GameEntity& crystal) override {
        // Looked up first, because `RemoveGenerated` below takes away the id that leads to the
        // placeholder.
        GameEntity* placeholder = _game.GetEntityWithId(crystal.generated().entityId);
        if (crystal.hasMatched()) {
            crystal.setDestroyed(true);
            crystal.setGeneratedDestroyed(true);
        } else {
            // Without the link the crystal leaves this system's group and is not judged again in
            // the next cycle. The placeholder keeps its own link to the crystal.
            crystal.RemoveGenerated();
        }

        if (!placeholder) {
            LogWarn(Concat("Random element for ", crystal.position().value, " hasn't been found!"), "Execute");
        } else if (crystal.hasMatched()) {
            // Reverses what `GenerationSystem::DoExecute` did to the placeholder, so that it
            // matches `OpenPlaceholders` again in the next cycle.
            placeholder->RemoveGenerated();
            placeholder->setFieldElement(true);
        } else {
            // The link stays on: `RandomElement`, `Generated` and `Destroyed` together are how
            // `RedrawHemmedCellsSystem` finds the placeholders of kept crystals.
            placeholder->setDestroyed(true);
        }
    }

    GameContext& _game;
};

/// Draws again, once the cycles have run long, the crystals that an earlier cycle kept and that a new one has matched.
/// Kept crystals can hem a cell in so that each colour would complete a line, and such a cell would else be drawn in
/// vain until the cycles ran out.
class RedrawHemmedCellsSystem final : public ecs::System {
public:
    explicit RedrawHemmedCellsSystem(const LevelScope& level)
        : _game(level.game),
          _keptPlaceholders(
              level.game.GetGroup(AllOf(GameMatcher::RandomElement, GameMatcher::Generated, GameMatcher::Destroyed))) {}

    void Restart() { _cycles = 0; }

    void Execute() override {
        constexpr int kPatientCycles = 100;
        // Calls 1 to 100 after a restart only count; call 101 is the first that looks at the kept
        // crystals.
        if (++_cycles <= kPatientCycles) {
            return;
        }
        for (GameEntity& placeholder : _keptPlaceholders) {
            GameEntity* crystal = _game.GetEntityWithId(placeholder.generated().entityId);
            // A matched crystal drawn in this same cycle has already been destroyed by
            // `DestroyGeneratedMatchedSystem`, which runs earlier, so one that is still alive here
            // was kept by an earlier cycle.
            if (crystal && crystal->hasMatched() && !crystal->isDestroyed()) {
                crystal->setDestroyed(true);
                crystal->setGeneratedDestroyed(true);
                placeholder.RemoveGenerated();
                // Clearing `Destroyed` matters as much as dropping the link, since
                // `OpenPlaceholders` shuts out both.
                placeholder.setDestroyed(false);
                placeholder.setFieldElement(true);
            }
        }
    }

private:
    GameContext& _game;
    GameGroup _keptPlaceholders;
    int _cycles = 0;
};

}  // namespace

GenerationSystem::GenerationSystem(const LevelScope& level, bool checkMatch)
    : GroupExecuteSystemBase(level.game, OpenPlaceholders()),
      _state(level.state),
      _entityFactory(level.entityFactory),
      _random(level.random),
      _checkMatch(checkMatch),
      _linked(level.game.GetGroup(GameMatcher::Generated)) {}

// Has to run before the first draw, which passes this set on to `GetRandomColor`.
void GenerationSystem::Initialize() {
    _colorProbabilities = GetCurrentColorProbabilitySet(_state);
}

// Ends the links that are left on either side. A placeholder that still has one has been given its
// crystal and is destroyed; a crystal only loses the link and lives on.
void GenerationSystem::Cleanup() {
    for (GameEntity& entity : _linked) {
        if (entity.isRandomElement()) {
            entity.setDestroyed(true);
        }
        entity.RemoveGenerated();
    }
}

void GenerationSystem::DoExecute(GameEntity& placeholder) {
    GameEntity& crystal = _entityFactory.CreateCrystal(GetRandomColor(_random, _colorProbabilities.get()));
    // From here on the placeholder is no longer open, so it gets no second crystal while the link
    // lasts.
    AddGenerated(placeholder, crystal);
    placeholder.setFieldElement(false);
    if (placeholder.hasPosition()) {
        crystal.AddPosition(placeholder.position());
        // The match is demanded only after the crystal has its position. The placeholder stays
        // alive meanwhile, as it is needed again if the crystal is rejected.
        if (_checkMatch) {
            MatchDemand(crystal, true);
        }
        crystal.setUpdateViewPosition(true);
    } else if (placeholder.hasEntryLine()) {
        // Above the column there is no trial match that could reject the crystal, so the
        // placeholder goes at once and the crystal takes over its place in the queue.
        placeholder.setDestroyed(true);
        crystal.AddEntryLine(placeholder.entryLine());
    } else {
        LogWarn("Unexpected random element (no position, no entryLine)", "Execute");
    }
}

FieldGenerationFeature::FieldGenerationFeature(const SystemSource& systems)
    : _state(systems.level().state),
      _open(systems.level().game.GetGroup(OpenPlaceholders())),
      _trialMatch(systems.Create<MatchByColorSystem>(true)) {
    const auto redraw = Make<RedrawHemmedCellsSystem>(systems.level());
    // The lambda holds a bare pointer; the member list filled by `Add` below keeps the system
    // alive as long as the feature.
    _restart = [redraw = redraw.get()] { redraw->Restart(); };
    // The order is part of the logic: crystals must exist before the trial match, be matched
    // before they are sorted into kept and rejected, and be sorted before the late redraw looks
    // for older ones. `MatchedRemoveSystem` comes last because both sorting steps read `Matched`.
    Add(systems.Create<GenerationSystem>(true));
    Add(_trialMatch);
    Add(systems.Create<DestroyGeneratedMatchedSystem>());
    Add(redraw);
    Add(systems.Create<MatchedRemoveSystem>());
}

void FieldGenerationFeature::Initialize() {
    MultiCycleFeature::Initialize();
    _state.setFieldGenerationIntent(true);
}

void FieldGenerationFeature::Execute() {
    if (!_state.isFieldGenerationIntent()) {
        return;
    }
    // The intent is spent before the work starts, so later passes return early until it is raised
    // again.
    _state.setFieldGenerationIntent(false);
    if (IsAnotherCycleRequired()) {
        _restart();
        MultiCycleFeature::Execute();
    }
}

int FieldGenerationFeature::GetMaxCyclesPerCall() const {
    return MAX_CYCLES_PER_CALL - 1;
}

bool FieldGenerationFeature::IsAnotherCycleRequired() {
    return !_open.empty();
}

// Runs one last cycle without the trial match for the cells still open. What is drawn now is not
// tested for a line, so the board is filled even if that leaves a ready-made match.
void FieldGenerationFeature::OnLoopLimitExceeded() {
    if (!IsAnotherCycleRequired()) {
        return;
    }
    for (const Ref<ecs::System>& member : members()) {
        if (member != _trialMatch) {
            member->Execute();
        }
    }
    MultiCycleFeature::OnLoopLimitExceeded();
}

FillEntryLinesSystem::FillEntryLinesSystem(const LevelScope& level)
    : ObservingSystem(level.game, {Added(GameMatcher::FieldElement), Removed(GameMatcher::Position),
                                   Removed(GameMatcher::FallLocked)}),
      _game(level.game),
      _entityFactory(level.entityFactory),
      _waiting(_game.GetGroup(GameMatcher::EntryLine)) {}

void FillEntryLinesSystem::DoExecute() {
    if (!_game.hasField() || _game.isFallLocked()) {
        return;
    }
    for (int x = 0; x < _game.field().width; ++x) {
        const auto waitsHere = [x](const GameEntity& element) { return element.entryLine().x == x; };
        // Placeholders and the crystals drawn for them both carry `EntryLine`, so either one
        // counts as waiting and a column gets no second element until the first has entered.
        if (FindFreeEntryCell(_game, x) && !_waiting.entities().Any(waitsHere)) {
            _entityFactory.CreateRandomElement().AddEntryLine(x);
        }
    }
}

}  // namespace calverin

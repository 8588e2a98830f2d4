/*
 * Deals the movable elements out again among the cells they already occupy, until the board offers
 * a move or holds a match. Each cycle clears old matches, rearranges, searches for a move and, if
 * there is none, runs a trial match. The cycles run within one Execute call, after which the
 * shuffle is marked as processed. Cleanup ends it when no animation lock is left, and only then
 * asks for the real matches.
 */
#include "match3/rules/swap/shuffle.h"

#include <vector>

#include "match3/model/queries/board_queries.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/rules/match/match_groups.h"
#include "match3/rules/match/matching.h"
#include "match3/rules/swap/move_search.h"
#include "support/random/random_generator.h"

namespace calverin {
namespace {

class ShuffleSystem final : public SystemBase {
public:
    explicit ShuffleSystem(const LevelScope& level)
        : _game(level.game),
          _random(level.random),
          _movable(
              _game.GetGroup(AllOf(GameMatcher::Position, GameMatcher::Swappable)
                                 .NoneOf(GameMatcher::ShuffleIgnore, GameMatcher::Collected, GameMatcher::Destroyed))) {
    }

    void Execute() override {
        std::vector<GameEntity*> candidates = _movable.entities().ToVector();
        std::erase_if(candidates, [this](const GameEntity* element) {
            return !IsSwappableElement(_game, element) || IsInputLocked(element);
        });
        // The cells are taken before anything moves. There are as many as candidates, and each
        // draw removes one candidate, so the result is a permutation: three elements fill the same
        // three cells, though one may draw its own.
        const std::vector<Position> cells = CellsOf(candidates);
        for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
            Move(*_random.RemoveRandom(candidates), *cell);
        }
    }

private:
    static void Move(GameEntity& element, Position cell) {
        // Only the first cycle records the starting cell. An element that goes from (1, 1) to (4,
        // 2) and then to (0, 5) keeps (1, 1), the cell it had before the shuffle.
        if (!element.hasShuffleAnimationIntent()) {
            element.AddShuffleAnimationIntent(element.position().value);
        }
        element.ReplacePosition(cell);
        element.setPotentialMatchDemand(true);
    }

    GameContext& _game;
    IRandomGenerator& _random;
    GameGroup _movable;
};

/// An arrangement without a move will still do if it holds a match.
class ShuffleMatchDemandSystem final : public GroupExecuteSystemBase<GameEntity> {
public:
    explicit ShuffleMatchDemandSystem(const LevelScope& level)
        : GroupExecuteSystemBase(level.game, GameMatcher::PotentialMatchDemand), _state(level.state) {}

private:
    void DoExecute(GameEntity& element) override {
        // Cleared even when a move was found, so that no demand is carried over into a later
        // cycle.
        element.setPotentialMatchDemand(false);
        if (!_state.hasAvailablePlayerAction()) {
            MatchDemand(element, true);
        }
    }

    StateContext& _state;
};

}  // namespace

ShuffleFeature::ShuffleFeature(const SystemSource& systems)
    : _state(systems.level().state),
      _matched(systems.level().game.GetGroup(GameMatcher::Matched)),
      _animating(systems.level().game.GetGroup(GameMatcher::AnimationLocked)),
      _swappable(systems.level().game.GetGroup(GameMatcher::Swappable)) {
    Add(systems.Create<MatchedRemoveSystem>());
    Add(systems.Create<ShuffleSystem>());
    Add(systems.Create<FindAvailablePlayerActionsFeature>());
    Add(systems.Create<ShuffleMatchDemandSystem>());
    Add(systems.Create<MatchByColorSystem>(true));
}

void ShuffleFeature::Execute() {
    if (IsShufflePending(_state)) {
        MultiCycleFeature::Execute();
        // Set only after the cycles, because the search inside them relies on the shuffle still
        // being pending.
        _state.shuffleEntity()->setIntentProcessed(true);
    }
}

void ShuffleFeature::Cleanup() {
    MultiCycleFeature::Cleanup();
    if (_state.isShuffle() && !IsShufflePending(_state) && _animating.empty()) {
        _state.shuffleEntity()->setDestroyed(true);
        for (GameEntity& element : _swappable) {
            MatchDemand(element);
        }
    }
}

int ShuffleFeature::GetMaxCyclesPerCall() const {
    return CYCLE_LIMIT;
}

bool ShuffleFeature::IsAnotherCycleRequired() {
    // Reads what the cycle's last systems left behind: the action from the search and the matches
    // from the trial match.
    return !_state.hasAvailablePlayerAction() && _matched.empty();
}

void ShuffleFeature::OnLoopLimitExceeded() {
    StateEntity& intent = _state.CreateEntity();
    intent.setFailedGameStateIntent(true);
    intent.AddFinishGameReason(FinishGameReason::Fail);
}

}  // namespace calverin

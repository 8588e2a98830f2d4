/*
 * Finds a move for the player by feeding trial swaps through the same systems that judge real
 * ones, and undoing each before the next. A real change of position raises an intent, and the
 * feature acts on it when the field is idle. The first swap that succeeds under the current filter
 * is stored as AvailablePlayerAction and ends the search. If there is none, a tappable combo is
 * offered, and failing that a shuffle is requested. PositionChangesTemporary is set throughout, so
 * that the trials do not ask for another search.
 */
#include "match3/rules/swap/move_search.h"

#include <array>
#include <vector>

#include "match3/model/queries/entity_queries.h"
#include "match3/model/queries/state_queries.h"
#include "match3/rules/input/touch_rules.h"
#include "match3/rules/match/matching.h"
#include "match3/rules/swap/swap.h"
#include "support/random/random_generator.h"

namespace calverin {
namespace {

/// Undoes a trial swap, and records it if it was a move.
class PotentialSwapSystem final : public SystemBase {
public:
    explicit PotentialSwapSystem(const LevelScope& level)
        : _game(level.game),
          _state(level.state),
          _swapped(_game.GetGroup(GameMatcher::SwapIntent)),
          _matched(_game.GetGroup(GameMatcher::Matched)) {}

    void Execute() override {
        for (GameEntity& source : _swapped) {
            // Undo removes the intent from both elements of a pair while this loop runs, so the
            // intent is checked again before it is read.
            if (source.hasSwapIntent() && source.swapIntent().isSource) {
                Undo(source, *Require(_game.GetEntityWithId(source.swapIntent().linkedId), "partner"));
            }
        }
    }

private:
    void Undo(GameEntity& source, GameEntity& partner) {
        // A refused swap has already been put back by SwapVerifySystem. Exchanging it here as well
        // would leave the two elements in each other's cells.
        if (source.isSwapSucceed()) {
            ExchangePositions(source, partner);
            if (!_state.hasAvailablePlayerAction()) {
                // The element that matched becomes the primary one, since its match id selects the
                // other elements of the move. If neither matched, as when a combo is set off, the
                // target is primary and the list stays empty.
                source.hasMatched() ? RegisterMove(source, partner) : RegisterMove(partner, source);
            }
        }
        for (GameEntity* element : {&source, &partner}) {
            element->setSwapSucceed(false);
            element->setSwapComboMarker(false);
            element->setSwapCanceled(false);
            element->RemoveSwapIntent();
        }
    }

    void RegisterMove(GameEntity& primary, GameEntity& secondary) {
        std::vector<int> matchedElementIds;
        for (GameEntity& element : _matched) {
            const bool isSwapped = &element == &primary || &element == &secondary;
            if (!isSwapped && primary.hasMatched() && element.matched().matchId == primary.matched().matchId) {
                matchedElementIds.push_back(GetId(element));
            }
        }
        _state.SetAvailablePlayerAction({GetId(primary), GetId(secondary), std::move(matchedElementIds)});
    }

    GameContext& _game;
    StateContext& _state;
    GameGroup _swapped;
    GameGroup _matched;
};

/// Destroys a trial's input before its refusal can be heard.
class SwapInputClearSystem final : public GroupExecuteSystemBase<InputEntity> {
public:
    explicit SwapInputClearSystem(const LevelScope& level)
        : GroupExecuteSystemBase(level.input, AllOf(InputMatcher::SwapInput, InputMatcher::Destroyed)) {}

private:
    void DoExecute(InputEntity& input) override { input.Destroy(); }
};

}  // namespace

bool IsShufflePending(const StateContext& state) {
    // The order matters: the shuffle entity is dereferenced only once isShuffle() has shown that
    // there is one.
    return state.isShuffle() && !state.shuffleEntity()->isIntentProcessed();
}

FindAvailablePlayerActionsIntentSystem::FindAvailablePlayerActionsIntentSystem(const LevelScope& level)
    : _state(level.state), _placed(level.game.GetGroup(GameMatcher::Position)) {}

void FindAvailablePlayerActionsIntentSystem::Initialize() {
    _subscriptions.Add(_placed, Bind<&FindAvailablePlayerActionsIntentSystem::OnBoardChanged>(this),
                       Bind<&FindAvailablePlayerActionsIntentSystem::OnBoardChanged>(this));
}

void FindAvailablePlayerActionsIntentSystem::Execute() {
    // Clearing the flag as it is read folds any number of position changes since the last pass
    // into one request.
    if (std::exchange(_isSearchDue, false)) {
        _state.setFindAvailablePlayerActionsIntent(true);
    }
}

void FindAvailablePlayerActionsIntentSystem::OnBoardChanged() {
    // The flag is only ever raised here, so a temporary change cannot wipe out a real one noted
    // earlier in the same pass.
    _isSearchDue |= !_state.isPositionChangesTemporary();
}

FindAvailablePlayerActionsFeature::FindAvailablePlayerActionsFeature(const SystemSource& systems)
    : _game(systems.level().game),
      _state(systems.level().state),
      _input(systems.level().input),
      _random(systems.level().random),
      _tappableCombos(_game.GetGroup(AllOf(GameMatcher::ComboTouchActivatable, GameMatcher::Position)
                                         .NoneOf(GameMatcher::Collected, GameMatcher::Destroyed))) {
    Add(systems.Create<SwapInputVerifySystem>());
    Add(systems.Create<SwapSystem>());
    Add(systems.Create<MatchByColorSystem>(true));
    Add(systems.Create<SwapVerifySystem>());
    // Has to stand after the verdict, which it reads, and before MatchedRemoveSystem, because it
    // collects the move's elements by their match ids.
    Add(systems.Create<PotentialSwapSystem>());
    Add(systems.Create<MatchedRemoveSystem>());
    Add(systems.Create<SwapInputClearSystem>());
}

void FindAvailablePlayerActionsFeature::Execute() {
    if (!IsSearchDue()) {
        return;
    }
    // Each trial that succeeds sets TurnComplete through SwapVerifySystem. The value is saved here
    // and put back at the end, so that a search does not pass for a turn of the player.
    const bool wasTurnComplete = _game.isTurnComplete();
    _state.setPositionChangesTemporary(true);
    // An old action has to go first: while one exists, Undo records nothing and TrySwapPairwise
    // would report success after its first trial.
    if (_state.hasAvailablePlayerAction()) {
        _state.RemoveAvailablePlayerAction();
    }

    SearchSwaps();
    if (!_state.hasAvailablePlayerAction()) {
        OfferTapOrShuffle();
    }

    _state.setFindAvailablePlayerActionsIntent(false);
    _state.setPositionChangesTemporary(false);
    SetTurnComplete(_game, wasTurnComplete);
}

bool FindAvailablePlayerActionsFeature::IsSearchDue() const {
    if (!_game.hasField() || _state.hasTutorial()) {
        return false;
    }
    // A pending shuffle searches at once, without an intent or an idle field, because it needs the
    // answer for each arrangement. In other cases the intent stays set until the field is idle and
    // the game is being played.
    return IsShufflePending(_state) ||
           (_state.isFindAvailablePlayerActionsIntent() && _game.isFieldIdle() && IsPlayingState(_state));
}

void FindAvailablePlayerActionsFeature::SearchSwaps() {
    Position start;
    start.x = _random.Next(_game.field().width);
    start.y = _random.Next(_game.field().height);
    const bool columnsFirst = _random.NextFlag();
    // Plain swaps are tried over the whole board before swaps of two combos, and those before
    // swaps with at least one combo. The random start and orientation vary which of several moves
    // is found.
    for (const PlayerActionFilter filter : _filterPriority) {
        _state.ReplacePlayerActionFilter(filter);
        if (TrySwapPairwise(start, columnsFirst) || TrySwapPairwise(start, !columnsFirst)) {
            break;
        }
    }
    // Without this the last filter would go on to refuse the player's own swaps.
    _state.RemovePlayerActionFilter();
}

bool FindAvailablePlayerActionsFeature::TrySwapPairwise(Position start, bool byColumns) {
    const auto [width, height] = _game.field();
    const int lines = byColumns ? width : height;
    const int pairs = (byColumns ? height : width) - 1;
    for (int line = 0; line < lines; ++line) {
        for (int pair = 0; pair < pairs; ++pair) {
            // Each line has one pair fewer than it has cells. By columns on a board 9 wide and 8
            // high, with start (7, 6), there are 9 lines of 7 pairs: the first source is (7, 6),
            // the next wraps to (7, 0), and the third line begins at x = (2 + 7) % 9 = 0.
            const Position source = byColumns ? Position{(line + start.x) % lines, (pair + start.y) % pairs}
                                              : Position{(pair + start.x) % pairs, (line + start.y) % lines};
            _input.CreateEntity().AddSwapInput(source, source + (byColumns ? Position::down() : Position::right()));
            // The qualified call runs the child systems on this one input; a plain Execute() would
            // start the whole search again.
            Feature::Execute();
            if (_state.hasAvailablePlayerAction()) {
                return true;
            }
        }
    }
    return false;
}

void FindAvailablePlayerActionsFeature::OfferTapOrShuffle() {
    if (_tappableCombos.empty()) {
        _state.setShuffle(true);
    } else {
        // A tap has no partner and no matched elements, hence -1 and the empty optional.
        _state.SetAvailablePlayerAction({GetId(_tappableCombos.entities()[0]), -1, std::nullopt});
    }
}

}  // namespace calverin

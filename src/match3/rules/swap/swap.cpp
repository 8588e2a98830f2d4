/*
 * Carries a swap from its intent to its verdict and then to the real match. SwapSystem exchanges
 * the pair and demands a trial match, and SwapVerifySystem reads the result and marks both
 * elements as succeeded or canceled. The SwapIntent stays on them until DemandMatchAfterSwapSystem
 * finds it unlocked, removes it and asks for the real match. The move search uses the same systems
 * for its trials, narrowed by a PlayerActionFilter.
 */
#include "match3/rules/swap/swap.h"

#include "base/format.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/rules/match/matching.h"

namespace calverin {
namespace {

ecs::Matcher<GameEntity> UnlockedSwaps() {
    return AllOf(GameMatcher::SwapIntent, GameMatcher::Position)
        .NoneOf(GameMatcher::SwapIntentLocked, GameMatcher::Destroyed);
}

}  // namespace

void ExchangePositions(GameEntity& first, GameEntity& second) {
    // The first cell is saved because the next line overwrites it. A second call with the same
    // pair restores both positions, which is how swaps are undone.
    const Position firstCell = first.position().value;
    first.ReplacePosition(second.position().value);
    second.ReplacePosition(firstCell);
}

bool IsSetOffBySwap(const GameEntity& element, const GameEntity& partner) {
    // The answer depends on the direction: an element that needs a coloured partner is set off by
    // one, while that partner may not be set off in return. Callers that care about the pair have
    // to ask both ways.
    return element.isComboSwapActivatable() || (element.isComboSwapWithColorActivatable() && partner.hasColor());
}

void SetTurnComplete(GameContext& game, bool value) {
    if (GameEntity* gameData = game.gameDataEntity()) {
        gameData->setTurnComplete(value);
    }
}

SwapPairSystem::SwapPairSystem(GameContext& game, std::string_view missingTargetWarning)
    : GroupExecuteSystemBase(game, UnlockedSwaps()), _game(game), _missingTargetWarning(missingTargetWarning) {}

void SwapPairSystem::DoExecute(GameEntity& element) {
    const auto [linkedId, isSource] = element.swapIntent();
    // Both elements of a pair carry an intent. Acting on the source alone keeps the pair from
    // being exchanged twice, which would cancel the swap.
    if (!isSource) {
        return;
    }
    if (GameEntity* target = _game.GetEntityWithId(linkedId); target && target->hasPosition()) {
        ExecutePair(element, *target);
    } else {
        LogWarn(Concat(_missingTargetWarning, linkedId), "Execute");
    }
}

SwapSystem::SwapSystem(const LevelScope& level)
    : SwapPairSystem(level.game, "Swap target element not found or have no position: ") {}

void SwapSystem::ExecutePair(GameEntity& source, GameEntity& target) {
    // The exchange comes first, so that the trial match is demanded for the elements in their new
    // cells.
    ExchangePositions(source, target);
    MatchDemand(source, true);
    MatchDemand(target, true);
}

SwapVerifySystem::SwapVerifySystem(const LevelScope& level)
    : SwapPairSystem(level.game, "Swap target not found or has no position: "), _state(level.state) {}

void SwapVerifySystem::ExecutePair(GameEntity& source, GameEntity& target) {
    const bool hasEffect = HasEffect(source, target) || HasEffect(target, source) || IsSameElementTo(source, target);
    // The filter can refuse a swap that would otherwise count, which lets the search look for one
    // kind of move at a time. A refused swap returns before TurnComplete is set, so it does not
    // use up a turn.
    if (!hasEffect || !PassesFilter(source, target)) {
        source.setSwapCanceled(true);
        target.setSwapCanceled(true);
        ExchangePositions(source, target);
        return;
    }
    SetTurnComplete(_game, true);
    source.setSwapComboMarker(true);
    target.setSwapComboMarker(true);
    source.setSwapSucceed(true);
    target.setSwapSucceed(true);
}

bool SwapVerifySystem::HasEffect(const GameEntity& element, const GameEntity& partner) {
    return element.hasMatched() || IsSetOffBySwap(element, partner);
}

bool SwapVerifySystem::PassesFilter(const GameEntity& source, const GameEntity& target) const {
    // The sum is 0, 1 or 2. Two combos pass both SuperComboActivate and ComboSwapActivate, while
    // one combo passes only the latter. With no filter set, the default case lets everything
    // through.
    const int combos = IsComboElement(source) + IsComboElement(target);
    switch (_state.hasPlayerActionFilter() ? _state.playerActionFilter().filter : PlayerActionFilter::None) {
        case PlayerActionFilter::ElementSwap:
            return combos == 0;
        case PlayerActionFilter::SuperComboActivate:
            return combos == 2;
        case PlayerActionFilter::ComboSwapActivate:
            return combos > 0;
        default:
            return true;
    }
}

SwapFeature::SwapFeature(const SystemSource& systems) {
    Add(systems.Create<SwapSystem>());
    Add(systems.Create<MatchByColorSystem>(true));
    Add(systems.Create<SwapVerifySystem>());
    // Comes last because the verdict reads the Matched components of the trial match.
    Add(systems.Create<MatchedRemoveSystem>());
}

DemandMatchAfterSwapSystem::DemandMatchAfterSwapSystem(const LevelScope& level)
    : GroupExecuteSystemBase(level.game, UnlockedSwaps().AnyOf(GameMatcher::SwapSucceed, GameMatcher::SwapCanceled)) {}

void DemandMatchAfterSwapSystem::DoExecute(GameEntity& element) {
    element.RemoveSwapIntent();
    // The outcome is read before the flags are cleared below. A canceled swap asks for no match,
    // and clearing both flags keeps this verdict from being taken for that of the next swap.
    if (element.isSwapSucceed()) {
        MatchDemand(element);
    }
    element.setSwapSucceed(false);
    element.setSwapCanceled(false);
}

SwapNotifySystem::SwapNotifySystem(const LevelScope& level)
    : _swapped(level.game.GetGroup(AllOf(GameMatcher::SwapIntent, GameMatcher::SwapSucceed, GameMatcher::Position))),
      _trigger(level.triggers.swapTrigger) {}

void SwapNotifySystem::Initialize() {
    _subscriptions.Add(_swapped, Bind<&SwapNotifySystem::OnSwapped>(this));
}

void SwapNotifySystem::OnSwapped(GameEntity& element, const ecs::Component&) {
    // Both elements of a pair enter the group, so the source test makes the trigger fire once for
    // each swap.
    if (element.swapIntent().isSource) {
        _trigger();
    }
}

}  // namespace calverin

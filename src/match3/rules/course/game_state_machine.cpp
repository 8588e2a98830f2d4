/*
 * Runs the level's states from one transition table. Intents on state entities are gathered by the
 * switch system, which picks one, checks it against the table, moves its data to the entity that
 * holds the state and destroys the whole batch. The systems further down produce intents of their
 * own or react to the state that was entered, so a change usually travels from intent to switch to
 * reaction and on to the next intent.
 */
#include "match3/rules/course/game_state_machine.h"

#include <algorithm>
#include <array>

#include "match3/model/queries/marker_queries.h"
#include "match3/model/queries/state_queries.h"
#include "support/diagnostics/update_metadata.h"

namespace calverin {
namespace {

struct StateTransition {
    StateMatcher intent;
    StateMatcher lock;
    GameState to;
    /// Padded with `None`, which is never the current state.
    std::array<GameState, 4> from;
};

// Each row names the intent, the lock that holds it back, the target and the states it may be left
// from. A new state needs a row here, since the matcher, the intent lookup and the permission
// check are all built from this table.
constexpr auto kTransitions = [] {
    using enum GameState;
    using M = StateMatcher;
    // clang-format off
    return std::to_array<StateTransition>({
        {M::StartedGameStateIntent,           M::StartedGameStateLocked,           Started,           {Starting}},
        {M::ReadyGameStateIntent,             M::ReadyGameStateLocked,             Ready,             {Started}},
        {M::PassiveBoostersGameStateIntent,   M::PassiveBoostersGameStateLocked,   PassiveBoosters,   {Ready}},
        {M::PlayingGameStateIntent,           M::PlayingGameStateLocked,           Playing,
            {Ready, PassiveBoosters, BoosterActivating, OutOfMoves}},
        {M::BoosterActivatingGameStateIntent, M::BoosterActivatingGameStateLocked, BoosterActivating, {Playing}},
        {M::OutOfMovesGameStateIntent,        M::OutOfMovesGameStateLocked,        OutOfMoves,        {Playing}},
        {M::GoalsCompletedGameStateIntent,    M::GoalsCompletedGameStateLocked,    GoalsCompleted,
            {Playing, BoosterActivating, OutOfMoves}},
        {M::BonusActivationGameStateIntent,   M::BonusActivationGameStateLocked,   BonusActivation,   {GoalsCompleted}},
        {M::FinishedGameStateIntent,          M::FinishedGameStateLocked,          Finished,          {BonusActivation}},
        {M::FailedGameStateIntent,            M::FailedGameStateLocked,            Failed,            {Playing, OutOfMoves}},
        {M::LeaveGameStateIntent,             M::LeaveGameStateIntentLocked,       Leave,             {Failed, Finished}},
    });
    // clang-format on
}();

// A lock holds back only the intent in its own row, so an entity with two intents passes as soon
// as one of them is free.
bool HasUnlockedIntent(const StateEntity& entity) {
    return std::any_of(kTransitions.begin(), kTransitions.end(), [&entity](const StateTransition& transition) {
        return entity.Has(transition.intent) && !entity.Has(transition.lock);
    });
}

/// Lists the locks too, so that an intent is tested again when it loses one.
ecs::Matcher<StateEntity> UnlockedIntents() {
    ecs::Matcher<StateEntity> matcher(ecs::MatcherCore{});
    for (const StateTransition& transition : kTransitions) {
        matcher = matcher.AnyOf(transition.intent, transition.lock);
    }
    return matcher.Where(HasUnlockedIntent);
}

// A booster intent has to bring its booster along, and that booster must be of an active type;
// otherwise the request counts as invalid.
bool IsBoosterActivatingIntentValid(const StateEntity& intent) {
    return intent.hasActiveBooster() && IsActive(intent.activeBooster().type);
}

/// `None` for an entity that asks for nothing valid.
GameState RequestedState(const StateEntity& intent) {
    // Rows are tried in table order, so an entity with several intents yields the earliest row. A
    // booster intent that fails its check falls through to the later rows.
    for (const StateTransition& transition : kTransitions) {
        if (intent.Has(transition.intent) &&
            (transition.to != GameState::BoosterActivating || IsBoosterActivatingIntentValid(intent))) {
            return transition.to;
        }
    }
    return GameState::None;
}

// For example, OutOfMoves to Playing is allowed because the Playing row lists OutOfMoves, while
// Failed to Playing is refused.
bool IsTransitionAllowed(GameState from, GameState to) {
    return std::any_of(kTransitions.begin(), kTransitions.end(), [=](const StateTransition& transition) {
        return transition.to == to && std::count(transition.from.begin(), transition.from.end(), from) > 0;
    });
}

}  // namespace

void CreateFailedIntent(StateContext& state, FinishGameReason reason) {
    // The reason sits on the same entity as the flag, because the switch takes data only from the
    // intent that it applies.
    StateEntity& intent = state.CreateEntity();
    intent.setFailedGameStateIntent(true);
    intent.AddFinishGameReason(reason);
}

void GameStateInitializeSystem::Initialize() {
    // Set directly, not through an intent: no row of the table leads to Starting.
    _state.SetGameState({.current = GameState::Starting, .previous = GameState::None});
    SUpdateMetadata::UpdateMetadata(DiagnosticCustomMetadata::ActiveGameState);
}

GameStateSwitchSystem::GameStateSwitchSystem(const LevelScope& level)
    : ReactiveSystemBase(level.state, UnlockedIntents()), _state(level.state) {}

bool GameStateSwitchSystem::Filter(const StateEntity& entity) const {
    return HasUnlockedIntent(entity);
}

void GameStateSwitchSystem::DoExecute(const StateEntities& intents) {
    if (!_state.hasGameState()) {
        LogWarn("Game state entity not found!", "Execute");
        return;
    }
    // Completed goals beat a failure requested in the same pass. Had the failure been applied
    // first, the victory would be lost, since GoalsCompleted cannot be reached from Failed.
    const StateEntity* victory = intents.Find([](StateEntity& one) { return one.isGoalsCompletedGameStateIntent(); });
    const StateEntity& chosen = victory ? *victory : intents[0];
    if (const GameState newState = RequestedState(chosen); newState != GameState::None) {
        SwitchState(chosen, newState);
    } else {
        LogWarn(Concat("An unexpected entity: ", chosen), "Execute");
    }
    // Destroyed only after the switch, which still reads the chosen intent. Refused and invalid
    // intents go too, so they are not tried again, whereas locked ones were filtered out of the
    // batch and live on.
    for (StateEntity& intent : intents) {
        intent.Destroy();
    }
}

void GameStateSwitchSystem::SwitchState(const StateEntity& intent, GameState newState) {
    StateEntity& holder = *_state.gameStateEntity();
    const GameState current = holder.gameState().current;
    // A refused change leaves the state and its data as they were.
    if (!IsTransitionAllowed(current, newState)) {
        LogError(Concat("Attempt to set ", newState, " game state from ", current, " state"));
        return;
    }
    // The old state's data goes first so that none of it lingers in the new state. The state
    // itself is replaced last, so whatever reacts to the change already finds the new data in
    // place.
    RemoveAnyImplComponent(holder, IGameStateDataComponent);
    CopyAnyImplComponent(intent, holder, IGameStateDataComponent);
    holder.ReplaceGameState({.current = newState, .previous = current});
    SUpdateMetadata::UpdateMetadata(DiagnosticCustomMetadata::ActiveGameState);
}

GameStateNotifySystem::GameStateNotifySystem(const LevelScope& level)
    : _gameState(level.state.GetGroup(StateMatcher::GameState)), _stateTrigger(level.triggers.stateTrigger) {}

void SwitchStateIntentSystem::Execute() {
    // Polled on each pass, because the board may come to rest long after the goals were completed.
    if (IsGoalsCompletedState(_state) && _game.isFieldIdle()) {
        _state.setBonusActivationGameStateIntent(true);
    } else if (IsGameStateOneOf(_state, GameState::Starting)) {
        _state.setStartedGameStateIntent(true);
    }
}

// The component is checked as well as its value, because the entity may have lost it between being
// collected and being filtered.
bool GameStateEnteredSystem::Filter(const StateEntity& entity) const {
    return entity.hasGameState() && entity.gameState().current == _entered;
}

RequestPlayingGameStateSystem::RequestPlayingGameStateSystem(const LevelScope& level)
    : GameStateEnteredSystem(level.state, GameState::Ready),
      _state(level.state),
      _passiveBoosters(_state.GetGroup(AnyImplOf(_state, IPassiveBoosterComponent))) {}

void RequestPlayingGameStateSystem::OnEntered() {
    // Both possible targets list Ready as a source, so either intent passes the table check.
    StateEntity& intent = _state.CreateEntity();
    if (_passiveBoosters.empty()) {
        intent.setPlayingGameStateIntent(true);
    } else {
        intent.setPassiveBoostersGameStateIntent(true);
    }
}

void LeavePauseSystem::Execute() {
    if (IsGameStateOneOf(_state, GameState::Leave)) {
        _state.setGameplayPause(true);
    }
}

}  // namespace calverin

/*
 * Runs an attempt at a level: Setup hands over its models once, Start builds the board and
 * registers for updates, and Update moves the board on while nothing pauses it. Requests for
 * moves, bonuses, readiness or failure are left in the shared state context, while queries read
 * their answers from the contexts. `_contexts` is set from Start until StopGameplay or disposal;
 * without it the queries give neutral values, and the requests that need the state context throw.
 * A request to finish that comes before play begins is held and tried again after each board
 * update.
 */
#include "match3/level/gameplay.h"

#include "app/options/options_controller.h"
#include "core/log.h"
#include "core/trigger.h"
#include "match3/level/game_view_controller.h"
#include "match3/level/gameplay_factory.h"
#include "match3/model/level/game.h"
#include "match3/rules/base/gameplay_history_controller.h"
#include "match3/rules/course/game_state_machine.h"
#include "outward/analytics/analytics_controller.h"
#include "support/diagnostics/update_metadata.h"
#include "support/pool/game_object_pool.h"

namespace calverin {

Gameplay::Gameplay(IGameViewController& gameViewController, IOptionsController& optionsController,
                   IAnalyticsController& analyticsController, IGameplayHistoryController& gameplayHistoryController,
                   IUpdateManager& updateManager, IGameplayFactory& gameplayFactory, IApplyBooster& applyBooster,
                   IGameFinisher& finisher, IDependencyInjection& dependencyInjection)
    : _gameViewController(gameViewController),
      _optionsController(optionsController),
      _analyticsController(analyticsController),
      _history(gameplayHistoryController),
      _updateManager(updateManager),
      _gameplayFactory(gameplayFactory),
      _applyBooster(applyBooster),
      _finisher(finisher),
      _dependencyInjection(dependencyInjection) {}

bool Gameplay::isFieldIdle() const {
    return _contexts && _contexts->game.isFieldIdle();
}

// The counter need not exist yet while a level is starting, so its presence is asked first and 0
// stands for both "no level" and "no counter".
int Gameplay::turnCount() const {
    return _contexts && _contexts->game.hasTurnCounter() ? _contexts->game.turnCounter().turnCount : 0;
}

int Gameplay::usedActiveBoosterCount() const {
    return _contexts && _contexts->state.hasActiveBoosterCounter() ? _contexts->state.activeBoosterCounter().value : 0;
}

// None is also the answer when no level runs, and IsOnTheWayToPlay does not count it as a state
// before play.
GameState Gameplay::state() const {
    return _contexts && _contexts->state.hasGameState() ? _contexts->state.gameState().current : GameState::None;
}

int Gameplay::outOfMovesCount() const {
    return _contexts && _contexts->state.hasMovesState() ? _contexts->state.movesState().outOfMovesCount : 0;
}

// All checks come before the first assignment, so a refused call changes nothing. The trigger
// storage may be null; triggers() then returns an empty set. StopGameplay keeps `_game`, so a
// second Setup is refused until disposal has cleared it.
void Gameplay::Setup(Ref<IGame> game, Ref<IGameParams> gameParams, Ref<IGameObjectPool> gameObjectPool,
                     Ref<IGameplayTriggerStorage> triggerStorage, PlayLevelParams playLevelParams) {
    Require(game, "game");
    Require(gameParams, "params");
    Require(gameObjectPool, "gameObjectPool");
    if (_game) {
        throw InvalidOperationException("The game has been created already!");
    }
    _game = std::move(game);
    _gameParams = std::move(gameParams);
    _gameObjectPool = std::move(gameObjectPool);
    _triggerStorage = std::move(triggerStorage);
    _playLevelParams = playLevelParams;
}

void Gameplay::Start() {
    const PipelineVariant variant = _gameplayFactory.CreatePipelineVariant();
    // A missing view is accepted only if the variant brings a substitute for the scene. The check
    // stands before `_contexts` is set, so a failed Start does not look like a running level.
    if (!variant.sceneSubstitute && !_gameViewController.view()) {
        throw InvalidOperationException("Game view is null");
    }
    const IOptions& options = *_optionsController.options();
    // The instance is shared beyond this object, which is why StopGameplay resets it instead of
    // merely letting go.
    _contexts = &Contexts::sharedInstance();
    // The board gets this object as its finisher: FinishGame below adds the game and its
    // parameters and passes the call on. One options object fills both option roles.
    _board.emplace(BoardSetup{.contexts = *_contexts,
                              .random = _gameplayFactory.CreateGenerator(),
                              .params = *_gameParams,
                              .playLevelParams = _playLevelParams,
                              .gameplayOptions = options,
                              .rewardOptions = options,
                              .triggers = triggers(),
                              .history = _history,
                              .applyBooster = _applyBooster,
                              .finisher = *this,
                              .container = _dependencyInjection.main()});
    _board->Start(variant);
    // A pause taken before Start had no context to be written to, so it is carried over here,
    // before the first update.
    _contexts->state.setGameplayPause(isPaused());

    _updateManager.RegisterForUpdate(Self(this));
    // Remembered so that StopBoard cancels the registration exactly once.
    _isRegistered = true;
}

void Gameplay::Ready() {
    if (state() != GameState::Started) {
        throw InvalidOperationException(
            Concat("Required game state <", GameState::Started, ">, current state <", state(), ">"));
    }
    stateContext().setReadyGameStateIntent(true);
}

// Fetching the holder throws after disposal, before anything is logged or captured. The call also
// works before Start, when PublishPause has no context to write to and only refreshes the
// metadata.
void Gameplay::Pause(const HoldKey& owner, std::string_view reason, std::string_view callerMethodName) {
    RequireNotEmpty(reason, "reason");
    HolderByOwner& holder = pauseHolder();
    ULog::Trace(Concat("[Gameplay#Pause] by ", callerMethodName, " due to ", reason));
    holder.Capture(this, owner);
    PublishPause();
}

void Gameplay::Resume(const HoldKey& owner, std::string_view reason, std::string_view callerMethodName) {
    RequireNotEmpty(reason, "reason");
    HolderByOwner& holder = pauseHolder();
    // An empty key releases nothing and publishes nothing, though the reason and the holder have
    // been checked by then.
    if (owner) {
        ULog::Trace(Concat("[Gameplay#Resume] by ", callerMethodName, " due to ", reason));
        holder.Release(this, owner);
        PublishPause();
    }
}

// Depending on the state, the request is held, ignored or turned into an intent to fail. A tap on
// Exit in the state Starting is held; in Playing it takes effect at once; in Failed it is only
// logged. With no level running, stateContext() throws.
void Gameplay::RequestFinishGame(FinishGameReason reason) {
    if (reason == FinishGameReason::None) {
        throw ArgumentOutOfRangeException("reason", Concat(reason, " is not supported"));
    }
    if (IsOnTheWayToPlay(state())) {
        // The level can fail only once its board plays; a player who leaves before then is let go as soon as it does.
        ULog::Trace(Concat("[Gameplay#RequestFinishGame] ", reason, " held in the state ", state()));
        // A later request replaces the reason held so far.
        _heldFinish = reason;
        return;
    }
    if (state() == GameState::Failed) {
        // A second tap on Exit, just after a held one let the player go, finds the level already failing.
        ULog::Trace(Concat("[Gameplay#RequestFinishGame] ", reason, " after the level failed"));
        return;
    }
    CreateFailedIntent(stateContext(), reason);
}

// Lists the states that come before play. A new state of that kind has to be added here, or a
// request made in it would skip the holding.
bool Gameplay::IsOnTheWayToPlay(GameState state) {
    using enum GameState;
    return state == Starting || state == Started || state == Ready || state == PassiveBoosters ||
           state == BoosterActivating;
}

void Gameplay::RequestHeldFinish() {
    if (!_heldFinish || IsOnTheWayToPlay(state())) {
        return;
    }
    // The reason is taken out before the state is tested, so it is used at most once. If the level
    // has moved on to any state but Playing or OutOfMoves, it is dropped.
    const FinishGameReason reason = *std::exchange(_heldFinish, std::nullopt);
    if (state() == GameState::Playing || state() == GameState::OutOfMoves) {
        CreateFailedIntent(stateContext(), reason);
    }
}

void Gameplay::AddMoves(int count, ItemAcquireContext context) {
    if (count <= 0) {
        throw ArgumentOutOfRangeException("count", "count should be positive");
    }
    // Fetched before the analytics and the history are told, so that a call without a running
    // level throws and leaves no trace in either.
    StateContext& states = stateContext();
    _analyticsController.AcquireAdditionalMoves(count, context);
    _history.MovesAdded(count);
    states.CreateEntity().AddAdditionalMoves(count);
}

void Gameplay::AddBonus(const std::vector<ComboType>& list, ItemAcquireContext context) {
    RequireNotEmpty(list, "list");
    // The whole list is checked before the first bonus is given, so a bad entry at the end does
    // not leave the earlier ones handed out.
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (list[index] == ComboType::None) {
            ThrowInvalidEnum(Concat("list[", index, "]"), list[index]);
        }
    }
    StateContext& states = stateContext();
    for (const ComboType type : list) {
        _analyticsController.AcquireGameComboBonus(type, 1, context);
        _history.BonusAdded(type, 1);
        StateEntity& bonus = states.CreateEntity();
        bonus.AddBonus(type);
        bonus.AddAction({ActionType::Bonus, -1});
    }
}

// None is refused even when no level runs; any other id then gives false.
bool Gameplay::CheckIfAnimationRunning(AnimationId animationId) const {
    if (animationId == AnimationId::None) {
        ThrowInvalidEnum("animationId", animationId);
    }
    const auto hasId = [animationId](const AnimationEntity& entity) { return entity.animation().id == animationId; };
    return _contexts && _contexts->animation.GetGroup(AnimationMatcher::Animation).entities().Any(hasId);
}

// The step flag counts only while the tutorial runs. When it does not, the tutorial is removed if
// there is one, so repeated calls with false do no harm.
void Gameplay::SetTutorialParams(bool isRunning, bool isStepInProgress) {
    StateContext& states = stateContext();
    if (isRunning) {
        states.ReplaceTutorial(isStepInProgress);
    } else if (states.hasTutorial()) {
        states.RemoveTutorial();
    }
}

bool Gameplay::ActivateBooster(BoosterType type) {
    if (!IsActive(type)) {
        throw ArgumentOutOfRangeException("type");
    }
    return activateBooster()->ActivateBooster(type);
}

void Gameplay::CancelBooster() {
    activateBooster()->CancelBooster();
}

void Gameplay::LeaveGameplay() {
    stateContext().CreateEntity().setLeaveGameStateIntent(true);
}

// The board stops first because it works on the contexts that are reset next. The exchange makes a
// second call skip the reset and the pool. The game and its parameters stay until disposal.
void Gameplay::StopGameplay() {
    _heldFinish = std::nullopt;
    StopBoard();
    if (Contexts* contexts = std::exchange(_contexts, nullptr)) {
        contexts->Reset();
        _gameObjectPool->ClearOld();
    }
}

void Gameplay::Update() {
    if (!isPaused()) {
        _board->Update();
        // Comes after the board's update, which may just have brought the level to Playing. While
        // paused neither runs, so a held request waits for the resume.
        RequestHeldFinish();
    }
}

void Gameplay::FinishGame(Ref<IFinishGameHandler> handler, int moves, int bonusCoins, FinishGameReason reason) {
    _finisher.FinishGame(_game, _gameParams, std::move(handler), moves, bonusCoins, reason);
}

void Gameplay::DoManagedDispose() {
    StopBoard();
    _contexts = nullptr;
    // From here on Pause and Resume throw, since pauseHolder() takes the missing holder as the
    // sign of disposal.
    _pauseHolder.reset();
    _heldFinish = std::nullopt;
    _triggerStorage = nullptr;
    _gameObjectPool = nullptr;
    _playLevelParams = {};
    if (_game) {
        // Setup fills both fields together, so testing `_game` covers the parameters too. Each
        // field is emptied before its Dispose runs, so a call that comes back here finds nothing
        // left to dispose.
        std::exchange(_gameParams, nullptr)->Dispose();
        std::exchange(_game, nullptr)->Dispose();
    }
}

LevelTriggers Gameplay::triggers() const {
    if (!_triggerStorage) {
        return {};
    }
    return {.swapTrigger = Bind<&Trigger::Invoke>(_triggerStorage->swapTrigger()),
            .stateTrigger = Bind<&Trigger::Invoke>(_triggerStorage->stateTrigger()),
            .fieldIdleTrigger = Bind<&Trigger::Invoke>(_triggerStorage->fieldIdleTrigger()),
            .comboActivateTrigger = Bind<&Trigger::Invoke>(_triggerStorage->comboActivateTrigger())};
}

StateContext& Gameplay::stateContext() const {
    if (!_contexts) {
        throw InvalidOperationException("Invalid state context.");
    }
    return _contexts->state;
}

// Throws both when there is no board and when the board has no such system yet, so callers may use
// the result without a test.
Ref<IActivateBooster> Gameplay::activateBooster() const {
    Ref<IActivateBooster> system = _board ? _board->activateBooster() : nullptr;
    if (!system) {
        throw InvalidOperationException("Booster activation system hasn't been created yet!");
    }
    return system;
}

HolderByOwner& Gameplay::pauseHolder() {
    if (!_pauseHolder) {
        throw InvalidOperationException("Cannot access a disposed object: " + typeName());
    }
    return *_pauseHolder;
}

void Gameplay::PublishPause() {
    if (_contexts) {
        // Once the level is being left the rules hold the board paused, and an owner's resume must not lift that
        // for a pass: the sounds of the board would play on until the rules paused it again.
        _contexts->state.setGameplayPause(isPaused() || state() == GameState::Leave);
    }
    // Runs without a context too, so the metadata is refreshed also for a pause taken before the
    // level starts.
    SUpdateMetadata::UpdateMetadata(DiagnosticCustomMetadata::ActiveGamePaused);
}

// Called by StopGameplay and again on disposal. The board object stays in place, so its Stop must
// bear a second call, while the exchange lets the update be cancelled just once.
void Gameplay::StopBoard() {
    if (_board) {
        _board->Stop();
    }
    if (std::exchange(_isRegistered, false)) {
        _updateManager.CancelUpdate(Self(this));
    }
}

}  // namespace calverin

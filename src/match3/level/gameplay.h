// The running level: one attempt, from the moment the level flow creates it until it is left.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/holder.h"
#include "core/updatable.h"
#include "economy/player/player_item.h"
#include "match3/level/running_board.h"
#include "match3/model/animation_id.h"
#include "match3/model/board_types.h"
#include "match3/rules/base/booster_callbacks.h"
#include "match3/rules/base/finish_callbacks.h"

namespace calverin {

class IAnalyticsController;
class IGame;
class IGameObjectPool;
class IGameplayFactory;
class IGameViewController;
class IOptionsController;
class Trigger;

/// The triggers that every running level fires, so that an observer subscribes once for all levels.
class IGameplayTriggerStorage : public virtual IDisposable {
public:
    virtual Ref<Trigger> swapTrigger() = 0;
    virtual Ref<Trigger> stateTrigger() = 0;
    virtual Ref<Trigger> fieldIdleTrigger() = 0;
    virtual Ref<Trigger> comboActivateTrigger() = 0;
};

/// Receives a level that has been won or lost.
class IGameFinisher : public virtual Object {
public:
    virtual void FinishGame(Ref<IGame> game, Ref<IGameParams> gameParams, Ref<IFinishGameHandler> handler, int moves,
                            int bonusCoins, FinishGameReason reason) = 0;
};

class IStopGameplay : public virtual Object {
public:
    /// The screen begins to change away from a level that has ended.
    virtual void LeaveGameplay() = 0;
    /// Ends the pipeline and empties the contexts for the next attempt.
    virtual void StopGameplay() = 0;
};

class IGameplay : public virtual IDisposable, public virtual IActivateBooster, public virtual IStopGameplay {
public:
    virtual Ref<IGameParams> gameParams() const = 0;
    virtual PlayLevelParams playLevelParams() const = 0;
    virtual bool isPaused() const = 0;
    virtual bool isFieldIdle() const = 0;
    virtual int turnCount() const = 0;
    virtual int usedActiveBoosterCount() const = 0;
    /// `None` unless the level is running.
    virtual GameState state() const = 0;
    virtual int outOfMovesCount() const = 0;

    /// `triggerStorage` may be empty.
    virtual void Setup(Ref<IGame> game, Ref<IGameParams> gameParams, Ref<IGameObjectPool> gameObjectPool,
                       Ref<IGameplayTriggerStorage> triggerStorage, PlayLevelParams playLevelParams = {}) = 0;
    /// Builds the board, and throws if the level's data do not make one. The state reaches `Started` by itself.
    virtual void Start() = 0;
    /// From `Started` only.
    virtual void Ready() = 0;

    /// No system runs while any owner holds a pause. An owner that pauses twice must resume twice.
    virtual void Pause(const HoldKey& owner, std::string_view reason,
                       std::string_view callerMethodName = __builtin_FUNCTION()) = 0;
    virtual void Resume(const HoldKey& owner, std::string_view reason,
                        std::string_view callerMethodName = __builtin_FUNCTION()) = 0;

    /// Asks for the level to fail; asked while the level starts or a booster goes off, as soon as the board plays.
    virtual void RequestFinishGame(FinishGameReason reason) = 0;
    virtual void AddMoves(int count, ItemAcquireContext context) = 0;
    virtual void AddBonus(const std::vector<ComboType>& list, ItemAcquireContext context) = 0;
    virtual bool CheckIfAnimationRunning(AnimationId animationId) const = 0;
    virtual void SetTutorialParams(bool isRunning, bool isStepInProgress) = 0;
};

class Gameplay final : public Disposable, public IGameplay, public IUpdatable, public IGameplayFinisher {
public:
    using Inject = Deps<IGameViewController, IOptionsController, IAnalyticsController, IGameplayHistoryController,
                        IUpdateManager, IGameplayFactory, IApplyBooster, IGameFinisher, IDependencyInjection>;
    Gameplay(IGameViewController& gameViewController, IOptionsController& optionsController,
             IAnalyticsController& analyticsController, IGameplayHistoryController& gameplayHistoryController,
             IUpdateManager& updateManager, IGameplayFactory& gameplayFactory, IApplyBooster& applyBooster,
             IGameFinisher& finisher, IDependencyInjection& dependencyInjection);

    Ref<IGameParams> gameParams() const override { return _gameParams; }
    PlayLevelParams playLevelParams() const override { return _playLevelParams; }
    bool isPaused() const override { return _pauseHolder && !_pauseHolder->IsEmpty(); }
    bool isFieldIdle() const override;
    int turnCount() const override;
    int usedActiveBoosterCount() const override;
    GameState state() const override;
    int outOfMovesCount() const override;

    void Setup(Ref<IGame> game, Ref<IGameParams> gameParams, Ref<IGameObjectPool> gameObjectPool,
               Ref<IGameplayTriggerStorage> triggerStorage, PlayLevelParams playLevelParams) override;
    void Start() override;
    void Ready() override;
    void Pause(const HoldKey& owner, std::string_view reason, std::string_view callerMethodName) override;
    void Resume(const HoldKey& owner, std::string_view reason, std::string_view callerMethodName) override;
    void RequestFinishGame(FinishGameReason reason) override;
    void AddMoves(int count, ItemAcquireContext context) override;
    void AddBonus(const std::vector<ComboType>& list, ItemAcquireContext context) override;
    bool CheckIfAnimationRunning(AnimationId animationId) const override;
    void SetTutorialParams(bool isRunning, bool isStepInProgress) override;

    bool ActivateBooster(BoosterType type) override;
    void CancelBooster() override;
    void LeaveGameplay() override;
    void StopGameplay() override;
    void Update() override;
    void FinishGame(Ref<IFinishGameHandler> handler, int moves, int bonusCoins, FinishGameReason reason) override;

private:
    void DoManagedDispose() override;

    LevelTriggers triggers() const;
    StateContext& stateContext() const;
    Ref<IActivateBooster> activateBooster() const;
    HolderByOwner& pauseHolder();
    void PublishPause();
    void StopBoard();
    static bool IsOnTheWayToPlay(GameState state);
    void RequestHeldFinish();

    IGameViewController& _gameViewController;
    IOptionsController& _optionsController;
    IAnalyticsController& _analyticsController;
    IGameplayHistoryController& _history;
    IUpdateManager& _updateManager;
    IGameplayFactory& _gameplayFactory;
    IApplyBooster& _applyBooster;
    IGameFinisher& _finisher;
    IDependencyInjection& _dependencyInjection;
    std::optional<FinishGameReason> _heldFinish;

    Ref<IGame> _game;
    Ref<IGameParams> _gameParams;
    Ref<IGameObjectPool> _gameObjectPool;
    Ref<IGameplayTriggerStorage> _triggerStorage;
    PlayLevelParams _playLevelParams;

    /// Gone once the level is disposed.
    std::optional<HolderByOwner> _pauseHolder{std::in_place};
    /// Null before the start and after the stop, when the shared contexts may belong to another attempt.
    Contexts* _contexts = nullptr;
    /// Kept to the end: a level may be stopped from inside its own pass.
    std::optional<RunningBoard> _board;
    bool _isRegistered = false;
};

}  // namespace calverin

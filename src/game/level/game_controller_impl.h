// The one object behind the level flow's interfaces: it owns the running level and keeps the next level's file loaded.
#pragma once

#include "economy/products/product_kinds.h"
#include "economy/purchase/purchase_checkout.h"
#include "game/level/game_controller.h"
#include "match3/level/game_view_controller.h"
#include "match3/level/gameplay.h"
#include "ui/framework/screens/screen_hosts.h"

namespace calverin {

// These types are only declared, because this header names them in references, `Ref` handles and
// signatures and calls nothing on them. `IGameplay` is different: the inline queries below call
// its methods, so its full header is included.
class IGameTaskFactory;
class ICommonTaskFactory;
class IErrorHandler;
class ILevelWindows;
class IPlayer;
class IPlayerController;
class IProductStorageController;
class IPurchaseController;
class IResourceController;
class IUIBoosterPurchaseWindow;

// All these interfaces sit on one object so that they answer from the same `_gameplay`,
// `_gameView` and `_start`. Callers who see only one interface therefore still affect what the
// others report: setting the gameplay changes `isPlaying()`, `isFieldIdle()` and `gameState()`
// together.
class GameController final : public Controller,
                             public IGameController,
                             public IGameViewController,
                             public IGameFinisher,
                             public IGameScreenHost,
                             public IActivateBooster,
                             public IStopGameplay,
                             public IPurchaseCheckout<IKitOfMovesExtendedProduct> {
public:
    // Every member is a reference, so all ten must be bound when the struct is filled, and a copy
    // of the struct points at the same objects. Nothing is owned here: the collaborators have to
    // outlive the controller.
    struct Collaborators {
        IPlayerController& players;
        IWindowController& windows;
        ILevelWindows& levelWindows;
        IPurchaseController& purchases;
        IOptionsController& options;
        IProductStorageController& products;
        IResourceController& resources;
        IGameTaskFactory& tasks;
        ICommonTaskFactory& commonTasks;
        IErrorHandler& errorHandler;
    };

    GameController();
    void Setup(const Collaborators& collaborators);

    Ref<ITrigger> swapTrigger() override;
    Ref<ITrigger> stateTrigger() override;
    Ref<ITrigger> fieldIdleTrigger() override;
    Ref<ITrigger> comboActivateTrigger() override;

    Ref<IGameplay> gameplay() const override { return _gameplay; }
    void setGameplay(Ref<IGameplay> value) override;
    // Tells only that a gameplay is held, whatever its state; `gameState()` tells how far that
    // gameplay has got.
    bool isPlaying() const override { return _gameplay != nullptr; }
    // Covers the start alone. To learn whether a new level may be requested, a caller needs this
    // and `isPlaying()` to be false.
    bool isStartingLevel() const override { return _start.isExecuting(); }
    // False means either that the field is busy or that there is no gameplay; the null check comes
    // first so that the question may be asked between levels.
    bool isFieldIdle() const override { return _gameplay && _gameplay->isFieldIdle(); }
    GameState gameState() const override { return _gameplay ? _gameplay->state() : GameState::None; }

    void ClaimPlay() override;
    bool Play(PlayLevelParams playLevelParams, TaskDidExecuteCallback onComplete) override;
    Ref<ITask> CreatePlayLevel(bool skipGoals) override;
    void ExitLevel() override;
    void FinishGame(Ref<IGame> game, Ref<IGameParams> gameParams, Ref<IFinishGameHandler> handler, int moves,
                    int bonusCoins, FinishGameReason reason) override;

    // The four tutorial events reduce to two flags, running and step in progress. A tutorial of
    // one step goes (true, false), (true, true), (true, false), (false, false). Completion clears
    // both flags, so no step can stay marked as in progress after it.
    void OnTutorialStarted() override { SetTutorialParams(true, false); }
    void OnTutorialCompleted() override { SetTutorialParams(false, false); }
    void OnTutorialStepStarted() override { SetTutorialParams(true, true); }
    void OnTutorialStepCompleted() override { SetTutorialParams(true, false); }
    bool CheckIfAnimationRunning(int animationId) const override;
    bool CheckPlayingLevel(int level) const override;

    bool ActivateBooster(BoosterType type) override;
    // `RequiredGameplay()` returns a reference and so cannot answer "none". Unlike the queries
    // above, this call is meant for the time when a gameplay is held.
    void CancelBooster() override { RequiredGameplay().CancelBooster(); }
    Ref<ITask> CreatePurchaseCheckout(Ref<IKitOfMovesExtendedProduct> purchasable,
                                      const std::string& transactionUid) override;

    Ref<IGameView> view() const override { return _gameView; }
    void SetupGameView(Ref<IGameView> gameView) override;
    ScreenStage gameStage() const override;
    void SetSceneBackground(Ref<IResource<Sprite>> background) override;
    void ActivateField() override;

    void PreparePopups(bool isSoft) override;
    Ref<IShowLevelGoalsWindowTask> CreateShowLevelGoalsWindow(Ref<GoalList> goals) override;
    Ref<ITask> CreateStartLevelWindow(Ref<IGameParams> gameParams, StartGameState state) override;
    Ref<ITask> CreateShowExitLevelWindow(Ref<GoalList> goals, bool isUnlimitedLivesActive, bool isBoosterUsed) override;
    Ref<ITask> CreateShowBoosterPurchase(Ref<IBoosterProduct> boosterProduct, Ref<IGameParams> gameParams) override;
    Ref<ITask> CreateShowBoosterUnlockedWindow(Ref<IBoosterProduct> unlockedBooster) override;

    void LeaveGameplay() override;
    void StopGameplay() override;
    Ref<ITask> CreateCleanupGameplayOnLeaveScreen() override;
    void CleanupOnLeave() override;
    Ref<ITask> CreatePrepareLevelData() override;
    void CaptureLevelDataIfRequired(const Ref<IResource<LevelData>>& resource, LevelDataLayer levelLayer) override;

private:
    LogSection defaultLogSection() const override { return LogSection::Gameplay; }
    void DoManagedDispose() override;

    // The struct comes back const, but its members are references to non-const objects, so const
    // methods of the controller can still call anything on the collaborators.
    const Collaborators& with() const;
    IPlayer& player() const;
    std::optional<int> nextLevel() const;
    IGameplay& RequiredGameplay() const;
    void SetTutorialParams(bool isRunning, bool isStepInProgress);

    void OnStartComplete(const TaskResult& result);
    void OnExitWindowClosed(const TaskResult& result);
    void OnFinishComplete(const TaskResult& result);
    void OnPlayerPropertyChanged(IBindableModel& model, const PropertyChangedEventArgs& change);
    void ReleaseLevelData();

    // Optional because the constructor takes no collaborators; they arrive with `Setup`. The
    // reference members make the struct unassignable, so the value has to be put in with
    // `emplace`, not with `=`.
    std::optional<Collaborators> _with;
    Ref<IGameplayTriggerStorage> _triggerStorage;
    // Null while no level is held. The inline queries test this pointer instead of a separate
    // flag, so there is no second value to keep in step with it.
    Ref<IGameplay> _gameplay;
    Ref<IGameView> _gameView;
    Ref<IUIBoosterPurchaseWindow> _boosterPurchaseWindow;
    /// The file of the player's next level, captured by this controller; or none.
    Ref<IResource<LevelData>> _defaultLevelResource;
    /// The start of the level last asked for, from the request until the level runs or the start is given up. A second
    /// request meanwhile, or while a level runs, would start a second game of the level, which the save would keep open
    /// and settle as lost at the next start, or open the start-level window again and clear the boosters chosen.
    TaskHandle _start;
};

}  // namespace calverin

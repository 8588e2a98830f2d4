// The end of an attempt: the game service settles it, the models follow, and the player is led on.
#pragma once

#include <optional>
#include <vector>

#include "core/injection/container.h"
#include "game/level/game_task_factory.h"
#include "match3/rules/base/finish_callbacks.h"
#include "match3/rules/base/game_tasks.h"
#include "service/responses.h"

namespace calverin {

class IGameController;
class IGameService;
class IGameStatController;
class IInventoryController;
class ILivesController;
class IPlayerController;
class IPrepareApproveAnimationTask;
class IPrizeController;
class IUIController;
class LevelFollowUps;

class FinishGameTask : public GameTaskBase, public ILeaveGameDelegate {
public:
    void Setup(FinishedGame finished);
    void LeaveGame() override {}

protected:
    struct Collaborators {
        IGameService& gameService;
        IGameStatController& stats;
        IInventoryController& inventory;
        IPrizeController& prizes;
        IUIController& ui;
    };

    explicit FinishGameTask(const Collaborators& collaborators) : _with(collaborators) {}

    /// Kept apart, as the level's parameters do not outlast the return to the location.
    int level() const { return _level; }
    bool isPlayed() const { return _finished.reason != FinishGameReason::NotPlayed; }

    /// Once the service has answered and the running level has the prizes.
    virtual void ProceedFinish(const FinishGameResponseData& answer) = 0;
    /// What follows the return to the location, or none.
    virtual Ref<ITask> CreateFinishQueue() = 0;
    void MoveToMainLocation();

    void DoManagedDispose() override { _finished = {}; }

private:
    void DoExecuteIfSetup() override;
    void OnFinishRequested(const ResultOf<FinishGameResponseData>& result);
    void RecordStat();
    void ReportFinish() const;
    void SpendSelectedBoosters();
    void ConsumePrize();
    void OnMoveToMainComplete(const TaskResult& result);

    Collaborators _with;
    FinishedGame _finished;
    int _level = 0;
    /// From the answer until they are handed to the player.
    std::optional<std::vector<Ref<IPrize>>> _prizeList;
};

/// Waits for the player to leave the level-complete window.
class CompleteGameTask final : public FinishGameTask {
public:
    using Inject = Deps<IGameService, IGameStatController, IInventoryController, IPrizeController, IUIController,
                        IPlayerController, LevelFollowUps>;
    CompleteGameTask(IGameService& gameService, IGameStatController& stats, IInventoryController& inventory,
                     IPrizeController& prizes, IUIController& ui, IPlayerController& playerController,
                     LevelFollowUps& followUps)
        : FinishGameTask({gameService, stats, inventory, prizes, ui}),
          _playerController(playerController),
          _followUps(followUps) {}

    void LeaveGame() override;

private:
    void ProceedFinish(const FinishGameResponseData& answer) override;
    Ref<ITask> CreateFinishQueue() override;
    void OnComplete() override;

    IPlayerController& _playerController;
    LevelFollowUps& _followUps;
    Ref<IPrepareApproveAnimationTask> _prepareApproveAnimation;
    bool _hasLeft = false;
};

/// Offers the level again while lives remain.
class FailGameTask final : public FinishGameTask {
public:
    using Inject = Deps<IGameService, IGameStatController, IInventoryController, IPrizeController, IUIController,
                        IGameController, ILivesController, LevelFollowUps>;
    FailGameTask(IGameService& gameService, IGameStatController& stats, IInventoryController& inventory,
                 IPrizeController& prizes, IUIController& ui, IGameController& gameController,
                 ILivesController& livesController, LevelFollowUps& followUps)
        : FinishGameTask({gameService, stats, inventory, prizes, ui}),
          _gameController(gameController),
          _livesController(livesController),
          _followUps(followUps) {}

private:
    void ProceedFinish(const FinishGameResponseData& answer) override;
    Ref<ITask> CreateFinishQueue() override;

    IGameController& _gameController;
    ILivesController& _livesController;
    LevelFollowUps& _followUps;
};

}  // namespace calverin

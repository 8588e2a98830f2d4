// The tasks that start an action of each type: the player pays, and the action's script plays.
#pragma once

#include "story/investigation/tasks/investigation_task_base.h"

namespace calverin {

class IChapterController;
class IGameService;
class IPlayerController;

/// An action that is started already, as after a restart, plays again and is not paid for again.
class StartActionTask : public MissionActionBaseTask {
public:
    using Inject = Deps<IInvestigationController, IInvestigationTaskFactory, IPlayerController, IGameService>;
    StartActionTask(IInvestigationController& controller, IInvestigationTaskFactory& factory,
                    IPlayerController& playerController, IGameService& gameService)
        : MissionActionBaseTask(controller, factory), _playerController(playerController), _gameService(gameService) {}

protected:
    using CreateApply = Ref<ITask> (IInvestigationTaskFactory::*)(const MissionStep&);

    /// Fails the task when it answers false.
    virtual bool CheckActionOrFail() { return true; }
    /// What follows the payment.
    virtual void StartAction() = 0;
    /// What follows the script.
    virtual void OnApplied() = 0;

    void OnPrepareCompleted() override;
    /// Takes the stars from the player model, and starts the action.
    void DoAction();

    /// For an action whose one script is all there is to it.
    void ProceedToCompletion(CreateApply createApply);
    void PlayApply(Ref<ITask> apply);
    void FinishByCompletingAction();

    IPlayerController& playerController() const { return _playerController; }

private:
    void OnActionSaved(const ResultOf<InvestigationLogEntryData>& result);
    void OnApplyComplete(const TaskResult& result);

    IPlayerController& _playerController;
    IGameService& _gameService;
};

class StartSimpleActionTask final : public StartActionTask {
public:
    using StartActionTask::StartActionTask;

private:
    std::optional<MissionActionType> requiredType() const override { return MissionActionType::Simple; }
    void StartAction() override { ProceedToCompletion(&IInvestigationTaskFactory::CreateSimpleActionApply); }
    void OnApplied() override { FinishByCompletingAction(); }
};

/// Ends with the timer running.
class StartActionWithTimerTask final : public StartActionTask {
public:
    using StartActionTask::StartActionTask;

private:
    std::optional<MissionActionType> requiredType() const override { return MissionActionType::WithTimer; }
    bool CheckActionOrFail() override;
    void StartAction() override { PlayApply(factory().CreateActionWithTimerStartApply(step())); }
    void OnApplied() override;
};

/// The game service charges for this action only as it changes the chapter. A failure before that gives the player
/// model its stars back, and lets the action be started anew.
class StartNextChapterActionTask final : public StartActionTask {
public:
    using Inject =
        Deps<IInvestigationController, IInvestigationTaskFactory, IPlayerController, IGameService, IChapterController>;
    StartNextChapterActionTask(IInvestigationController& controller, IInvestigationTaskFactory& factory,
                               IPlayerController& playerController, IGameService& gameService,
                               IChapterController& chapterController)
        : StartActionTask(controller, factory, playerController, gameService), _chapterController(chapterController) {}

private:
    std::optional<MissionActionType> requiredType() const override { return MissionActionType::NextChapter; }
    void OnPrepareCompleted() override;
    void StartAction() override;
    void OnApplied() override;
    void OnChapterChanged(const TaskResult& result);
    void OnComplete() override;

    IChapterController& _chapterController;
    bool _isCharged = false;
};

}  // namespace calverin

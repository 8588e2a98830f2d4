// The steps of an action after its start: its timer's start and end, and its completion.
#pragma once

#include "story/investigation/tasks/investigation_task_base.h"

namespace calverin {

class ICameraController;
class ICharacterController;
class ICommonTaskFactory;
class IGameService;
class IIsoView;
class INotebookController;
class IProductStorageController;
class ISceneViewController;
class ITimeManager;

class ActionWithTimerStartTimerTask final : public InvestigationTask {
public:
    using Inject = Deps<IGameService>;
    explicit ActionWithTimerStartTimerTask(IGameService& gameService) : _gameService(gameService) {}

    void Setup(MissionStep step);

private:
    void DoExecuteIfSetup() override;
    void OnTimerSaved(const ResultOf<InvestigationLogEntryData>& result);

    IGameService& _gameService;
    std::optional<MissionStep> _step;
};

/// Plays the script of a timer's end. After a speed-up the camera visits the marker and returns to the detective.
class ActionWithTimerTimeUpTask final : public MissionActionBaseTask {
public:
    using Inject =
        Deps<IInvestigationController, IInvestigationTaskFactory, IProductStorageController, INotebookController,
             ISceneViewController, ICameraController, ICharacterController, ITimeManager, ICommonTaskFactory>;
    ActionWithTimerTimeUpTask(IInvestigationController& controller, IInvestigationTaskFactory& factory,
                              IProductStorageController& products, INotebookController& notebook,
                              ISceneViewController& scene, ICameraController& camera, ICharacterController& characters,
                              ITimeManager& timeManager, ICommonTaskFactory& commonTaskFactory);

private:
    std::optional<MissionActionType> requiredType() const override { return MissionActionType::WithTimer; }
    void OnPrepareCompleted() override;
    void OnApplied(const TaskResult& result);
    void ReturnToPlayerCharacter();
    void OnComplete() override;

    Ref<ITask> CreateMoveToMarker();
    Ref<ITask> CreateMoveTo(std::string viewName);
    bool IsWellInView(const Ref<IIsoView>& view) const;

    IProductStorageController& _products;
    INotebookController& _notebook;
    ISceneViewController& _scene;
    ICameraController& _camera;
    ICharacterController& _characters;
    ITimeManager& _timeManager;
    ICommonTaskFactory& _commonTaskFactory;
};

/// The player takes the result of a timed action.
class ActionWithTimerCompleteTask final : public MissionActionBaseTask {
public:
    using Inject = Deps<IInvestigationController, IInvestigationTaskFactory, ICommonTaskFactory>;
    ActionWithTimerCompleteTask(IInvestigationController& controller, IInvestigationTaskFactory& factory,
                                ICommonTaskFactory& commonTaskFactory)
        : MissionActionBaseTask(controller, factory), _commonTaskFactory(commonTaskFactory) {}

private:
    std::optional<MissionActionType> requiredType() const override { return MissionActionType::WithTimer; }
    void WillExecute() override;
    void OnPrepareCompleted() override;

    ICommonTaskFactory& _commonTaskFactory;
};

/// Saves the completion of an action, and completes it in the model unless its script has done so.
class CompleteActionTask final : public MissionActionBaseTask {
public:
    using Inject = Deps<IInvestigationController, IInvestigationTaskFactory, IGameService>;
    CompleteActionTask(IInvestigationController& controller, IInvestigationTaskFactory& factory,
                       IGameService& gameService)
        : MissionActionBaseTask(controller, factory), _gameService(gameService) {}

private:
    std::optional<MissionActionType> requiredType() const override { return std::nullopt; }
    void OnPrepareCompleted() override;
    void OnCompletionSaved(const ResultOf<InvestigationLogEntryData>& result);
    void OnComplete() override;

    IGameService& _gameService;
};

/// Completes an action in the model, at the point of its scene that the script chose.
class ActionCompletedTask final : public InvestigationTask {
public:
    void Setup(Ref<IMissionAction> action);

private:
    void DoExecuteIfSetup() override;

    Ref<IMissionAction> _action;
};

}  // namespace calverin

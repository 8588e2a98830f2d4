// The tasks that load, start, restore and complete an investigation as a whole.
#pragma once

#include "service/responses.h"
#include "story/investigation/tasks/investigation_task_base.h"

namespace calverin {

class ICharacterController;
class ICommonTaskFactory;
class IEmbeddedScriptController;
class IGameService;
class IPrizeController;
class IResourceController;
class ISettingsController;
class IUIController;

/// Its data is the runner of the chapter's script.
class InvestigationScriptsLoadTask final : public InvestigationTask {
public:
    using Inject = Deps<IEmbeddedScriptController, IResourceController>;
    InvestigationScriptsLoadTask(IEmbeddedScriptController& embeddedScript, IResourceController& resourceController)
        : _embeddedScript(embeddedScript), _resourceController(resourceController) {}

    void Setup(SeasonChapter chapter);

private:
    void DoExecuteIfSetup() override;
    void OnScriptLoaded(const TaskResult& result);

    IEmbeddedScriptController& _embeddedScript;
    IResourceController& _resourceController;
    SeasonChapter _chapter;
};

/// Restores an investigation that is in progress, and sets any other going.
class RunInvestigationTask final : public InvestigationTask {
public:
    using Inject = Deps<IInvestigationController>;
    explicit RunInvestigationTask(IInvestigationController& controller) : _controller(controller) {}

private:
    void DoExecute() override;
    void OnRestored(const TaskResult& result);
    void Launch();

    IInvestigationController& _controller;
};

/// Plays the opening scene between the two requests that frame it, so that one which was cut short plays again.
class StartInvestigationTask final : public InvestigationTaskBase {
public:
    using Inject = Deps<IInvestigationController, IInvestigationTaskFactory, ISettingsController, ICharacterController,
                        IUIController, IGameService>;
    StartInvestigationTask(IInvestigationController& controller, IInvestigationTaskFactory& factory,
                           ISettingsController& settingsController, ICharacterController& characterController,
                           IUIController& uiController, IGameService& gameService);

    void Setup(Ref<IInvestigation> investigation);

private:
    void OnPrepareCompleted() override;
    void OnPlayerCharacterChanged(const TaskResult& result);
    void OnStartingSaved(const Result& result);
    void PlayOpeningScene();
    void OnOpeningScenePlayed(const TaskResult& result);
    void OnStartedSaved(const ResultOf<InvestigationLogEntryData>& result);
    void HideBlackPreloader();
    void OnComplete() override;

    ISettingsController& _settingsController;
    ICharacterController& _characterController;
    IUIController& _uiController;
    IGameService& _gameService;
    Ref<IInvestigation> _investigation;
    bool _isBlackPreloaderShown = false;
};

/// Plays again the actions that were paid for and cut short, and places the timer markers.
class InvestigationRestoreTask final : public InvestigationTask {
public:
    using Inject = Deps<IInvestigationTaskFactory, ICommonTaskFactory>;
    InvestigationRestoreTask(IInvestigationTaskFactory& factory, ICommonTaskFactory& commonTaskFactory)
        : _factory(factory), _commonTaskFactory(commonTaskFactory) {}

    void Setup(Ref<IInvestigation> investigation);

private:
    void DoExecuteIfSetup() override;
    Ref<ITask> CreateResume(const Ref<IMission>& mission);
    void OnActionResumed(const TaskResult& result);
    void OnActionsResumed(const TaskResult& result);
    void OnMarkersAdded(const TaskResult& result);

    IInvestigationTaskFactory& _factory;
    ICommonTaskFactory& _commonTaskFactory;
    Ref<IInvestigation> _investigation;
};

/// Takes and shows the prize, once.
class InvestigationCompletedTask final : public InvestigationTask {
public:
    using Inject = Deps<IPrizeController, IGameService>;
    InvestigationCompletedTask(IPrizeController& prizeController, IGameService& gameService)
        : _prizeController(prizeController), _gameService(gameService) {}

    void Setup(Ref<IInvestigation> investigation);

private:
    void DoExecuteIfSetup() override;
    void OnCompletionSaved(const ResultOf<InvestigationCompletedResponseData>& result);
    void OnComplete() override;

    IPrizeController& _prizeController;
    IGameService& _gameService;
    Ref<IInvestigation> _investigation;
};

}  // namespace calverin

// The investigation's popups: the hint of a new mission, and the window for when stars are short.
#pragma once

#include "story/investigation/investigation_error_code.h"
#include "ui/framework/controller/feature_tasks.h"
#include "ui/framework/hints/new_mission_hint.h"
#include "ui/framework/hints/show_hint_task.h"
#include "ui/framework/windows/show_window_task.h"
#include "ui/windows/story/investigation_views.h"

namespace calverin {

class IDialogController;
class IGameController;
class INotebookController;
class IResourceController;
class ITutorialStatus;

/// Goes by itself after two seconds. A tap opens the casebook.
class ShowNewMissionHintTask final
    : public ShowHintTask<UINewMissionHint, InvestigationErrorCode, LogSection::Investigation>,
      public IShowNewMissionHintTask {
public:
    using Inject = Deps<IHintController, IAudioController, IResourceController, IDialogController, INotebookController,
                        ITutorialStatus, IUIAnimationFactory>;
    ShowNewMissionHintTask(IHintController& hints, IAudioController& audio, IResourceController& resources,
                           IDialogController& dialogs, INotebookController& notebook, ITutorialStatus& tutorial,
                           IUIAnimationFactory& animationFactory);

    void Setup(Ref<UIHint> hint, Ref<IMission> mission, Ref<IChapter> chapter) override;

private:
    static constexpr float SHOW_TIME_SECONDS = 2.0f;

    Ref<ITask> CreatePrepareTask() override;
    void DoSetupHint() override;
    Ref<ITask> CreateOpenAnimation() override;
    Ref<ITask> CreateCloseAnimation() override;
    void OnShowCompleted() override;
    void OnClick();

    IResourceController& _resources;
    IDialogController& _dialogs;
    INotebookController& _notebook;
    ITutorialStatus& _tutorial;
    IUIAnimationFactory& _animationFactory;
    Ref<IMission> _mission;
    Ref<IChapter> _chapter;
    Ref<IResource<Sprite>> _icon;
};

class ShowNotEnoughStarsWindowTask final
    : public ShowWindowTask<IUINotEnoughStarsWindow, InvestigationErrorCode, LogSection::Investigation> {
public:
    using Inject = Deps<WindowServices, IGameController>;
    ShowNotEnoughStarsWindowTask(WindowServices& services, IGameController& gameController)
        : ShowWindowTask(services), _gameController(gameController) {}

private:
    void DoSetupWindow() override;
    void OnPlay();

    IGameController& _gameController;
};

}  // namespace calverin

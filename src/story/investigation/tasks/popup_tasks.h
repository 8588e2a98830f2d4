// The investigation's popups: the hint of a new mission, the window for when stars are short, and the card that takes
// the story back in time.
#pragma once

#include "story/investigation/investigation_error_code.h"
#include "story/investigation/investigation_views.h"
#include "ui/framework/controller/feature_tasks.h"
#include "ui/framework/hints/new_mission_hint.h"
#include "ui/framework/hints/show_hint_task.h"
#include "ui/framework/windows/show_window_task.h"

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

namespace TwoWeeksBeforeAnimationId {
inline constexpr const char* kShow = "Show";
inline constexpr const char* kShowImmediately = "ShowImmediately";
inline constexpr const char* kHide = "Hide";
}  // namespace TwoWeeksBeforeAnimationId

/// Closes the card as soon as it has appeared.
class ShowTwoWeeksBeforeTask final
    : public ShowWindowTask<IUITwoWeeksBeforeWindow, InvestigationErrorCode, LogSection::Investigation> {
public:
    using ShowWindowTask::ShowWindowTask;

    /// `introShowed` is the player's flag: while the intro is still to come, the card goes without an animation.
    void Setup(Ref<IUITwoWeeksBeforeWindow> window, bool showImmediately, bool introShowed);

private:
    void DoSetupWindow() override;
    CoverMode coverMode() const override { return CoverMode::Hide; }
    Ref<ITask> CreateOpenAnimation() override;
    void OnWindowShown() override { Close(); }
    Ref<ITask> CreateCloseAnimation() override;

    bool _showImmediately = false;
    bool _introShowed = false;
};

}  // namespace calverin

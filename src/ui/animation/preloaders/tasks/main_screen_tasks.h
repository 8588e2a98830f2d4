// The tasks that drive the main preloader, the launch screen and the game's title.
#pragma once

#include "core/feature/task_base.h"
#include "core/injection/container.h"
#include "presentation/views/view_error_code.h"
#include "ui/framework/controller/feature_tasks.h"
#include "ui/framework/controller/ui_types.h"

namespace calverin {

class IAnalyticsController;
class IAudioController;
class IErrorHandler;
class IGameTitlePreloaderView;
class IMainLaunchScreenView;
class ILaunchScreenLogin;
class IUIAnimationFactory;
class IUIController;

using PreloaderTask = DomainTask<UIErrorCode, LogSection::UI>;

/// Replaces the main preloader by the launch screen, and succeeds when the player has launched the game and the screen
/// is covered.
class ShowMainLaunchScreenTask final : public PreloaderTask, public IShowMainLaunchScreenTask {
public:
    using Inject = Deps<IUIController, IAnalyticsController, IAudioController, ILaunchScreenLogin, IUIAnimationFactory,
                        IErrorHandler>;
    // The parameters repeat the list in `Inject`, type for type and in the same order, so a
    // dependency added to one belongs in the other too.
    ShowMainLaunchScreenTask(IUIController& uiController, IAnalyticsController& analyticsController,
                             IAudioController& audioController, ILaunchScreenLogin& fbController,
                             IUIAnimationFactory& uiAnimationFactory, IErrorHandler& errorHandler);

    // Nothing has to be passed in, so the setup is complete at once. The other tasks here take
    // their input through `Setup`.
    void Setup() override { SetupComplete(); }

private:
    void DoExecuteIfSetup() override;
    std::string DescribeMissingView() const;
    void OnShown(const Result& result);
    // The preloader's leaving and the login report a `TaskResult`, while the showing and hiding of
    // the view give a plain `Result`.
    void OnPreloaderDisappeared(const TaskResult& result);
    void HideMainPreloader();
    void OnLaunch(ITrigger&);
    void OnHidden(const Result& result);
    void OnFacebookLogin(ITrigger&);
    void OnLoggedIn(const TaskResult& result);
    void OnComplete() override;

    // The controllers are held by reference and not owned, so they must outlive the task.
    IUIController& _uiController;
    IAnalyticsController& _analyticsController;
    IAudioController& _audioController;
    ILaunchScreenLogin& _fbController;
    IUIAnimationFactory& _uiAnimationFactory;
    IErrorHandler& _errorHandler;
    Ref<IMainLaunchScreenView> _view;
    TaskHandle _disappearPreloader;
    // Kept apart from `_mainPreloaderHidden`: one screen replaces the other, so neither flag can
    // stand for both.
    bool _launchScreenHidden = false;
    bool _mainPreloaderHidden = false;
};

/// Succeeds when the launch screen has reached or passed a show state, or never will.
class WaitForMainLaunchScreenShowStateTask final : public PreloaderTask, public IWaitForMainLaunchScreenShowStateTask {
public:
    using Inject = Deps<IUIController>;
    explicit WaitForMainLaunchScreenShowStateTask(IUIController& uiController) : _uiController(uiController) {}

    void Setup(MainLaunchScreenShowState requireState) override;

private:
    void DoExecuteIfSetup() override;
    // A state later than the required one counts as well, so a wait that starts late does not hang
    // on a state already past. This leans on the order of the states.
    void SucceedIfReached();
    void OnComplete() override;

    IUIController& _uiController;
    MainLaunchScreenShowState _requiredState = MainLaunchScreenShowState::None;
    Ref<IMainLaunchScreenView> _mainLaunchScreenView;
};

/// With a retry it waits for the tap and gives `AlertOption::Ok`; without, it succeeds at once.
class ShowMainPreloaderErrorTask final : public DomainTask<ViewErrorCode, LogSection::View>,
                                         public IShowMainPreloaderErrorTask {
public:
    void Setup(Ref<IMainPreloaderView> mainPreloaderView, std::string message, bool showRetry,
               AlertIconType iconType) override;

private:
    void DoExecuteIfSetup() override;
    void OnRetry(ITrigger&);

    Ref<IMainPreloaderView> _mainPreloaderView;
    std::string _errorMessage;
    // Decides how the task ends: only with true is there a tap to wait for.
    bool _showRetry = false;
    AlertIconType _iconType = AlertIconType::None;
};

/// Holds the title for its idle delay and until `Ready`, whichever comes later.
class ShowGameTitlePreloaderTask final : public PreloaderTask, public IShowGameTitlePreloaderTask {
public:
    using Inject = Deps<IUIController, IUIAnimationFactory>;
    ShowGameTitlePreloaderTask(IUIController& uiController, IUIAnimationFactory& animationFactory)
        : _uiController(uiController), _animationFactory(animationFactory) {}

    void Setup(bool skipShowAnimation, float idleDelaySeconds, Action showDidComplete) override;
    // The caller's half of the ending. With an idle delay of 2 seconds, a call after 5 seconds of
    // holding lets the title go at 5, and a call after 1 second lets it go at 2.
    void Ready() override;

private:
    void DoExecuteIfSetup() override;
    // Being const, it judges the result without writing the task's fields.
    bool GoesOnAfter(const Result& result) const;
    void OnShown(const Result& result);
    void OnHeld(const Result& result);
    void HideIfDone();
    void OnHidden(const Result& result);
    // The only task here with an interruption step of its own; the two launch screen tasks
    // override `OnComplete` instead.
    void DoInterrupt() override;

    IUIController& _uiController;
    IUIAnimationFactory& _animationFactory;
    Ref<IGameTitlePreloaderView> _preloaderView;
    Action _showDidComplete;
    float _idleDelaySeconds = 0;
    bool _skipShowAnimation = false;
    bool _preloaderShowed = false;
    // Remembered because `Ready` may come before the hold is over. Without the flag an early call
    // would be lost.
    bool _isReady = false;
};

}  // namespace calverin

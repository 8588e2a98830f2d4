// The base of the task of every window. One execution shows one view, and ends when that has closed, with its close
// data. However it ends, the window is off the stack and its cover is gone.
//
// A view is shown by one task at a time. A task that asks for a view whose showing is still closing waits for that
// showing to end, and then shows the view anew; one that asks for a view that is open, or opening, fails with
// `WINDOW_IS_OPENED`, which is no fault of the game (see `ErrorExtension::IsWindowOpened`).
//
//   class ShowLivesWindowTask final : public ShowWindowTask<UILivesWindow, LivesErrorCode, LogSection::Player> {
//   public:
//       using Inject = Deps<WindowServices, ILivesController>;
//       ShowLivesWindowTask(WindowServices& services, ILivesController& lives)
//           : ShowWindowTask(services), _lives(lives) {}
//
//   private:
//       CoverMode coverMode() const override { return CoverMode::Partial; }
//       void DoSetupWindow() override {
//           window().Setup(_lives.lives());
//           AddTrigger(window().refillButton(), Bind(this, [this] { Close(AlertOption::Ok); }));
//       }
//   };
//
// `Setup(window)` is inherited. A task with more arguments writes its own, which ends with `SetupComplete(window)`;
// one without further collaborators needs only `using ShowWindowTask::ShowWindowTask;`. No hook has to call its base.
#pragma once

#include "base/event.h"
#include "core/feature/task_base.h"
#include "core/injection/container.h"
#include "core/tasks/composite_task.h"
#include "ui/framework/covers/cover_mode.h"
#include "ui/framework/windows/popup_sound.h"
#include "ui/framework/windows/window_error_code.h"

namespace calverin {

class IAudioController;
class IUIAnimationFactory;
class UIWindow;
class IWindowController;

/// What every window's task needs, as one collaborator.
class WindowServices final : public virtual Object {
public:
    using Inject = Deps<IDependencyInjection>;
    explicit WindowServices(IDependencyInjection& dependencyInjection) : _dependencyInjection(dependencyInjection) {}

    IWindowController& windowController() const;
    IAudioController& audioController() const;
    IUIAnimationFactory& uiAnimationFactory() const;

private:
    IDependencyInjection& _dependencyInjection;
};

class IShowWindowTask : public virtual ITask {
public:
    /// Raised with the close data when the window starts to close.
    Event<const ResultData&> Closing;
};

/// The hooks are listed in the order in which they run.
class ShowWindowTaskBase : public TaskBase, public virtual IShowWindowTask {
public:
    using Inject = Deps<WindowServices>;
    explicit ShowWindowTaskBase(WindowServices& services);

protected:
    /// What must be loaded first, or none. Its failure fails the show.
    virtual Ref<ITask> CreatePrepareTask() { return nullptr; }
    /// Adds tasks whose failures are only logged.
    virtual void OptionalPrepare(ITaskSequence& /*sequence*/) {}
    virtual void WindowWillShow() {}
    /// Fills the window and adds the triggers of its controls. It may fail the task.
    virtual void DoSetupWindow() {}
    /// Over another window, any mode but `Hide` and `Show` becomes `Cover`.
    virtual CoverMode coverMode() const { return CoverMode::Show; }
    /// None means no animation.
    virtual Ref<ITask> CreateOpenAnimation();
    /// When the opening sound has ended, or at once without one.
    virtual void SoundEffectDidPlayed() {}
    virtual void OnWindowShown() {}
    /// Only for a close that was asked for, and for an interruption of the shown window.
    virtual void WindowWillClose() {}
    virtual Ref<ITask> CreateCloseAnimation();
    /// Must complete the task, now or later. By default it succeeds with the data.
    virtual void OnWindowClosed(ResultData closeData) { Succeed(std::move(closeData)); }
    /// Before an interruption closes the window.
    virtual void OnInterrupted() {}
    /// At every end, also a failure or an interruption: the place to unsubscribe and release.
    virtual void OnShowCompleted() {}

    void SetupComplete(Ref<UIWindow> window);

    /// Starts closing. It does nothing once closing has begun, so a second tap is harmless.
    void Close(ResultData closeData = {});
    bool isClosing() const { return _stage == Stage::Closing; }

    /// Without a description, they name the window.
    void FailByCorruptedWindow(std::string description = {});
    void FailByDataNotLoadedWindow(std::string description = {});

    template <class... Pieces>
    void WindowTrace(const Pieces&... pieces) const {
        TraceIn(LogSection::Window, pieces...);
    }
    template <class... Pieces>
    void WindowExtTrace(const Pieces&... pieces) const {
        TraceIn(LogSection::WindowExt, pieces...);
    }

    const Ref<UIWindow>& anyWindow() const { return _window; }
    IWindowController& windowController() const { return _windowController; }
    IAudioController& audioController() const { return _audioController; }
    IUIAnimationFactory& uiAnimationFactory() const { return _uiAnimationFactory; }

private:
    /// From `Filling` to `Closing` the window is on the stack by this task's doing.
    enum class Stage { Preparing, Filling, Opening, Shown, Closing, Closed };

    void DoExecuteIfSetup() final;
    void DoInterrupt() final;
    void OnComplete() final;

    void OnPrepareComplete(const TaskResult& result);
    void PrepareOptional();
    void OnClosingShowingComplete(const TaskResult& result);
    void StopWaiting();
    void OnOptionalTaskComplete(const TaskResult& result);
    void OnOptionalPrepareCompleted(const TaskResult& result);
    void ShowWindow();
    void ReportProducts() const;
    void AddCover();
    void RemoveCover();
    void OnOpenAnimationComplete(const TaskResult& result);
    void CompleteOpening();
    void OnCloseButtonClicked(UIWindow& window, const ResultData& closeData);
    void OnCloseAnimationComplete(const TaskResult& result);
    void CompleteClosing();
    void Unregister();
    std::string windowName() const;

    IWindowController& _windowController;
    IAudioController& _audioController;
    IUIAnimationFactory& _uiAnimationFactory;
    Ref<UIWindow> _window;
    /// The showing of the same view that this one waits to end.
    Weak<ShowWindowTaskBase> _awaited;
    PopupSound _sound;
    TaskHandle _openAnimation;
    Stage _stage = Stage::Preparing;
    bool _hasCover = false;
};

template <class TWindow, class ErrorCodes = WindowErrorCode, LogSection kSection = LogSection::Window>
class ShowWindowTask : public DomainTask<ErrorCodes, kSection, ShowWindowTaskBase> {
public:
    explicit ShowWindowTask(WindowServices& services)
        : DomainTask<ErrorCodes, kSection, ShowWindowTaskBase>(services) {}

    void Setup(Ref<TWindow> window) { this->SetupComplete(std::move(window)); }

protected:
    /// Still there after the task has ended.
    TWindow& window() const { return *As<TWindow>(this->anyWindow()); }
};

}  // namespace calverin

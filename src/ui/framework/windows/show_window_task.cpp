/*
 * Runs one showing of a window as a chain of stages, in which each step starts the next from the
 * callback of a child task or directly when there is no such task. Loading comes first, then
 * optional loading, the stack, the filling, the cover and the animation, and closing walks back
 * through the same things. `_stage` and `isWorkingPhase()` are the shared state: hooks and
 * listeners may close or end the task from inside a call, so the code reads them again after such
 * calls. `OnComplete` undoes whatever the stage reached has left behind.
 */
#include "ui/framework/windows/show_window_task.h"

#include "core/log.h"
#include "economy/products/product.h"
#include "localization/lang.h"
#include "outward/analytics/analytics.h"
#include "presentation/audio/audio_controller.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/views/ui_window.h"
#include "ui/framework/windows/window_controller.h"

namespace calverin {
namespace {

/// The code with which the loading of products reports that the store gave no prices.
constexpr int kPricesNotAvailableCode = 8;

}  // namespace

IWindowController& WindowServices::windowController() const {
    return _dependencyInjection.main().Shared<IWindowController>();
}

IAudioController& WindowServices::audioController() const {
    return _dependencyInjection.main().Shared<IAudioController>();
}

IUIAnimationFactory& WindowServices::uiAnimationFactory() const {
    return _dependencyInjection.main().Shared<IUIAnimationFactory>();
}

// The three collaborators are looked up once here and kept as references for the task's whole
// life.
ShowWindowTaskBase::ShowWindowTaskBase(WindowServices& services)
    : _windowController(services.windowController()),
      _audioController(services.audioController()),
      _uiAnimationFactory(services.uiAnimationFactory()) {}

Ref<ITask> ShowWindowTaskBase::CreateOpenAnimation() {
    return _uiAnimationFactory.CreateOpenWindowAnimation(_window);
}

Ref<ITask> ShowWindowTaskBase::CreateCloseAnimation() {
    return _uiAnimationFactory.CreateCloseWindowAnimation(_window);
}

// A null window is turned away before the task counts as set up, so the steps of an execution use
// `_window` without checking it.
void ShowWindowTaskBase::SetupComplete(Ref<UIWindow> window) {
    Require(window, "window");
    TaskBase::SetupComplete();
    _window = std::move(window);
}

void ShowWindowTaskBase::FailByCorruptedWindow(std::string description) {
    FailWith(WindowErrorCode::kDomain, WindowErrorCode::WINDOW_CORRUPTED_OR_NOT_READY,
             description.empty() ? Concat("Window ", _window, " is corrupted.") : std::move(description),
             Lang::windowErrorWindowCorruptedOrNotReadyMsg);
}

void ShowWindowTaskBase::FailByDataNotLoadedWindow(std::string description) {
    FailWith(WindowErrorCode::kDomain, WindowErrorCode::WINDOW_DATA_NOT_LOADED,
             description.empty() ? Concat("Window ", _window, " data not loaded.") : std::move(description),
             Lang::windowErrorWindowDataNotLoadedMsg);
}

// Preparing

void ShowWindowTaskBase::DoExecuteIfSetup() {
    // `OnComplete` leaves the stage at `Closed`, so each execution starts by setting it back.
    _stage = Stage::Preparing;
    Ref<ITask> prepare = CreatePrepareTask();
    // The hook may itself have failed the task, and then no child may be started.
    if (!isWorkingPhase()) {
        return;
    }
    if (prepare) {
        ExecuteChildTask(std::move(prepare), Bind<&ShowWindowTaskBase::OnPrepareComplete>(this));
    } else {
        PrepareOptional();
    }
}

void ShowWindowTaskBase::OnPrepareComplete(const TaskResult& result) {
    if (!isWorkingPhase()) {
        return;
    }
    const Ref<Error>& error = result.error();
    if (!error) {
        PrepareOptional();
        return;
    }
    WindowTrace("Prepare task failed: ", error);
    // The code is read from the parent error when there is one, and from the error itself
    // otherwise. An error 3 with a parent of code 8 thus counts as missing prices, while an error
    // 8 with a parent of code 3 is an ordinary preparation failure.
    if ((error->parentError() ? error->parentError() : error)->code() == kPricesNotAvailableCode) {
        FailWith(WindowErrorCode::kDomain, WindowErrorCode::PRODUCT_PRICES_NOT_AVAILABLE, "Item prices not available",
                 Lang::windowErrorProductDataFailedMsg, error);
    } else {
        FailWith(WindowErrorCode::kDomain, WindowErrorCode::PREPARE_FAILED, "Prepare phase has been failed!",
                 Lang::windowErrorPrepareFailedMsg, error);
    }
}

void ShowWindowTaskBase::PrepareOptional() {
    const Ref<ITaskSequence> sequence = Make<TaskSequence>();
    // One failed extra must not keep the later ones from running.
    sequence->setContinueOnError(true);
    if (const Ref<ITask> loadSound = PopupSound::CreateLoad(_audioController, _window->sound())) {
        // The callback sits on the loader itself, not on the sequence, so the sound is kept before
        // the end of the sequence leads to `ShowWindow`, which plays it.
        loadSound->AddOnCompleteCallback(Bind(this, [this](const TaskResult& result) {
            if (isWorkingPhase() && !result.error()) {
                _sound.Keep(result, "ShowWindowTask");
            }
        }));
        sequence->Add(loadSound);
    }
    OptionalPrepare(*sequence);
    // With a silent window and no extras there is nothing to run, and the window is shown within
    // this same call.
    if (sequence->size() == 0) {
        ShowWindow();
        return;
    }
    sequence->AddChildCompleteHandler(Bind<&ShowWindowTaskBase::OnOptionalTaskComplete>(this));
    ExecuteChildTask(sequence, Bind<&ShowWindowTaskBase::OnOptionalPrepareCompleted>(this));
}

void ShowWindowTaskBase::OnOptionalTaskComplete(const TaskResult& result) {
    if (isWorkingPhase() && result.error()) {
        ULog::Error(
            Concat("ShowWindowTask - OptionalPrepareTask: task ", result.task(), " failed. Error: ", result.error()));
    }
}

void ShowWindowTaskBase::OnOptionalPrepareCompleted(const TaskResult& result) {
    // The result is only traced: the window is shown even if some of the extras failed.
    if (isWorkingPhase()) {
        WindowExtTrace("OnOptionalPrepareCompleted: ", result);
        ShowWindow();
    }
}

// Opening. Each hook, and each listener of the window controller, may end the task or close the window.

void ShowWindowTaskBase::ShowWindow() {
    WindowTrace("ShowWindow <", windowName(), ">");
    const Ref<ShowWindowTaskBase> holder = _windowController.WindowHolder(*_window);
    // Only a showing by another task that has reached `Closing` is worth waiting for. One that is
    // still filling, opening or shown falls through to the check for an open window, and this task
    // fails there.
    if (holder && holder.get() != this && holder->_window == _window && holder->_stage >= Stage::Closing) {
        // Asked for again while it closes, as by a tap that the closing window no longer covers: shown once more
        // when that showing has ended, and has done with the view.
        WindowTrace("Window <", windowName(), "> is closing; it opens again once closed");
        // While it waits, this task is still at `Preparing`: a `Close` makes it succeed at once
        // without showing anything, and an interruption leaves the view to its holder.
        _awaited = holder;
        holder->AddOnCompleteCallback(Bind<&ShowWindowTaskBase::OnClosingShowingComplete>(this));
        return;
    }
    if (_windowController.IsWindowOpened(_window)) {
        WindowTrace("Widow <", windowName(), "> already opened");
        FailWith(WindowErrorCode::kDomain, WindowErrorCode::WINDOW_IS_OPENED, "Window has been opened already!",
                 Lang::windowErrorWindowIsOpenedMsg);
        return;
    }
    // Without a player, `SoundEffectDidPlayed` runs inside this call, so before `WindowWillShow`
    // and before the view is on the stack.
    _sound.Play(Bind<&ShowWindowTaskBase::SoundEffectDidPlayed>(this));
    _window->WillShow();
    WindowWillShow();
    if (!isWorkingPhase()) {
        return;
    }
    _stage = Stage::Filling;
    // The holder is entered before the view goes on the stack, so a listener that asks for the
    // same view during the next call already finds this showing.
    _windowController.HoldWindow(*_window, *this);
    _windowController.ShowWindow(_window);
    // A listener may have closed the window while it was put on the stack, and then it must not be
    // filled.
    if (_stage == Stage::Filling) {
        DoSetupWindow();
    }
    // A hook that calls `Close` while it fills the window moves the stage from `Filling` to
    // `Closing` or on to `Closed`; opening must then stop here, without cover or animation.
    if (_stage != Stage::Filling) {
        return;
    }
    _window->RebuildLayout();
    _stage = Stage::Opening;
    ReportProducts();
    AddCover();

    Ref<ITask> animation = _stage == Stage::Opening ? CreateOpenAnimation() : nullptr;
    // Checked again because `CreateOpenAnimation` is a hook too and may have closed the window.
    if (_stage != Stage::Opening) {
        return;
    }
    if (animation) {
        // Kept so that `Close` can cut the animation short.
        _openAnimation = animation;
        ExecuteChildTask(std::move(animation), Bind<&ShowWindowTaskBase::OnOpenAnimationComplete>(this));
    } else {
        CompleteOpening();
    }
}

void ShowWindowTaskBase::OnClosingShowingComplete(const TaskResult&) {
    StopWaiting();
    // Goes through all the checks of `ShowWindow` anew, since another task may have taken the view
    // in the meantime.
    if (isWorkingPhase()) {
        ShowWindow();
    }
}

// Clears the link first, so a second call does nothing. The held showing may be gone already, as
// the link is weak. If this task ends while it waits, the callback must be taken back, or the
// other showing would call a finished task.
void ShowWindowTaskBase::StopWaiting() {
    if (const Ref<ShowWindowTaskBase> awaited = std::exchange(_awaited, nullptr).Lock()) {
        awaited->RemoveOnCompleteCallback(Bind<&ShowWindowTaskBase::OnClosingShowingComplete>(this));
    }
}

// Concerns store windows only, and runs after the filling so that the products are there. Each
// product gives one offer, repeats included: three products make three offers. An empty store is
// logged and not reported, and the show goes on.
void ShowWindowTaskBase::ReportProducts() const {
    const Ref<UIStoreWindowBase> store = TryAs<UIStoreWindowBase>(_window);
    if (!store) {
        return;
    }
    std::vector<StoreOffer> offers;
    for (const Ref<IProduct>& product : store->products()) {
        offers.push_back({product->purchaseItem()->type(), product->purchaseItem()->price()->currency().type});
    }
    if (offers.empty()) {
        LogError(Concat("Window ", _window, " mark as store, but does not contain products"));
    } else {
        ReportStoreOpen(SAnalytics::economy(), offers);
    }
}

void ShowWindowTaskBase::AddCover() {
    CoverMode mode = coverMode();
    // This window is on the stack already, so a count above 1 means that another one is open. With
    // two windows, `Partial` becomes `Cover`, while `Hide` stays `Hide`.
    if (_windowController.openedWindows().size() > 1 && mode != CoverMode::Hide && mode != CoverMode::Show) {
        mode = CoverMode::Cover;
    }
    _hasCover = true;
    _windowController.AddCoverState(_window, mode, windowName());
}

void ShowWindowTaskBase::OnOpenAnimationComplete(const TaskResult& result) {
    // `Close` interrupts this animation after it has set `Closing`, so the outcome of an animation
    // cut short is not taken for a failure.
    if (!isWorkingPhase() || _stage != Stage::Opening) {
        return;
    }
    if (result.error()) {
        FailWith(WindowErrorCode::kDomain, WindowErrorCode::ANIMATION_FAILED, "Open animation failed!",
                 Lang::windowErrorWindowIsOpenedMsg, result.error());
    } else {
        CompleteOpening();
    }
}

void ShowWindowTaskBase::CompleteOpening() {
    _stage = Stage::Shown;
    // The view's close button reaches this task only from here on, once the opening is over.
    _window->AddCloseButtonCallback(Bind<&ShowWindowTaskBase::OnCloseButtonClicked>(this));
    OnWindowShown();
    // `OnWindowShown` may have closed the window, which then must not be told that it is shown.
    if (_stage == Stage::Shown) {
        _window->OnShown();
    }
}

// Closing

void ShowWindowTaskBase::OnCloseButtonClicked(UIWindow&, const ResultData& closeData) {
    Close(closeData);
}

void ShowWindowTaskBase::Close(ResultData closeData) {
    // Keeps the task alive to the end of this method, whatever the hooks and listeners below let
    // go of.
    const Ref<Object> self = Self(this);
    // Nothing is on the stack yet, so the task just succeeds with the data; neither
    // `WindowWillClose` nor `OnWindowClosed` runs.
    if (_stage == Stage::Preparing && isWorkingPhase()) {
        Succeed(std::move(closeData));
        return;
    }
    if (_stage == Stage::Preparing || _stage >= Stage::Closing) {
        return;
    }
    // Set before anything else is called, so that a `Close` from a hook or listener below returns
    // at once.
    _stage = Stage::Closing;
    setPredefinedResult(closeData);
    WindowTrace("DoClose <", windowName(), ">");
    _openAnimation.Interrupt();
    _sound.Stop();
    _window->WillClose();
    WindowWillClose();
    Closing.Raise(closeData);
    RemoveCover();

    // A task that is no longer working, as in an interruption, gets no animation and closes within
    // this call.
    Ref<ITask> animation = isWorkingPhase() ? CreateCloseAnimation() : nullptr;
    if (_stage != Stage::Closing) {
        return;
    }
    if (animation) {
        ExecuteChildTask(std::move(animation), Bind<&ShowWindowTaskBase::OnCloseAnimationComplete>(this));
    } else {
        CompleteClosing();
    }
}

void ShowWindowTaskBase::OnCloseAnimationComplete(const TaskResult& result) {
    if (!isWorkingPhase()) {
        return;
    }
    if (result.error()) {
        FailWith(WindowErrorCode::kDomain, WindowErrorCode::ANIMATION_FAILED, "Close animation failed!",
                 Lang::windowErrorWindowCloseFailedMsg, result.error());
    } else {
        CompleteClosing();
    }
}

// The data given to `Close` goes before the view's own result, which is used only when there was
// none. `Unregister` has set `Closed` by then, so `OnComplete` does not take the view off or call
// `OnClosed` a second time.
void ShowWindowTaskBase::CompleteClosing() {
    Unregister();
    const Result windowResult = _window->OnClosed();
    Trace("Window <", windowName(), "> closed.");
    if (isWorkingPhase()) {
        OnWindowClosed(predefinedResult() ? predefinedResult() : windowResult.data());
    }
}

void ShowWindowTaskBase::DoInterrupt() {
    OnInterrupted();
    // At these two stages the view is not on the stack by this task's doing, so there is nothing
    // to close.
    if (_stage != Stage::Preparing && _stage != Stage::Closed) {
        _window->Close(Make<Error>(errorDomain(), WindowErrorCode::INTERRUPTED,
                                   "ShowWindowTask show has been interrupted!",
                                   Lang::windowErrorInterruptedMsg.ToString()));
    }
}

void ShowWindowTaskBase::OnComplete() {
    StopWaiting();
    // `Closed` is set first, so a `Close` from the hooks below does nothing; the stage reached
    // decides what is left to undo.
    const Stage reached = std::exchange(_stage, Stage::Closed);
    RemoveCover();
    if (reached != Stage::Preparing && reached != Stage::Closed) {
        Unregister();
        // A window that ended while it was being filled never began to open, so it gets no
        // `OnClosed`.
        if (reached != Stage::Filling) {
            _window->OnClosed();
        }
    }
    _sound.Release();
    TaskBase::OnComplete();
    OnShowCompleted();
    // Only now may a showing that waits for the view take it: this one's hooks have done with it.
    if (_window) {
        // A task that ends before its setup has no view to release.
        _windowController.ReleaseWindow(*_window, *this);
    }
}

// Both `Close` and `OnComplete` come here; the flag lets only the first of them remove the cover.
void ShowWindowTaskBase::RemoveCover() {
    if (std::exchange(_hasCover, false)) {
        _windowController.RemoveCoverState(_window, windowName());
    }
}

void ShowWindowTaskBase::Unregister() {
    // Comes before the view leaves the stack, so listeners of that change find the task closed
    // already.
    _stage = Stage::Closed;
    _window->RemoveCloseButtonCallback(Bind<&ShowWindowTaskBase::OnCloseButtonClicked>(this));
    _windowController.CloseWindow(_window);
}

std::string ShowWindowTaskBase::windowName() const {
    return EnumName(_window->window());
}

}  // namespace calverin

/*
 * Stands in for the window layer and the board's view controller, so that level code can run with
 * no user interface around it. Steps that the flow waits for, preparing popups and showing the
 * goals, get a task that succeeds at once; requests for a real window, alert or cover throw
 * straight away. The only thing displayed is the board's view, which the host supplies at
 * construction.
 */
#include "editor/match3_views.h"

#include "editor/match3_tasks.h"

namespace calverin::editor {

// `isSetupCompleted()` is true from the start, so code that checks it first has no reason to call
// this.
void Match3WindowController::Setup(IUIController& /*uiController*/, IPrefabController& /*prefabController*/,
                                   IObjectManager& /*objectManager*/, WindowTaskFactory& /*taskFactory*/,
                                   IErrorHandler& /*errorHandler*/) {
    ThrowNotNeeded();
}

// Needs no return value, because `ThrowNotNeeded()` is declared `[[noreturn]]`; without that
// attribute the function would run off its end.
bool Match3WindowController::IsWindowOpened(const Ref<UIWindow>& /*window*/) const {
    ThrowNotNeeded();
}

void Match3WindowController::ShowWindow(Ref<ITask> /*showWindowTask*/) {
    ThrowNotNeeded();
}

void Match3WindowController::ShowWindow(const Ref<UIWindow>& /*window*/) {
    ThrowNotNeeded();
}

void Match3WindowController::CloseWindow(const Ref<UIWindow>& /*window*/) {
    ThrowNotNeeded();
}

void Match3WindowController::HoldWindow(const UIWindow& /*window*/, ShowWindowTaskBase& /*showing*/) {
    ThrowNotNeeded();
}

Ref<ITask> Match3WindowController::CreatePrepareWindows(std::vector<Ref<IPopupOwner>> /*setupList*/, bool /*isSoft*/) {
    return Make<Match3AutoSucceedTask>();
}

Ref<ITask> Match3WindowController::CreateShowComplexAlert(const AlertParams& /*alert*/) {
    ThrowNotNeeded();
}

void Match3WindowController::ShowAlert(std::string /*text*/, std::string /*title*/, Caption /*okCaption*/,
                                       bool /*showCloseButton*/, AlertIconType /*iconType*/) {
    ThrowNotNeeded();
}

void Match3WindowController::ShowErrorAlert(std::string /*text*/, bool /*showButtons*/, AlertIconType /*iconType*/) {
    ThrowNotNeeded();
}

void Match3WindowController::AddCoverState(const HoldKey& /*key*/, CoverMode /*coverMode*/,
                                           std::string_view /*reason*/) {
    ThrowNotNeeded();
}

void Match3WindowController::RemoveCoverState(const HoldKey& /*key*/, std::string_view /*reason*/) {
    ThrowNotNeeded();
}

// Throws like the other refusals, so whoever owns this controller must not send it this notice as
// part of an ordinary shutdown.
void Match3WindowController::WillDispose() {
    ThrowNotNeeded();
}

// The view is checked as it is moved in, so `view()` hands out the one that passed, for as long as
// this controller lives.
Match3GameViewController::Match3GameViewController(Ref<IGameView> view) : _view(Require(std::move(view), "view")) {}

// The view is fixed at construction and cannot be exchanged later; a new view needs a new
// controller.
void Match3GameViewController::SetupGameView(Ref<IGameView> /*gameView*/) {
    ThrowNotNeeded();
}

// The same task serves as the window: a listener added to it hears "Ready" before
// `AddEventListener` returns, and executing it succeeds at once, so neither way of waiting holds
// up play.
Ref<IShowLevelGoalsWindowTask> Match3GameViewController::CreateShowLevelGoalsWindow(Ref<GoalList> /*goals*/) {
    return Make<Match3AutoSucceedTask>();
}

Ref<ITask> Match3GameViewController::CreateStartLevelWindow(Ref<IGameParams> /*gameParams*/, StartGameState /*state*/) {
    ThrowNotNeeded();
}

Ref<ITask> Match3GameViewController::CreateShowExitLevelWindow(Ref<GoalList> /*goals*/, bool /*isUnlimitedLivesActive*/,
                                                               bool /*isBoosterUsed*/) {
    ThrowNotNeeded();
}

Ref<ITask> Match3GameViewController::CreateShowBoosterPurchase(Ref<IBoosterProduct> /*boosterProduct*/,
                                                               Ref<IGameParams> /*gameParams*/) {
    ThrowNotNeeded();
}

Ref<ITask> Match3GameViewController::CreateShowBoosterUnlockedWindow(Ref<IBoosterProduct> /*unlockedBooster*/) {
    ThrowNotNeeded();
}

}  // namespace calverin::editor

// The controller's set-up, and the tasks that it hands out.
#include "story/investigation/controller/investigation_controller_impl.h"

#include "app/engine/reference_fields.h"
#include "app/input/input_controller.h"
#include "economy/purchase/purchase_controller.h"
#include "story/chapter/chapter_controller.h"
#include "story/investigation/investigation_views.h"
#include "ui/framework/controller/ui_controller.h"

namespace calverin {

// Checks what a request needs, then passes it on to the task factory, the investigation or the UI.
// Setup has to come first: it fills _app, and app() and tasks() refuse to go on until set-up is
// complete. It also registers this object as the speed-up checkout and as a mouse listener. The
// other shared state is _investigation, which some methods demand through RequireInvestigation and
// others treat as optional. DoManagedDispose lets go of it and takes the mouse handler off again.
void InvestigationController::Setup(const Collaborators& collaborators) {
    _app.emplace(collaborators);
    collaborators.purchases.RegisterCheckout<ISpeedUpActionTimerProduct>(PurchaseItemType::SpeedUpAction, *this);
    collaborators.input.onMouseClick.Add(Bind<&InvestigationController::OnMouseClick>(this));
    SetupComplete();
}

const InvestigationController::Collaborators& InvestigationController::app() const {
    // Comes before the dereference, because an empty optional must not be read.
    CheckIsSetupCompleted();
    return *_app;
}

const Ref<IInvestigation>& InvestigationController::RequireInvestigation(const char* complaint) const {
    if (!_investigation) {
        throw InvalidOperationException(complaint);
    }
    return _investigation;
}

// The caller evaluates the condition and passes the result; `expected` only feeds the message. The
// failing path reads the state from _investigation, so one must be present before this is called.
void InvestigationController::RequireState(bool isRight, InvestigationState expected) const {
    if (!isRight) {
        throw InvalidOperationException(
            Concat("Invalid investigation state ", _investigation->state(), ". Should be: ", expected, "."));
    }
}

// Dereferences _investigation without testing it, so its presence must be established first.
void InvestigationController::RequireScriptRunner() const {
    if (!_investigation->scriptRunner()) {
        throw InvalidOperationException("Investigation script runner can't be null.");
    }
}

void InvestigationController::RequireInProgressForScript() const {
    const InvestigationState state =
        RequireInvestigation("InvestigationController current investigation hasn't been found!")->state();
    if (state != InvestigationState::InProgress) {
        throw InvalidOperationException(
            Concat("InvestigationController current investigation state (", state, ") is inappropriate!"));
    }
}

bool InvestigationController::IsPrologueBeyondFirstMission() const {
    if (!_investigation || !_investigation->seasonChapter().isPrologue()) {
        return false;
    }
    const Missions& missions = _investigation->GetAvailableMissions();
    // An empty list gives false, since front() needs an element. With missions 2 and 3 available,
    // front() is 2 and the answer is true; with mission 1 in front it is false, whatever follows.
    return !missions.empty() && missions.front()->num() > 1;
}

Ref<ITask> InvestigationController::CreateInvestigationScriptsLoad(SeasonChapter chapter) {
    return tasks().CreateInvestigationScriptsLoad(chapter);
}

Ref<ITask> InvestigationController::CreateRunInvestigation() {
    return tasks().CreateRunInvestigation();
}

Ref<ITask> InvestigationController::CreateInvestigationRestore() {
    return tasks().CreateInvestigationRestore(RequireInvestigation());
}

Ref<ITask> InvestigationController::CreateActionCompletedTask() {
    // Without an investigation this test is passed over, and RequireInProgressForScript below
    // throws with its own message. Past both, the investigation and its starting action are known
    // to be set, so the last line can dereference.
    if (_investigation && !_investigation->startingAction()) {
        throw InvalidOperationException("InvestigationController current action hasn't been found!");
    }
    RequireInProgressForScript();
    return tasks().CreateActionCompleted(_investigation->startingAction());
}

Ref<ITask> InvestigationController::CreateInvestigationCompletedTask() {
    RequireInProgressForScript();
    return tasks().CreateInvestigationCompleted(_investigation);
}

// The checks run in the order location, investigation, chapter, and the location is moved only
// after all three. `setupTask` is not checked, so null travels on to the factory.
Ref<ITask> InvestigationController::CreateChangeLocationInInvestigation(Ref<ILocation> location, Ref<ITask> setupTask) {
    Require(location, "location");
    RequireInvestigation("Investigation is not defined");
    const Ref<IChapter>& chapter = app().chapters.currentChapter();
    if (!chapter) {
        throw InvalidOperationException("Chapter is not defined");
    }
    return tasks().CreateChangeLocationInInvestigation(chapter, _investigation, std::move(location),
                                                       std::move(setupTask));
}

void InvestigationController::ChangeLocation(Ref<ILocation> location) {
    Trace("ChangeLocation on ", Require(location, "location"));
    // The model refuses its current location, so an equal one is filtered out here. Without an
    // investigation the call ends after the trace.
    if (_investigation && _investigation->currentLocation() != location) {
        _investigation->ChangeLocation(std::move(location));
    }
}

void InvestigationController::SetCutScene(Ref<ICutScene> cutScene, CutSceneState state) {
    // Without an investigation the scene is dropped, yet the state below is still tracked and
    // announced.
    if (_investigation) {
        _investigation->setCutScene(std::move(cutScene));
    }
    // The new state is stored before the event is raised, so a listener that reads cutSceneState()
    // gets the new value. Going from None to Started raises once; a second Started replaces the
    // scene above but raises nothing.
    if (std::exchange(_cutSceneState, state) != state) {
        CutSceneStateChanged.Raise(state);
    }
}

void InvestigationController::SetLocationScreenElementsVisibility(std::optional<bool> isTopVisible,
                                                                  std::optional<bool> isBottomVisible,
                                                                  std::string_view reason, DidComplete onComplete) {
    app().ui.SetLocationScreenElementsVisibility(RequireInvestigation("Current investigation not found."), isTopVisible,
                                                 isBottomVisible, reason, std::move(onComplete));
}

Ref<ITask> InvestigationController::CreateSetLocationScreenElementsVisibility(std::optional<bool> isTopVisible,
                                                                              std::optional<bool> isBottomVisible,
                                                                              std::string reason) {
    return tasks().CreateSetLocationScreenElementsVisibility(isTopVisible, isBottomVisible, std::move(reason));
}

Ref<ITask> InvestigationController::CreateAddActionWithTimerMarkersOnLocation() {
    return tasks().CreateAddActionWithTimerMarkersOnLocation(RequireInvestigation());
}

Ref<ITask> InvestigationController::CreateShowActionWithTimerCompleteWindow(Ref<IMission> mission) {
    const Ref<IChapter>& chapter = app().chapters.currentChapter();
    if (!chapter) {
        throw InvalidOperationException("Current chapter is null");
    }
    return tasks().CreateShowActionWithTimerCompleteWindow(
        std::move(mission), chapter,
        WindowOnce(_actionTimerCompleteWindow, app().windows, "Prefabs/UI/Windows/Mission/ActionTimerCompleteWindow"));
}

Ref<ITask> InvestigationController::CreateShowNotEnoughStarsWindow() {
    return tasks().CreateShowNotEnoughStarsWindow(
        WindowOnce(_notEnoughStarsWindow, app().windows, "Prefabs/UI/Windows/Stars/NotEnoughStarsWindow"));
}

Ref<ITask> InvestigationController::CreateShowTwoWeeksBeforeWindow(bool showImmediately) {
    return tasks().CreateShowTwoWeeksBefore(
        WindowOnce(_twoWeeksBeforeWindow, app().windows, "Prefabs/UI/Windows/TwoWeeksBefore/TwoWeeksBeforeWindow"),
        showImmediately);
}

Ref<ITask> InvestigationController::CreatePurchaseCheckout(Ref<ISpeedUpActionTimerProduct> product,
                                                           const std::string& transactionUid) {
    return tasks().CreateSpeedUpActionTimerProductCheckout(Require(std::move(product), "purchaseable"), transactionUid);
}

void InvestigationController::DoManagedDispose() {
    _showMissions.Interrupt();
    _completeAction = nullptr;
    StopListening();
    _investigation = nullptr;
    DisposeFields(_actionTimerCompleteWindow, _notEnoughStarsWindow, _twoWeeksBeforeWindow);
    // Tests _app itself, since app() insists on a completed set-up and disposal may come without
    // one. The Bind expression has to name the same method and object as in Setup, so that it
    // matches the handler added there.
    if (_app) {
        _app->input.onMouseClick.Remove(Bind<&InvestigationController::OnMouseClick>(this));
    }
}

}  // namespace calverin

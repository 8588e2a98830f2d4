/*
 * Turns taps on scene objects into script actions. A tap comes in by name and is matched with the
 * current location's objects; one of the actions whose characters are free and whose restrictions
 * are met is picked at random, and with none left the player's character says so instead. One task
 * runs at a time: a new one interrupts the old, and its end goes through `EndCurrentAction`, which
 * releases the characters locked under this controller. A separate path answers long presses on
 * objects that cannot be restyled. `Setup` must come first, and taps have no effect until
 * `SetEnvironment` has given the locations.
 */
#include "story/location/interactive/interactive_object_controller_impl.h"

#include "app/input/input_controller.h"
#include "localization/lang_util.h"
#include "outward/analytics/analytics.h"
#include "presentation/scene/location/scene_view.h"
#include "story/chapter/location_controller.h"
#include "story/investigation/investigation_controller.h"
#include "story/location/customizable/customizable_object_controller.h"
#include "story/location/customizable/customizable_task_factory.h"
#include "story/location/customizable/long_tap_tasks.h"
#include "story/location/interactive/action_restrictions.h"
#include "story/location/life/location_life_simulation_controller.h"
#include "story/scene/scene_view_controller.h"
#include "story/script/character/character.h"
#include "story/script/character/character_controller.h"
#include "story/script/character_view/iso_character_view.h"
#include "story/script/runner/embedded_script_runner.h"
#include "support/random/random_generator.h"

namespace calverin {
namespace {

constexpr std::string_view kNoPlayerCharacter = "Current player character not found.";

std::vector<std::vector<std::string>> NotAvailableSpeeches() {
    std::vector<std::vector<std::string>> speeches;
    for (const std::vector<LocalizedString>& speech : LangUtil::interactiveNotAvailableSpeeches()) {
        std::vector<std::string>& phrases = speeches.emplace_back();
        for (const LocalizedString& phrase : speech) {
            phrases.push_back(phrase.ToString());
        }
    }
    return speeches;
}

template <class T>
bool HasViewOfKind(const std::vector<Ref<IView>>& views) {
    return std::any_of(views.begin(), views.end(), IsA<T, IView>);
}

}  // namespace

void InteractiveObjectController::Setup(Collaborators collaborators) {
    SetupComplete();
    _with.emplace(std::move(collaborators));
    // These four subscriptions are undone one by one in `DoManagedDispose`; one added here needs
    // its removal there.
    _with->inputController.AddInteractionChangeHandler(Bind<&InteractiveObjectController::OnInteractionChanged>(this));
    _with->activityController.AddActivityStateChangeHandler(
        Bind<&InteractiveObjectController::OnActivityStateChanged>(this));
    _with->inputController.onMouseDown.Add(Bind<&InteractiveObjectController::OnPointerDown>(this));
    _with->inputController.onMouseUp.Add(Bind<&InteractiveObjectController::OnPointerUp>(this));
    _isInteractive = true;
}

void InteractiveObjectController::SetEnvironment(Ref<IEmbeddedScriptRunner> runner,
                                                 std::vector<Ref<InteractiveLocation>> locations) {
    _runner = Require(std::move(runner), "runner");
    _locations = std::move(locations);
}

void InteractiveObjectController::UpdateInteractiveObjects() {
    CheckIsSetupCompleted();
    _performedActions.clear();
    const Ref<ISceneView>& sceneView = _with->sceneViewController.view();
    if (!sceneView) {
        throw InvalidOperationException("SceneView not found!");
    }
    for (const Ref<IInteractiveObjectComponent>& view : sceneView->GetViews<IInteractiveObjectComponent>()) {
        // From here on the view has this controller as its context, whose `Action` turns a tapped
        // view into its name.
        view->setContext(this);
        view->setTimeManager(&_with->timeManager);
    }
}

// False before `Setup`, as `_with` is tested ahead of its members, and after disposal, which turns
// the switch off.
bool InteractiveObjectController::isInteractiveAvailable() const {
    return _isInteractive && _with && _with->activityController.currentState() != UserActivityState::Active &&
           _with->inputController.enabled();
}

void InteractiveObjectController::Action(const Ref<IInteractiveObjectComponent>& interactiveObject) {
    OnInteractiveObjectClick(Require(interactiveObject, "interactiveObject")->name());
}

void InteractiveObjectController::OnInteractiveObjectClick(std::string_view name) {
    RequireNotEmpty(name, "name");
    // A second tap on the object whose action is running is dropped. The name is empty while the
    // character says that nothing is available, so another tap then starts a speech afresh.
    if (!isInteractiveAvailable() || name == _currentObjectName) {
        return;
    }
    // These references keep the location and the object for the report below, even if the action
    // replaces the environment meanwhile.
    const Ref<ILocation> location = _with->locationController.currentLocation();
    const Ref<InteractiveObject> object = location ? FindObject(location->uid(), name) : nullptr;
    if (!object) {
        return;
    }
    Actions available = object->actions();
    std::erase_if(available, [this](const Ref<InteractiveAction>& action) { return !IsActionAvailable(*action); });
    if (available.empty()) {
        CharacterSayNotAvailable();
    } else {
        RunAction(object, ChooseAction(object, available));
    }
    // Still tells what was found at the tap, since neither branch changes `available`.
    ReportTap(location->uid(), object->name(), available.empty());
}

void InteractiveObjectController::DoManagedDispose() {
    _isInteractive = false;
    if (!_with) {
        return;
    }
    IInputController& input = _with->inputController;
    input.RemoveInteractionChangeHandler(Bind<&InteractiveObjectController::OnInteractionChanged>(this));
    input.onMouseDown.Remove(Bind<&InteractiveObjectController::OnPointerDown>(this));
    input.onMouseUp.Remove(Bind<&InteractiveObjectController::OnPointerUp>(this));
    _with->activityController.RemoveActivityStateChangeHandler(
        Bind<&InteractiveObjectController::OnActivityStateChanged>(this));
    // Its completion releases the characters through `_with`, which therefore stays filled.
    _currentAction.Interrupt();
    _performedActions.clear();
    _locations.clear();
    _runner = nullptr;
}

// Choosing

Ref<ICharacter> InteractiveObjectController::playerCharacter() const {
    const Ref<ICharacters>& characters = _with->characterController.characters();
    return characters ? characters->playerCharacter() : nullptr;
}

// Null covers an unknown location and an unknown object alike. Before `SetEnvironment` there are
// no locations, so a tap ends here and `_runner` is not reached. Of two objects with the same name
// the first is taken.
Ref<InteractiveObject> InteractiveObjectController::FindObject(std::string_view locationUid,
                                                               std::string_view name) const {
    const auto location = std::find_if(_locations.begin(), _locations.end(), [&](const Ref<InteractiveLocation>& each) {
        return each->uid() == locationUid;
    });
    if (location != _locations.end()) {
        for (const Ref<InteractiveObject>& object : (*location)->interactiveObjects()) {
            if (object->name() == name) {
                return object;
            }
        }
    }
    return nullptr;
}

// A missing investigation is passed on as null, which fails a union that has restrictions.
bool InteractiveObjectController::IsActionAvailable(const InteractiveAction& action) const {
    const Ref<InteractiveActionRestrictionUnion>& restrictions = action.restrictionUnion();
    return AreCharactersFree(action) &&
           (!restrictions || AreRestrictionsMet(*restrictions, _with->investigationController.investigation().get()));
}

// An action without characters is judged by the player's alone. `allowLocked` excuses just the
// "Default" entry: with "Default" and "a" listed and the flag set, the action is still unavailable
// while "a" is locked.
bool InteractiveObjectController::AreCharactersFree(const InteractiveAction& action) const {
    const auto isFree = [&](std::string_view uid) {
        if (uid == InteractiveAction::kDefaultCharacterUid) {
            return action.allowLocked() || !CheckIfCurrentCharacterLocked();
        }
        return !IsCharacterLocked(_with->sceneViewController.view(), uid);
    };
    const std::vector<std::string>& uids = action.characterUids();
    return uids.empty() ? isFree(InteractiveAction::kDefaultCharacterUid)
                        : std::all_of(uids.begin(), uids.end(), isFree);
}

bool InteractiveObjectController::CheckIfCurrentCharacterLocked() const {
    const Ref<ICharacter> player = playerCharacter();
    if (!player) {
        LogError(kNoPlayerCharacter);
        return false;
    }
    return IsCharacterLocked(_with->sceneViewController.view(), player->uid());
}

// No action comes again before the others have had their turn.
Ref<InteractiveAction> InteractiveObjectController::ChooseAction(const Ref<InteractiveObject>& object,
                                                                 const Actions& available) {
    std::set<Ref<InteractiveAction>>& performed = _performedActions[object];
    Actions fresh = available;
    std::erase_if(fresh, [&performed](const Ref<InteractiveAction>& action) { return performed.contains(action); });
    // With A and B available, A first leaves B for the next tap; the third tap finds none fresh,
    // so the record is cleared and either may come, B again included. The clearing also forgets
    // performed actions that are unavailable now.
    if (fresh.empty()) {
        performed.clear();
        fresh = available;
    }
    return _with->randomGenerator->GetRandom(fresh);
}

// Running

void InteractiveObjectController::RunAction(const Ref<InteractiveObject>& object,
                                            const Ref<InteractiveAction>& action) {
    // Must precede the lines below: the old action's completion clears the object name and
    // releases this controller's locks, and would otherwise undo those of the new action.
    _currentAction.Interrupt();
    _currentObjectName = object->name();
    // Locked before the script is called, with `this` as the owner whose locks `EndCurrentAction`
    // releases.
    if (const std::vector<std::string> uids = GetInvolvedCharacters(*action); !uids.empty()) {
        _with->lifeSimulationController.LockCharacters(uids, this);
    }
    Ref<ITask> task;
    try {
        task = _runner->Call(action->value());
    } catch (const Exception& exception) {
        LogError(Concat("Run interactive action of <", object->name(), "> failed: ", exception));
        // No task will complete, so the name and the locks are taken back here.
        EndCurrentAction();
        return;
    }
    // Recorded once the call has succeeded, so an action that failed to start stays fresh, while
    // one interrupted later counts as performed.
    _performedActions[object].insert(action);
    StartCurrentAction(task);
}

std::vector<std::string> InteractiveObjectController::GetInvolvedCharacters(const InteractiveAction& action) const {
    std::vector<std::string> uids = action.characterUids();
    const Ref<ICharacter> player = playerCharacter();
    if (player) {
        uids.push_back(player->uid());
    }
    const Ref<ISceneView>& sceneView = _with->sceneViewController.view();
    const auto objectView = sceneView ? sceneView->GetView<IInteractiveObjectComponent>(action.objectName()) : nullptr;
    const auto tapped = objectView ? objectView->gameObject()->GetComponentInChildren<IIsoCharacterView>() : nullptr;
    // A character's view carries the uid as its name. The player's character is already in the
    // list and is not added twice.
    if (tapped && !(player && player->uid() == tapped->name())) {
        uids.push_back(tapped->name());
    }
    return uids;
}

void InteractiveObjectController::CharacterSayNotAvailable() {
    const Ref<ICharacter> player = playerCharacter();
    // Returns before the interruption, so a running action goes on when nobody can speak.
    if (!player) {
        LogError(kNoPlayerCharacter);
        return;
    }
    _currentAction.Interrupt();
    StartCurrentAction(_with->lifeSimulationController.CreateShowRandomSpeech(player->uid(), NotAvailableSpeeches()));
}

void InteractiveObjectController::StartCurrentAction(const Ref<ITask>& task) {
    // Stored before it starts: if the task completes within `Execute`, `EndCurrentAction` clears
    // the field, and a later assignment would bring the finished task back.
    _currentAction = task;
    task->Execute(Bind<&InteractiveObjectController::OnActionCompleted>(this));
}

void InteractiveObjectController::OnActionCompleted(const TaskResult& result) {
    EndCurrentAction();
    // Only an interruption goes unlogged: a failure of another domain whose code is also 1, such as a view that is not
    // found, is a real one.
    if (result.error() && !result.isInterrupted()) {
        LogError(Concat("Interactive action failed: ", result.error()));
    }
}

// Serves both a completed task and a failed call. The name must be cleared, or further taps on the
// object would be ignored.
void InteractiveObjectController::EndCurrentAction() {
    _with->lifeSimulationController.ReleaseCharacters(this);
    _currentAction = nullptr;
    _currentObjectName.clear();
}

void InteractiveObjectController::ReportTap(const std::string& locationUid, const std::string& objectName,
                                            bool notAvailable) const {
    // Season and chapter come from the investigation, so without one the tap goes unreported.
    if (const Ref<IInvestigation>& investigation = _with->investigationController.investigation()) {
        const SeasonChapter chapter = investigation->seasonChapter();
        SAnalytics::engagement().InteractiveObjectAction(chapter.season, chapter.chapter, locationUid, objectName,
                                                         notAvailable);
    }
}

void InteractiveObjectController::OnActivityStateChanged(UserActivityState state) {
    if (state == UserActivityState::Active) {
        _currentAction.Interrupt();
    }
}

void InteractiveObjectController::OnInteractionChanged() {
    // Tested because the change may also be a switch back on, which must not stop an action.
    if (!isInteractiveAvailable()) {
        _currentAction.Interrupt();
    }
}

// Long presses

void InteractiveObjectController::OnPointerDown(const MouseButtonAction& press) {
    const std::vector<Ref<IView>>& views = press.viewsUnderMouse;
    // The refusal is for objects that answer taps; a character or something that can be restyled
    // under the pointer rules it out.
    if (!HasViewOfKind<IInteractiveObjectComponent>(views) || HasViewOfKind<IIsoCharacterView>(views) ||
        CanBeRestyled(_with->customizableObjectController.GetCustomizableObject(views))) {
        return;
    }
    const Ref<CustomizationNotAllowedTask> task =
        _with->customizableTaskFactory.CreateCustomizationNotAllowed(press.position, _with->notAllowedLabels);
    // Listed before it starts, as its completion takes it off the list; the reverse order could
    // leave a finished task behind.
    _notAllowedTasks.push_back(task);
    ExecuteTask(task, Bind<&InteractiveObjectController::OnCustomizationNotAllowedTaskComplete>(this));
}

void InteractiveObjectController::OnPointerUp() {
    // Walks a copy, newest first, because an interruption completes the task and erases it from
    // the list during the loop. Tasks already played are left to end by themselves.
    for (const auto& task : std::vector(_notAllowedTasks.rbegin(), _notAllowedTasks.rend())) {
        if (task->isExecuting() && !task->isPlayed()) {
            task->Interrupt();
        }
    }
}

void InteractiveObjectController::OnCustomizationNotAllowedTaskComplete(const TaskResult& result) {
    std::erase(_notAllowedTasks, result.task());
    if (result.error() && !result.isInterrupted()) {
        LogError(Concat("Customization not allowed failed: ", result.error()));
    }
}

}  // namespace calverin

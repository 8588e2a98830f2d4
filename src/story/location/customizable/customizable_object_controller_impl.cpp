/*
 * Restores, saves and changes the looks of a scene's customizable objects, and turns a long press
 * into the window that changes them. A press starts one delay task, whose result decides whether
 * the window opens; a release over the same object interrupts it. A saved look goes both to the
 * game service and into `_restoreList`, from which restores and later saves read, so they see it
 * before the service has answered. The service's answer matters only when it is an error, which
 * can put the former look back. Whatever reaches a collaborator through with() needs Setup first.
 */
#include "story/location/customizable/customizable_object_controller_impl.h"

#include "app/engine/reference_fields.h"
#include "app/input/input_controller.h"
#include "presentation/animation/animation_factory.h"
#include "presentation/scene/customizable/customizable_object_impl.h"
#include "presentation/scene/location/scene_view.h"
#include "service/game_service.h"
#include "story/chapter/location_controller.h"
#include "story/location/customizable/customizable_task_factory.h"
#include "story/location/customizable/long_tap_tasks.h"
#include "story/location/location_views.h"
#include "story/scene/scene_view_controller.h"
#include "ui/framework/windows/window_controller.h"

namespace calverin {
namespace {

constexpr char kCustomizationWindow[] = "Prefabs/UI/Windows/Customizable/CustomizationWindow";

}  // namespace

void CustomizableObjectController::Setup(Collaborators collaborators) {
    SetupComplete();
    _with.emplace(std::move(collaborators));
    // The collaborators are in place before this, as the handlers reach them through with().
    // DoManagedDispose removes the same two bindings, so a handler added here needs its removal
    // there.
    _with->inputController.onMouseDown.Add(Bind<&CustomizableObjectController::OnPointerDown>(this));
    _with->inputController.onMouseUp.Add(Bind<&CustomizableObjectController::OnPointerUp>(this));
}

void CustomizableObjectController::RestoreCustomizableObjects(const std::string& locationUid) {
    RequireNotEmpty(locationUid, "locationUid");
    const Ref<ISceneView> sceneView = with().sceneViewController.view();
    if (!sceneView) {
        LogError("Scene view not found");
        return;
    }
    for (const Ref<ICustomizableObject>& object : sceneView->GetViews<ICustomizableObject>()) {
        object->SetState(with().animationFactory, GetStartingState(*object, locationUid), false);
    }
}

// Saves the state that the object shows now. If the uid is empty and there is no current location
// either, the location stays empty, and the flush logs an error and stores nothing.
void CustomizableObjectController::SaveCustomizableObjectState(const Ref<ICustomizableObject>& customizableObject,
                                                               const std::string& locationUid) {
    Require(customizableObject, "customizableObject");
    const Ref<ILocation>& current = with().locationController.currentLocation();
    const std::string location = locationUid.empty() && current ? current->uid() : locationUid;
    // Read before the flush, which overwrites the very row that this looks up; afterwards the look
    // to fall back on would be lost.
    const int stored = GetStartingState(*customizableObject, location);
    FlushCustomizableObjectState({location, customizableObject->name(), customizableObject->state()},
                                 customizableObject, stored);
}

Ref<ITask> CustomizableObjectController::CreateShowCustomizationWindow(Ref<ICustomizableObject> customizableObject,
                                                                       bool storyMode) {
    Require(customizableObject, "customizableObject");
    // CreateFrameStoryChoice goes through the same field, so the story's framing and the opened
    // window share what is disposed with the controller.
    WindowOnce(_customizationWindow, with().windowController, kCustomizationWindow);
    return with().taskFactory.CreateShowCustomizationWindow(_customizationWindow, std::move(customizableObject),
                                                            storyMode);
}

Ref<ITask> CustomizableObjectController::CreateRestoreCustomizableObjectsStatesByStoryTask(
    std::vector<std::string> customizedObjects, std::vector<std::string> customizedByChapter, std::string locationUid) {
    return with().taskFactory.CreateRestoreCustomizableObjectsStatesByStoryTask(
        std::move(customizedObjects), std::move(customizedByChapter), std::move(locationUid));
}

Ref<ITask> CustomizableObjectController::CreateCleanCustomizableObject(Ref<ICustomizableObject> customizableObject) {
    return with().taskFactory.CreateCleanCustomizableObject(std::move(customizableObject));
}

Ref<ITask> CustomizableObjectController::CreateFrameStoryChoice(std::string objectUid, std::string locationUid) {
    WindowOnce(_customizationWindow, with().windowController, kCustomizationWindow);
    return with().taskFactory.CreateFrameStoryChoice(_customizationWindow, std::move(objectUid),
                                                     std::move(locationUid));
}

Ref<ITask> CustomizableObjectController::CreateCustomizableStatePlayTask(std::string objectUid,
                                                                         std::string animationUid) {
    return with().taskFactory.CreateCustomizableStatePlay(std::move(objectUid), std::move(animationUid));
}

// An object itself wins over a variant, wherever the two stand in the list: a variant of A
// followed by object B gives B. Only when no view is an object does the first variant lead up to
// the object that holds it.
Ref<ICustomizableObject> CustomizableObjectController::GetCustomizableObject(std::span<const Ref<IView>> views) const {
    if (const auto object = std::find_if(views.begin(), views.end(), IsA<ICustomizableObject, IView>);
        object != views.end()) {
        return As<ICustomizableObject>(*object);
    }
    const auto variant = std::find_if(views.begin(), views.end(), IsA<CustomizableObjectVariant, IView>);
    return variant != views.end() ? (*variant)->gameObject()->GetComponentInParent<ICustomizableObject>() : nullptr;
}

void CustomizableObjectController::DoManagedDispose() {
    // Without Setup there are no collaborators and nothing was subscribed. The field is tested
    // directly because with() insists on a finished setup.
    if (_with) {
        _with->inputController.onMouseDown.Remove(Bind<&CustomizableObjectController::OnPointerDown>(this));
        _with->inputController.onMouseUp.Remove(Bind<&CustomizableObjectController::OnPointerUp>(this));
    }
    DisposeField(_customizationWindow);
    _startUserCustomizationTrigger->Dispose();
    _restoreList.clear();
}

const CustomizableObjectController::Collaborators& CustomizableObjectController::with() const {
    CheckIsSetupCompleted();
    return *_with;
}

// A stored row beats the object's own customized() flag. With a row of state 3 the result is 3;
// with no row it is 1 for an object that counts as customized and 0 for one that does not.
int CustomizableObjectController::GetStartingState(const ICustomizableObject& object,
                                                   std::string_view locationUid) const {
    for (const CustomizableItemData& row : _restoreList) {
        // A row of state 0 is passed over as if it were missing, so a customized object with such
        // a row starts at 1, not 0.
        if (row.locationUid == locationUid && row.objectUid == object.name() && row.state != 0) {
            return row.state;
        }
    }
    return object.customized() ? 1 : 0;
}

void CustomizableObjectController::FlushCustomizableObjectState(const CustomizableItemData& item,
                                                                Ref<ICustomizableObject> object, int stored) {
    if (item.locationUid.empty()) {
        LogError("Save customizable object failed! Location not defined!");
        return;
    }
    // The callback carries the item, the object and the former look with it, because the row is
    // overwritten below without waiting for the answer.
    with().gameService.SetCustomizableObjectState(
        item.locationUid, item.objectUid, item.state,
        Bind(this, [this, item, object = std::move(object), stored](const Result& result) {
            OnSaveCustomizableObjectStateComplete(result, item, object, stored);
        }));
    if (CustomizableItemData* row = FindRestoreRow(item)) {
        *row = item;
    } else {
        _restoreList.push_back(item);
    }
}

// Matches by location and object, whatever the state. The pointer leads into `_restoreList`, so it
// must not be kept past the next push_back or SetRestoreData, which may move the rows.
CustomizableItemData* CustomizableObjectController::FindRestoreRow(const CustomizableItemData& item) {
    const auto row = std::find_if(_restoreList.begin(), _restoreList.end(), [&item](const CustomizableItemData& each) {
        return each.locationUid == item.locationUid && each.objectUid == item.objectUid;
    });
    return row == _restoreList.end() ? nullptr : &*row;
}

// A look that this device refuses to store is asked for again by the service until the save takes it. One that the
// save refuses for another cause would be gone at the next start: the object takes the stored look back, unless the
// player has chosen another since, and the player is told.
void CustomizableObjectController::OnSaveCustomizableObjectStateComplete(const Result& result,
                                                                         const CustomizableItemData& item,
                                                                         const Ref<ICustomizableObject>& object,
                                                                         int stored) {
    // An interrupted save counts as no failure: the new look stays in the row and on the object,
    // and no alert is shown.
    if (!result.error() || ErrorExtension::IsTaskInterrupted(result.error())) {
        return;
    }
    LogError(ToText(result.error()));
    CustomizableItemData* row = FindRestoreRow(item);
    // With 1 stored and 2 then 3 chosen, a refusal of 2 finds 3 in the row and changes neither row
    // nor object, though the alert below still appears.
    if (row && row->state == item.state) {
        row->state = stored;
        // Checked apart from the row: an object that shows another look by now keeps it, and a
        // save made without an object mends only the row.
        if (object && object->state() == item.state) {
            object->SetState(with().animationFactory, stored, false);
        }
    }
    with().windowController.ShowErrorAlert(result.error());
}

void CustomizableObjectController::OnPointerDown(const MouseButtonAction& press) {
    const Ref<ICustomizableObject> object = GetCustomizableObject(press.viewsUnderMouse);
    // While one delay task is held, further presses are ignored, so two waits cannot overlap.
    if (_delayTask || !CanBeRestyled(object)) {
        return;
    }
    // The field is set before the task runs, since the completion handler takes the object from
    // it.
    _delayTask = with().taskFactory.CreateDelayBeforeShowCustomizationWindow(object, with().arrows, press.position);
    ExecuteTask(_delayTask, Bind<&CustomizableObjectController::OnDelayBeforeShowWindowComplete>(this));
}

void CustomizableObjectController::OnPointerUp(const MouseButtonAction& release) {
    if (_delayTask && _delayTask->isExecuting() &&
        _delayTask->customizableObject() == GetCustomizableObject(release.viewsUnderMouse)) {
        // The field is not cleared here; the completion handler does that for an interrupted task
        // as for any other.
        _delayTask->Interrupt();
    }
}

void CustomizableObjectController::OnDelayBeforeShowWindowComplete(const TaskResult& result) {
    // Emptied first, whatever the result, or the next press would be ignored. The object is taken
    // from the task in the same step because the task may not outlive it.
    const Ref<ICustomizableObject> object = std::exchange(_delayTask, nullptr)->customizableObject();
    if (result.error()) {
        if (!result.isInterrupted()) {
            LogError(ToText(result.error()));
        }
    } else if (result.data().As<bool>()) {
        // Only a true result gets here; a false one opens nothing and logs nothing. The window
        // opens in the player's mode, not the story's.
        ExecuteTask(CreateShowCustomizationWindow(object, false));
        _startUserCustomizationTrigger->Invoke();
    }
}

}  // namespace calverin

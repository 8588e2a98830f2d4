/*
 * Runs a choice among an object's variants, from loading their icons to settling the object in its
 * final look. Setup builds the variant models, and the window then opens while the camera frames
 * the object. From OnWindowShown on, Select previews a variant on the object itself, and Complete
 * or any other closing goes through Settle, which keeps the look or puts the earlier one back.
 * Closing the window and settling the object run side by side, and the task succeeds when both are
 * done, in whichever order they end. The flags _isChoosing and _isSettling carry that state
 * between the callbacks.
 */
#include "story/location/customizable/show_customization_window_task.h"

#include "app/engine/coroutine_runner.h"
#include "core/feature/common_task_factory.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas/canvas.h"
#include "resources/loaders/model_loaders.h"
#include "story/chapter/location_controller.h"
#include "story/location/customizable/customizable_object_controller.h"
#include "story/location/customizable/customizable_task_factory.h"
#include "story/location/customizable/customization_window_animation.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/components/highlight_target.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/views/location_screen_element.h"

namespace calverin {
namespace {

Asset IconOfVariant(const ICustomizableObjectState& state) {
    return Asset::GetCustomizableIcon(state.locationUid(), state.name(), state.index());
}

/// What the window's panel covers of the screen, and in a choice that the player opens, the HUD's top row as well,
/// which stays over the room: in screen pixels from the bottom left.
std::vector<Rect> CoveredByChoice(const IUICustomizationWindow& window, const IUIController& uiController,
                                  bool storyMode) {
    std::vector<Rect> parts = window.content()->GetShownScreenParts();
    if (storyMode) {
        return parts;
    }
    for (const Ref<UILocationScreenElement>& element : uiController.GetLocationTopScreenElements()) {
        const Canvas* canvas = element->GetComponentInParent<Canvas>(Inactive::Include).get();
        const Ref<Camera> camera = canvas ? canvas->worldCamera() : nullptr;
        // An element counts as covering the room if it can be projected and seen: one without a
        // canvas camera, inactive in the hierarchy or fully transparent is passed over.
        if (!camera || !element->object().isActiveInHierarchy() || element->alpha() <= 0) {
            continue;
        }
        const Rect bounds = GetWorldBounds(element->object());
        const Vec2 a(camera->WorldToScreenPoint(Vec3(bounds.min(), 0)));
        const Vec2 b(camera->WorldToScreenPoint(Vec3(bounds.max(), 0)));
        // The projected corners are sorted again, as a camera may swap their order: (300, 900) and
        // (100, 1000) give a rectangle from (100, 900) to (300, 1000).
        parts.push_back(Rect::FromMinMax(glm::min(a, b), glm::max(a, b)));
    }
    return parts;
}

}  // namespace

void ShowCustomizationWindowTask::Setup(Ref<IUICustomizationWindow> customizationWindow,
                                        Ref<ICustomizableObject> customizableObject, bool storyMode) {
    _customizableObject = Require(std::move(customizableObject), "customizableObject");
    _storyMode = storyMode;
    const Ref<ILocation>& location = _locationController.currentLocation();
    // Variants count from 1 to 3. Index 0 is left out, since it stands for the default look.
    for (int index = 1; index <= PER_OBJECT_CUSTOMIZATION_COUNT; ++index) {
        _states.push_back(Make<CustomizableObjectState>(index, _customizableObject->name(),
                                                        location ? location->uid() : std::string()));
    }
    SetupComplete(Require(std::move(customizationWindow), "customizationWindow"));
}

void ShowCustomizationWindowTask::Select(const Ref<ICustomizableObjectState>& state) {
    if (_isChoosing) {
        ShowVariant(state->index());
    }
}

void ShowCustomizationWindowTask::Complete(bool cancel) {
    if (_isChoosing) {
        // Settle has to come before Close. It clears _isChoosing, without which WindowWillClose
        // would settle a second time as a cancel, and it sets _isSettling, by which OnWindowClosed
        // knows whether to hold the result back.
        Settle(cancel);
        Close();
    }
}

Ref<ITask> ShowCustomizationWindowTask::CreatePrepareTask() {
    // Icons that are already loaded are not asked for again, and with none left to load there is
    // no task at all.
    std::vector<Ref<ICustomizableObjectState>> notLoaded = FilterNotLoaded(_resources, _states, &IconOfVariant);
    if (notLoaded.empty()) {
        return nullptr;
    }
    return Make<LoadModelIconsTask<ICustomizableObjectState>>(_resources, std::move(notLoaded), &IconOfVariant);
}

void ShowCustomizationWindowTask::DoSetupWindow() {
    _selectedIndex = _customizableObject->state();
    window().Setup(Make<ModelList<Ref<ICustomizableObjectState>>>(_states), _storyMode);
    window().setContext(Self(this));
}

// The default look is not on offer, so an object that still has it starts from the first variant.
void ShowCustomizationWindowTask::OnWindowShown() {
    _isRowHidden = true;
    // This also moves the point to which a cancel returns: an object that came in with state 0
    // goes back to 1, not to 0, while one that came in with 2 goes back to 2.
    _selectedIndex = std::max(_selectedIndex, 1);
    _isChoosing = true;
    const Ref<ILocation>& location = _locationController.currentLocation();
    // The covered parts are measured anew whenever the routine asks, so a changed layout is taken
    // into account. The routine runs until WindowWillClose or OnShowCompleted interrupts it.
    _followingScreen = _routines.InvokeCoroutine(ChoiceCamera::FollowScreen(
        _choiceCamera, _customizableObject,
        [window = Self(&window()), &ui = _uiController, story = _storyMode] {
            return CoveredByChoice(*window, ui, story);
        },
        location ? location->uid() : std::string()));
    ShowVariant(_selectedIndex);
}

// Any other way of closing is a cancel.
void ShowCustomizationWindowTask::WindowWillClose() {
    // The exchange leaves an empty handle behind, so the interrupt in OnShowCompleted does not
    // stop the same routine twice.
    _routines.InterruptCoroutine(std::exchange(_followingScreen, {}));
    if (_isChoosing) {
        Settle(true);
    }
}

void ShowCustomizationWindowTask::OnWindowClosed(ResultData closeData) {
    // If the object is still settling, the result waits in _closeResult and OnSetStateComplete
    // finishes the task. If it has settled already, the task ends here.
    if (_isSettling) {
        _closeResult = std::move(closeData);
    } else {
        Succeed(std::move(closeData));
    }
}

void ShowCustomizationWindowTask::OnShowCompleted() {
    _routines.InterruptCoroutine(std::exchange(_followingScreen, {}));
    _isChoosing = false;
    window().setContext(nullptr);
    // Still true if the window was shown and no closing animation was created after that. Nothing
    // else would then bring the bottom row back, so its opacity is restored directly.
    if (std::exchange(_isRowHidden, false)) {
        for (const Ref<UILocationScreenElement>& element : _uiController.GetLocationBottomScreenElements()) {
            element->setAlpha(1);
        }
    }
}

Ref<ITask> ShowCustomizationWindowTask::CreateAnimation(bool opening) {
    using Timing = OpenCloseCustomizationWindowAnimation;
    // Cleared for the opening and the closing alike: before OnWindowShown the row does not yet
    // count as hidden, and a closing animation takes over bringing it back.
    _isRowHidden = false;
    // Before the opening moves the panel away to bring it in.
    const std::vector<Rect> panel = CoveredByChoice(window(), _uiController, _storyMode);
    Ref<ITask> animation = _customizableTaskFactory.CreateOpenCloseAnimation(Self(&window()), opening, _storyMode);
    if (!opening) {
        return animation;
    }
    // The camera frames the choice while the window opens, and stays as it closes. One that the player opens moves
    // the camera only where the thing does not show whole, clear of the panel and the HUD.
    const Ref<ILocation>& location = _locationController.currentLocation();
    // The camera moves for as long as the window takes to open: the story's delay in story mode,
    // otherwise the two interface animations added together. The last argument limits the move to
    // an object that does not show whole.
    return _commonTaskFactory.Parallelly(
        std::move(animation),
        _choiceCamera.Frame(*_customizableObject, panel, location ? location->uid() : std::string(),
                            _storyMode ? Timing::kStoryDelaySeconds
                                       : Timing::UI_ELEMENTS_ANIMATION_SECONDS + Timing::UI_CONTENT_ANIMATION_SECONDS,
                            !_storyMode));
}

void ShowCustomizationWindowTask::ShowVariant(int index) {
    // Exactly one model ends up selected: index 2 marks the second and clears the first and third.
    for (const Ref<ICustomizableObjectState>& state : _states) {
        state->setSelected(state->index() == index);
    }
    _customizableObject->SwitchState(uiAnimationFactory(), index,
                                     Bind<&ShowCustomizationWindowTask::OnSetStateCompleted>(this));
}

void ShowCustomizationWindowTask::OnSetStateCompleted(const Result& result) {
    const Ref<Error>& error = result.error();
    // A failed preview is logged and the choice goes on. Interruptions are not logged as failures.
    if (isWorkingPhase() && error && !ErrorExtension::IsTaskInterrupted(error) &&
        !ErrorExtension::IsAnimationInterrupted(error)) {
        LogError(Concat("Set state failed: ", error));
    }
}

void ShowCustomizationWindowTask::Settle(bool cancel) {
    _isChoosing = false;
    // Both flags are set before the state change starts. Were _isSettling set after it, a callback
    // that came at once would clear the flag too early, and OnWindowClosed would then hold the
    // result with nobody left to deliver it.
    _isSettling = true;
    const auto onSettled = Bind<&ShowCustomizationWindowTask::OnSetStateComplete>(this);
    if (cancel) {
        _customizableObject->SwitchState(uiAnimationFactory(), _selectedIndex, onSettled);
    } else {
        // Keeping a look saves it and applies the object's present state again. A cancel saves
        // nothing, as the previews were not stored either.
        _customizableObjectController.SaveCustomizableObjectState(_customizableObject, {});
        _customizableObject->SetState(uiAnimationFactory(), _customizableObject->state(), true, onSettled);
    }
}

void ShowCustomizationWindowTask::OnSetStateComplete(const Result& result) {
    if (!isWorkingPhase()) {
        return;
    }
    const Ref<Error>& error = result.error();
    if (error && !ErrorExtension::IsTaskInterrupted(error) && !ErrorExtension::IsAnimationInterrupted(error)) {
        LogError(Concat("Set customizable object state failed: ", result.error()));
    }
    _isSettling = false;
    // Empty while the window is still closing, in which case OnWindowClosed will end the task. An
    // error above does not change this: it is logged, and the task still succeeds.
    if (_closeResult) {
        Succeed(*_closeResult);
    }
}

}  // namespace calverin

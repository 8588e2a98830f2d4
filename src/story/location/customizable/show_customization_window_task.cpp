#include "story/location/customizable/show_customization_window_task.h"

#include "app/engine/coroutine_runner.h"
#include "core/feature/common_task_factory.h"
#include "resources/loaders/model_loaders.h"
#include "story/chapter/location_controller.h"
#include "story/location/customizable/customizable_object_controller.h"
#include "story/location/customizable/customizable_task_factory.h"
#include "story/location/customizable/customization_window_animation.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/views/location_screen_element.h"

namespace calverin {
namespace {

Asset IconOfVariant(const ICustomizableObjectState& state) {
    return Asset::GetCustomizableIcon(state.locationUid(), state.name(), state.index());
}

}  // namespace

void ShowCustomizationWindowTask::Setup(Ref<IUICustomizationWindow> customizationWindow,
                                        Ref<ICustomizableObject> customizableObject, bool storyMode) {
    _customizableObject = Require(std::move(customizableObject), "customizableObject");
    _storyMode = storyMode;
    const Ref<ILocation>& location = _locationController.currentLocation();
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
        Settle(cancel);
        Close();
    }
}

Ref<ITask> ShowCustomizationWindowTask::CreatePrepareTask() {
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
    _selectedIndex = std::max(_selectedIndex, 1);
    _isChoosing = true;
    if (_storyMode) {
        const Ref<ILocation>& location = _locationController.currentLocation();
        _followingScreen = _routines.InvokeCoroutine(ChoiceCamera::FollowScreen(
            _choiceCamera, _customizableObject,
            [window = Self(&window())] { return window->content()->GetShownScreenParts(); },
            location ? location->uid() : std::string()));
    }
    ShowVariant(_selectedIndex);
}

// Any other way of closing is a cancel.
void ShowCustomizationWindowTask::WindowWillClose() {
    _routines.InterruptCoroutine(std::exchange(_followingScreen, {}));
    if (_isChoosing) {
        Settle(true);
    }
}

void ShowCustomizationWindowTask::OnWindowClosed(ResultData closeData) {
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
    if (std::exchange(_isRowHidden, false)) {
        for (const Ref<UILocationScreenElement>& element : _uiController.GetLocationBottomScreenElements()) {
            element->setAlpha(1);
        }
    }
}

Ref<ITask> ShowCustomizationWindowTask::CreateAnimation(bool opening) {
    using Timing = OpenCloseCustomizationWindowAnimation;
    _isRowHidden = false;
    // Before the opening moves the panel away to bring it in.
    const std::vector<Rect> panel = window().content()->GetShownScreenParts();
    Ref<ITask> animation = _customizableTaskFactory.CreateOpenCloseAnimation(Self(&window()), opening, _storyMode);
    if (!_storyMode || !opening) {
        return animation;
    }
    // The camera frames the choice while the story's window waits to open, and stays as it closes.
    const Ref<ILocation>& location = _locationController.currentLocation();
    return _commonTaskFactory.Parallelly(
        std::move(animation),
        _choiceCamera.Frame(*_customizableObject, panel, location ? location->uid() : std::string(),
                            Timing::kStoryDelaySeconds));
}

void ShowCustomizationWindowTask::ShowVariant(int index) {
    for (const Ref<ICustomizableObjectState>& state : _states) {
        state->setSelected(state->index() == index);
    }
    _customizableObject->SwitchState(uiAnimationFactory(), index,
                                     Bind<&ShowCustomizationWindowTask::OnSetStateCompleted>(this));
}

void ShowCustomizationWindowTask::OnSetStateCompleted(const Result& result) {
    const Ref<Error>& error = result.error();
    if (isWorkingPhase() && error && !ErrorExtension::IsTaskInterrupted(error) &&
        !ErrorExtension::IsAnimationInterrupted(error)) {
        LogError(Concat("Set state failed: ", error));
    }
}

void ShowCustomizationWindowTask::Settle(bool cancel) {
    _isChoosing = false;
    _isSettling = true;
    const auto onSettled = Bind<&ShowCustomizationWindowTask::OnSetStateComplete>(this);
    if (cancel) {
        _customizableObject->SwitchState(uiAnimationFactory(), _selectedIndex, onSettled);
    } else {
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
    if (_closeResult) {
        Succeed(*_closeResult);
    }
}

}  // namespace calverin

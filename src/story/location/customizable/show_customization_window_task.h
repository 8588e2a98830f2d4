// Lets the player try an object's variants on the location itself, and keep one or go back.
#pragma once

#include "presentation/scene/customizable/customizable_object.h"
#include "story/location/customizable/choice_camera.h"
#include "story/location/customizable/customizable_object_state.h"
#include "story/location/location_views.h"
#include "ui/framework/windows/show_window_task.h"

namespace calverin {

class CustomizableTaskFactory;
class IAnimationFactory;
class ICommonTaskFactory;
class ICoroutineRunner;
class ICustomizableObjectController;
class ILocationController;
class IPlayerPrefs;
class IResourceController;
class ISceneViewController;
class IUIController;

class CustomizableObjectState final : public Model, public ICustomizableObjectState {
public:
    CustomizableObjectState(int index, std::string name, std::string locationUid)
        : _index(index), _name(std::move(name)), _locationUid(std::move(locationUid)) {}

    int index() const override { return _index; }
    const std::string& name() const override { return _name; }
    const std::string& locationUid() const override { return _locationUid; }
    bool selected() const override { return _selected; }
    void setSelected(bool selected) override { SetProperty(_selected, selected, "selected"); }
    Ref<IResource<Sprite>> iconRes() const override { return _iconRes; }
    void setIconRes(Ref<IResource<Sprite>> resource) override { _iconRes = std::move(resource); }

    std::string ToString() const override { return "CustomizableObjectState{}"; }

private:
    int _index;
    std::string _name;
    std::string _locationUid;
    bool _selected = false;
    Ref<IResource<Sprite>> _iconRes;
};

/// It ends when the window has closed and the object has settled in its final look. A choice that the story asks for
/// frames the thing and those who stand by it as the window opens, and that view holds until the story next moves the
/// camera; one that the player opens moves the camera only where the thing does not show whole.
class ShowCustomizationWindowTask final
    : public ShowWindowTask<IUICustomizationWindow, CustomizableErrorCode, LogSection::CustomizableObject>,
      public ICustomizableObjectStateContext {
public:
    static constexpr int PER_OBJECT_CUSTOMIZATION_COUNT = 3;

    using Inject = Deps<WindowServices, ILocationController, ICustomizableObjectController, CustomizableTaskFactory,
                        IResourceController, IUIController, ICommonTaskFactory, ISceneViewController, IAnimationFactory,
                        IPlayerPrefs, ICoroutineRunner>;
    ShowCustomizationWindowTask(WindowServices& services, ILocationController& locationController,
                                ICustomizableObjectController& customizableObjectController,
                                CustomizableTaskFactory& customizableTaskFactory, IResourceController& resources,
                                IUIController& uiController, ICommonTaskFactory& commonTaskFactory,
                                ISceneViewController& sceneViewController, IAnimationFactory& animationFactory,
                                IPlayerPrefs& prefs, ICoroutineRunner& routines)
        : ShowWindowTask(services),
          _locationController(locationController),
          _customizableObjectController(customizableObjectController),
          _customizableTaskFactory(customizableTaskFactory),
          _resources(resources),
          _uiController(uiController),
          _commonTaskFactory(commonTaskFactory),
          _routines(routines),
          _choiceCamera(sceneViewController, animationFactory, prefs) {}

    void Setup(Ref<IUICustomizationWindow> customizationWindow, Ref<ICustomizableObject> customizableObject,
               bool storyMode);

    /// Both count only from the end of the opening to the first `Complete`.
    void Select(const Ref<ICustomizableObjectState>& state) override;
    void Complete(bool cancel) override;

private:
    Ref<ITask> CreatePrepareTask() override;
    void DoSetupWindow() override;
    CoverMode coverMode() const override { return CoverMode::Hide; }
    Ref<ITask> CreateOpenAnimation() override { return CreateAnimation(true); }
    void OnWindowShown() override;
    void WindowWillClose() override;
    Ref<ITask> CreateCloseAnimation() override { return CreateAnimation(false); }
    void OnWindowClosed(ResultData closeData) override;
    void OnShowCompleted() override;

    Ref<ITask> CreateAnimation(bool opening);
    void ShowVariant(int index);
    void OnSetStateCompleted(const Result& result);
    void Settle(bool cancel);
    void OnSetStateComplete(const Result& result);

    ILocationController& _locationController;
    ICustomizableObjectController& _customizableObjectController;
    CustomizableTaskFactory& _customizableTaskFactory;
    IResourceController& _resources;
    IUIController& _uiController;
    ICommonTaskFactory& _commonTaskFactory;
    ICoroutineRunner& _routines;
    ChoiceCamera _choiceCamera;
    /// While the window is open, the choice is framed again on a screen of a new size.
    RoutineHandle _followingScreen;
    Ref<ICustomizableObject> _customizableObject;
    std::vector<Ref<ICustomizableObjectState>> _states;
    bool _storyMode = false;
    /// The state to which a cancel returns.
    int _selectedIndex = 0;
    bool _isChoosing = false;
    bool _isSettling = false;
    /// The opening has hidden the HUD's bottom row, and no closing has begun that brings it back.
    bool _isRowHidden = false;
    /// Kept from the window's close until the object has settled.
    std::optional<ResultData> _closeResult;
};

}  // namespace calverin

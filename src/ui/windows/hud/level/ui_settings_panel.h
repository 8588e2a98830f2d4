// The strip of four buttons that unfolds from the game screen's settings button, and the tasks that unfold and fold it.
#pragma once

#include "app/settings/settings_error_code.h"
#include "core/feature/task_base.h"
#include "core/injection/container.h"
#include "presentation/views/collider_object.h"
#include "ui/framework/views/hud_views.h"

namespace calverin {

class ISettingsController;
class UIToggleButton;
class UITransformComponent;

/// Fields: musicButton, soundButton, sendReportButton, exitButton, collider, raycastInterceptingArea; and for its
/// animations panelTransform, backgroundTransform, settingsButtonAnimated and each button's "...ButtonAnimation".
class UISettingsPanel final : public UIComponent, public IUISettingsPanel, public ICollider2D {
public:
    static void DescribeFields(FieldList& fields);

    Ref<UIButton> musicButton() const override;
    Ref<UIButton> soundButton() const override;
    Ref<UIButton> sendReportButton() const override { return _sendReportButton; }
    Ref<UIButton> exitButton() const override { return _exitButton; }
    Ref<UIRaycastInterceptingArea> raycastInterceptingArea() const override { return _raycastInterceptingArea; }
    SettingsPanelParts animationComponents() const override;
    Ref<Collider2D> GetCollider() const override { return _collider; }

    void Setup(Ref<ILocalSettings> localSettings) override;

private:
    // Passing null drops the subscription, so the settings do not call a panel that is disposed.
    void DoManagedDispose() override { Setup(nullptr); }
    // Whichever property changed, both toggles are read again, so the change's name is not needed.
    void OnSettingsChanged(IBindableModel&, const PropertyChangedEventArgs&) { ShowSettings(); }
    void ShowSettings();

    // Held as toggles because ShowSettings sets them on or off; the getters hand them out as plain
    // buttons.
    Ref<UIToggleButton> _musicButton;
    Ref<UIToggleButton> _soundButton;
    Ref<UIButton> _sendReportButton;
    Ref<UIButton> _exitButton;
    Ref<Collider2D> _collider;
    Ref<UIRaycastInterceptingArea> _raycastInterceptingArea;
    Ref<UITransformComponent> _panelTransform;
    Ref<UITransformComponent> _backgroundTransform;
    Ref<IUIAnimated> _musicButtonAnimation;
    Ref<IUIAnimated> _soundButtonAnimation;
    Ref<IUIAnimated> _reportButtonAnimation;
    Ref<IUIAnimated> _exitButtonAnimation;
    // The settings button itself is not a member; only its animation is, for animationComponents
    // to pass on.
    Ref<IUIAnimated> _settingsButtonAnimated;
    // Set exactly while OnSettingsChanged is subscribed to it; change it only through Setup, which
    // keeps the two together.
    Ref<ILocalSettings> _localSettings;
};

// Common base of the two tasks: it holds the panel and the animation factory, and leaves the steps
// to DoExecuteIfSetup in the derived classes.
class SettingsPanelTask : public DomainTask<SettingsErrorCode, LogSection::Settings> {
public:
    using Inject = Deps<IUIAnimationFactory>;
    explicit SettingsPanelTask(IUIAnimationFactory& animationFactory) : _animationFactory(animationFactory) {}

    void Setup(Ref<IUISettingsPanel> panel);

protected:
    IUIAnimationFactory& animationFactory() const { return _animationFactory; }
    // Valid only after Setup, since it follows the reference without a test.
    IUISettingsPanel& panel() const { return *_panel; }

private:
    // Held by reference, so the factory has to outlive the task.
    IUIAnimationFactory& _animationFactory;
    Ref<IUISettingsPanel> _panel;
};

class ShowSettingsPanelTask final : public SettingsPanelTask {
public:
    using Inject = Deps<ISettingsController, IUIAnimationFactory>;
    ShowSettingsPanelTask(ISettingsController& settingsController, IUIAnimationFactory& animationFactory)
        : SettingsPanelTask(animationFactory), _settingsController(settingsController) {}

private:
    void DoExecuteIfSetup() override;

    // Asked for the local settings when the task executes, not when it is built, so the panel gets
    // the ones in force at that moment.
    ISettingsController& _settingsController;
};

/// The panel goes away even if its animation fails.
class HideSettingsPanelTask final : public SettingsPanelTask {
public:
    using SettingsPanelTask::SettingsPanelTask;

private:
    void DoExecuteIfSetup() override;
    // Completes the task itself, because the panel still has to be put away after the animation
    // has ended.
    void OnFolded(const TaskResult& result);
};

}  // namespace calverin

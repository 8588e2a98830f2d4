/*
 * Keeps the music and sound toggles in step with the local settings while the panel is open, and
 * runs the tasks that unfold and fold it. The show task activates the panel, binds the settings
 * and then animates; the hide task animates first, then unbinds and deactivates. Binding and
 * unbinding both go through the panel's Setup, where null means unbound. Either task needs its own
 * Setup with a panel before it executes.
 */
#include "ui/windows/hud/level/ui_settings_panel.h"

#include "app/settings/settings_controller.h"
#include "platform/scene/collider.h"
#include "platform/scene/fields.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/components/ui_animated.h"
#include "ui/framework/components/ui_transform_component.h"
#include "ui/framework/controls/ui_toggle.h"
#include "ui/framework/covers/covers.h"

namespace calverin {

void UISettingsPanel::DescribeFields(FieldList& fields) {
    fields.Add("musicButton", &UISettingsPanel::_musicButton);
    fields.Add("soundButton", &UISettingsPanel::_soundButton);
    fields.Add("sendReportButton", &UISettingsPanel::_sendReportButton);
    fields.Add("exitButton", &UISettingsPanel::_exitButton);
    fields.Add("collider", &UISettingsPanel::_collider);
    fields.Add("raycastInterceptingArea", &UISettingsPanel::_raycastInterceptingArea);
    fields.Add("panelTransform", &UISettingsPanel::_panelTransform);
    fields.Add("backgroundTransform", &UISettingsPanel::_backgroundTransform);
    fields.Add("musicButtonAnimation", &UISettingsPanel::_musicButtonAnimation);
    fields.Add("soundButtonAnimation", &UISettingsPanel::_soundButtonAnimation);
    fields.Add("reportButtonAnimation", &UISettingsPanel::_reportButtonAnimation);
    fields.Add("exitButtonAnimation", &UISettingsPanel::_exitButtonAnimation);
    fields.Add("settingsButtonAnimated", &UISettingsPanel::_settingsButtonAnimated);
}

// Defined here rather than in the header because turning the toggle into a UIButton needs the full
// type, which the header only declares.
Ref<UIButton> UISettingsPanel::musicButton() const {
    return _musicButton;
}

Ref<UIButton> UISettingsPanel::soundButton() const {
    return _soundButton;
}

SettingsPanelParts UISettingsPanel::animationComponents() const {
    return {
        .panel = _panelTransform,
        .background = _backgroundTransform,
        .settingsButtonAnimated = _settingsButtonAnimated,
        .music = {_musicButton, _musicButtonAnimation},
        .sound = {_soundButton, _soundButtonAnimation},
        .report = {_sendReportButton, _reportButtonAnimation},
        .exit = {_exitButton, _exitButtonAnimation},
    };
}

void UISettingsPanel::Setup(Ref<ILocalSettings> localSettings) {
    // The old model is let go before the new one is stored, so a second call with the same model
    // still leaves a single subscription.
    if (_localSettings) {
        _localSettings->propertyChanged().Remove(Bind<&UISettingsPanel::OnSettingsChanged>(this));
    }
    _localSettings = std::move(localSettings);
    if (_localSettings) {
        ShowSettings();
        _localSettings->propertyChanged().Add(Bind<&UISettingsPanel::OnSettingsChanged>(this));
    }
}

// Needs _localSettings; Setup calls this, and attaches the handler that calls it, only when that
// is set.
void UISettingsPanel::ShowSettings() {
    _musicButton->setIsOn(_localSettings->isMusicEnabled());
    _soundButton->setIsOn(_localSettings->isSoundEnabled());
}

void SettingsPanelTask::Setup(Ref<IUISettingsPanel> panel) {
    _panel = Require(std::move(panel), "panel");
    SetupComplete();
}

void ShowSettingsPanelTask::DoExecuteIfSetup() {
    panel().SetActive(true);
    panel().Setup(_settingsController.localSettings());
    ExecuteChildTaskAndComplete(animationFactory().CreateShowSettingsPanelAnimation(panel().animationComponents()));
}

void HideSettingsPanelTask::DoExecuteIfSetup() {
    ExecuteChildTask(animationFactory().CreateHideSettingsPanelAnimation(panel().animationComponents()),
                     Bind<&HideSettingsPanelTask::OnFolded>(this));
}

void HideSettingsPanelTask::OnFolded(const TaskResult& result) {
    // The callback may find that the task is no longer working, and then the panel is left as it
    // is.
    if (!isWorkingPhase()) {
        return;
    }
    if (result.error()) {
        LogError(result.error()->description());
    }
    // Unbinding stops settings changes from redrawing a panel that is no longer shown; the next
    // show task binds it again.
    panel().Setup(nullptr);
    panel().SetActive(false);
    // Reached after a failed animation as well, so the caller sees success and the error goes only
    // to the log.
    Succeed();
}

}  // namespace calverin

// Keeps the settings' windows, and makes their tasks and those of the game screen's panel.
#pragma once

#include "app/settings/settings_controller.h"
#include "ui/framework/windows/window_owner.h"

namespace calverin {

class UIEnableNotifyWindow;
class UISettingsWindow;

class SettingsTaskFactory final : public WindowOwner, public ISettingsTaskFactory {
public:
    using WindowOwner::WindowOwner;
    // Needs nothing but the container, so it is set up as soon as it is made.
    void OnCreated() override { SetupComplete(); }

    Ref<ITask> CreateShowSettingsPanel(Ref<IUISettingsPanel> panel) override;
    Ref<ITask> CreateHideSettingsPanel(Ref<IUISettingsPanel> panel) override;
    Ref<ITask> CreateShowSettingsWindow() override;
    Ref<ITask> CreateShowEnableNotifyWindow() override;
    Ref<ITask> CreateLoadCommunityIcons() override;
    bool IsEnableNotifyWindowOpened() const override;

private:
    Ref<UISettingsWindow> _settingsWindow;
    Ref<UIEnableNotifyWindow> _enableNotifyWindow;
};

}  // namespace calverin

// The owner of what the player sets on this device, and the way to the settings' windows and to outside links.
#pragma once

#include "app/settings/local_settings.h"
#include "core/feature/controller.h"

namespace calverin {

class ICommunity;
class IUISettingsPanel;

/// What the settings need of the views above them, which keep their windows for reuse.
class ISettingsTaskFactory : public virtual IDisposable {
public:
    virtual Ref<ITask> CreateShowSettingsPanel(Ref<IUISettingsPanel> panel) = 0;
    virtual Ref<ITask> CreateHideSettingsPanel(Ref<IUISettingsPanel> panel) = 0;
    virtual Ref<ITask> CreateShowSettingsWindow() = 0;
    virtual Ref<ITask> CreateShowEnableNotifyWindow() = 0;
    virtual Ref<ITask> CreateLoadCommunityIcons() = 0;
    virtual bool IsEnableNotifyWindowOpened() const = 0;
};

class ISettingsController : public virtual IController {
public:
    virtual const Ref<ILocalSettings>& localSettings() const = 0;

    virtual Ref<ITask> CreateShowSettingsPanelTask(Ref<IUISettingsPanel> panel) = 0;
    virtual Ref<ITask> CreateHideSettingsPanelTask(Ref<IUISettingsPanel> panel) = 0;
    virtual Ref<ITask> CreateShowSettingsWindowTask() = 0;
    virtual Ref<ITask> CreateShowEnableNotifyWindowTask() = 0;
    virtual Ref<ITask> CreateLoadCommunityIcons() = 0;
    virtual bool IsEnableNotifyWindowOpened() const = 0;

    virtual void SetSoundEnabled(bool value) = 0;
    virtual void SetMusicEnabled(bool value) = 0;
    virtual void SetShowedKeyPoints(const KeyPointNumbers& points) = 0;
    virtual void AddShowedKeyPoints(const KeyPointNumbers& points) = 0;

    /// The player's settings change when the game service has answered; a refusal shows an alert.
    virtual void SetNotifyEnabled(bool value) = 0;

    virtual void OpenSupport() = 0;
    virtual void OpenMark() = 0;
    virtual void RequestStoreReview() = 0;
    virtual void OpenCommunity(const ICommunity& community) = 0;
};

}  // namespace calverin

// The settings controller, over the preferences, the remote settings and the player's record of the notify switch.
#pragma once

#include "app/settings/settings_controller.h"

namespace calverin {

class IApplicationManager;
class ILocalSettingsManager;
class INotifyEnabledRecord;
class IOptionsController;
class IRemoteSettingsManager;
class IWindowController;

class SettingsController final : public Controller, public ISettingsController {
public:
    // Holds references only, so each collaborator must outlive the controller.
    struct Collaborators {
        IOptionsController& optionsController;
        IWindowController& windowController;
        IApplicationManager& applicationManager;
        ILocalSettingsManager& localSettingsManager;
        IRemoteSettingsManager& remoteSettingsManager;
        ISettingsTaskFactory& taskFactory;
        INotifyEnabledRecord& notifyEnabledRecord;
    };

    // Copies the references, not the objects, so the argument itself may be a temporary.
    void Setup(const Collaborators& collaborators);

    // Does not check for Setup, unlike the methods that use with(); the model is made only there.
    const Ref<ILocalSettings>& localSettings() const override { return _localSettings; }

    // The panel is moved on to the factory, which makes the task; this class keeps no hold on it.
    Ref<ITask> CreateShowSettingsPanelTask(Ref<IUISettingsPanel> panel) override {
        return with().taskFactory.CreateShowSettingsPanel(std::move(panel));
    }
    Ref<ITask> CreateHideSettingsPanelTask(Ref<IUISettingsPanel> panel) override {
        return with().taskFactory.CreateHideSettingsPanel(std::move(panel));
    }
    Ref<ITask> CreateShowSettingsWindowTask() override { return with().taskFactory.CreateShowSettingsWindow(); }
    Ref<ITask> CreateShowEnableNotifyWindowTask() override { return with().taskFactory.CreateShowEnableNotifyWindow(); }
    Ref<ITask> CreateLoadCommunityIcons() override { return with().taskFactory.CreateLoadCommunityIcons(); }
    // Asked of the factory each time, so no flag here can fall out of step with the window.
    bool IsEnableNotifyWindowOpened() const override { return with().taskFactory.IsEnableNotifyWindowOpened(); }

    void SetSoundEnabled(bool value) override;
    void SetMusicEnabled(bool value) override;
    void SetShowedKeyPoints(const KeyPointNumbers& points) override;
    void AddShowedKeyPoints(const KeyPointNumbers& points) override;
    void SetNotifyEnabled(bool value) override;

    void OpenSupport() override;
    void OpenMark() override;
    void RequestStoreReview() override;
    void OpenCommunity(const ICommunity& community) override;

private:
    LogSection defaultLogSection() const override { return LogSection::Settings; }

    // The way to the collaborators after Setup; it checks that Setup has been completed.
    const Collaborators& with() const;
    // Takes a plain Result, so the changed flag of the fetch is left out.
    void OnRemoteSettingsComplete(const Result& result);

    // Optional because a struct of references cannot be made without them, and they are known only
    // at Setup.
    std::optional<Collaborators> _with;
    // Made in Setup and then changed in place, so observers can hold on to the same model.
    Ref<ILocalSettings> _localSettings;
};

}  // namespace calverin

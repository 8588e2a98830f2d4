/*
 * Creates the tasks behind the settings: showing and hiding the game screen's panel, opening the
 * two windows and loading the community icons. Options and player settings are fetched from the
 * container when a task is requested, so the task works with what was current at that moment. The
 * two window members are handed to `CreateShow`, and one of them later answers whether its window
 * is open.
 */
#include "ui/windows/settings/settings_task_factory.h"

#include "app/options/options_controller.h"
#include "core/feature/common_task_factory.h"
#include "economy/player/player_controller.h"
#include "platform/render/sprite.h"
#include "resources/resource_controller.h"
#include "ui/windows/hud/level/ui_settings_panel.h"
#include "ui/windows/settings/enable_notify_window.h"
#include "ui/windows/settings/show_settings_window_task.h"

namespace calverin {
namespace {

// Gives each community its icon resource and then loads the icons through a single child task.
class LoadCommunityIconsTask final : public DomainTask<SettingsErrorCode, LogSection::Settings> {
public:
    using Inject = Deps<IResourceController, ICommonTaskFactory>;
    LoadCommunityIconsTask(IResourceController& resources, ICommonTaskFactory& tasks)
        : _resources(resources), _tasks(tasks) {}

    /// The options may list no community; then there is nothing to load.
    void Setup(std::vector<Ref<ICommunity>> communities) {
        _communities = std::move(communities);
        SetupComplete();
    }

private:
    void DoExecuteIfSetup() override {
        // With no communities the task succeeds at once, without building an empty sequence.
        if (_communities.empty()) {
            Succeed();
            return;
        }
        std::vector<Ref<ITask>> loads;
        for (const Ref<ICommunity>& community : _communities) {
            const Asset icon = Asset::Icon(IconAssetType::Community, community->communityId());
            // The resource is assigned before its load has even started, and a failed load does
            // not take it back. Whoever needs the finished image has to wait for this task.
            community->setIconRes(_resources.GetResource<Sprite>(icon));
            loads.push_back(_resources.CreateLoadResource<Sprite>(icon));
        }
        // This task finishes together with the sequence.
        ExecuteChildTaskAndComplete(_tasks.Sequence(loads));
    }

    IResourceController& _resources;
    ICommonTaskFactory& _tasks;
    std::vector<Ref<ICommunity>> _communities;
};

}  // namespace

// The panel comes from the caller and is passed straight on; unlike the windows, the factory keeps
// no reference to it.
Ref<ITask> SettingsTaskFactory::CreateShowSettingsPanel(Ref<IUISettingsPanel> panel) {
    return Create<ShowSettingsPanelTask>(std::move(panel));
}

Ref<ITask> SettingsTaskFactory::CreateHideSettingsPanel(Ref<IUISettingsPanel> panel) {
    return Create<HideSettingsPanelTask>(std::move(panel));
}

Ref<ITask> SettingsTaskFactory::CreateShowSettingsWindow() {
    // The arguments after the prefab path arrive in `ShowSettingsWindowTask::Setup` behind the
    // window, so their order has to match its parameters. A current player has to exist by now,
    // because its settings are read here.
    return CreateShow<ShowSettingsWindowTask>(_settingsWindow, "Prefabs/UI/Windows/Settings/SettingsWindow",
                                              container().Shared<IOptionsController>().options(),
                                              container().Shared<IPlayerController>().current()->settings());
}

Ref<ITask> SettingsTaskFactory::CreateShowEnableNotifyWindow() {
    return CreateShow<ShowEnableNotifyWindowTask>(_enableNotifyWindow,
                                                  "Prefabs/UI/Windows/Settings/EnableNotifyWindow");
}

Ref<ITask> SettingsTaskFactory::CreateLoadCommunityIcons() {
    return Create<LoadCommunityIconsTask>(container().Shared<IOptionsController>().options()->communities());
}

// Looks at the same member that `CreateShowEnableNotifyWindow` passes on, so both have to keep
// using that one field.
bool SettingsTaskFactory::IsEnableNotifyWindowOpened() const {
    return IsOpened(_enableNotifyWindow);
}

}  // namespace calverin

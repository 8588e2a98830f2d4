#include "app/startup/steps/settings_steps.h"

#include "app/settings/settings_not_kept.h"

namespace calverin {

void TellSettingsNotKeptTask::DoExecute() {
    // The session count has been saved by now, so whatever keeps the preferences from being written has shown itself.
    Ref<ITask> alert = CreateTellSettingsNotKept(_playerPrefs, _windowController);
    // Windows can be shown from here on, so a write in play that fails is told as it fails.
    TellSettingsNotKeptAtOnce(_playerPrefs, _windowController);
    if (!alert) {
        Succeed();
        return;
    }
    ExecuteChildTaskAndComplete(std::move(alert));
}

}  // namespace calverin

#include "app/startup/steps/settings_steps.h"

#include "app/settings/player_prefs.h"
#include "localization/lang.h"
#include "ui/framework/windows/window_controller.h"

namespace calverin {

void TellSettingsNotKeptTask::DoExecute() {
    // The session count has been saved by now, so a place that takes no file has shown itself.
    const platform::LocalFault fault = _playerPrefs.saveFault();
    if (!fault) {
        Succeed();
        return;
    }
    ExecuteChildTaskAndComplete(_windowController.CreateShowAlert(
        Lang::deviceErrorSettingsNotKeptMsg.Format(fault.path.string()), Lang::deviceErrorTitle.ToString()));
}

}  // namespace calverin

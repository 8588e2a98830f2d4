/*
 * Turns a fault that the preferences could not get past into an alert, either as a task for the
 * caller to run or at once from a callback.
 */
#include "app/settings/settings_not_kept.h"

#include "app/engine/device_error.h"
#include "app/settings/player_prefs.h"
#include "localization/lang.h"
#include "ui/framework/windows/window_controller.h"

namespace calverin {

Ref<ITask> CreateTellSettingsNotKept(IPlayerPrefs& playerPrefs, IWindowController& windowController) {
    const platform::LocalFault fault = playerPrefs.TakeFaultToTell();
    if (!fault) {
        return {};
    }
    return windowController.CreateShowAlert(SettingsNotKeptMessage(fault), Lang::deviceErrorTitle.ToString());
}

void TellSettingsNotKeptAtOnce(IPlayerPrefs& playerPrefs, IWindowController& windowController) {
    playerPrefs.TellFaultsWith(
        [window = Weak<IWindowController>(Self(&windowController))](const platform::LocalFault& fault) {
            // The window controller is held weakly, so the callback does not prolong its life;
            // once it is gone, Lock gives null and the fault shows no alert.
            if (const Ref<IWindowController> windows = window.Lock()) {
                windows->ShowAlert(SettingsNotKeptMessage(fault), Lang::deviceErrorTitle.ToString());
            }
        });
}

}  // namespace calverin

#include "app/settings/settings_not_kept.h"

#include "app/settings/player_prefs.h"
#include "localization/lang.h"
#include "ui/framework/windows/window_controller.h"

namespace calverin {

namespace {

const LocalizedString& SettingsNotKeptMsg(platform::LocalFault::Kind kind) {
    using Kind = platform::LocalFault::Kind;
    switch (kind) {
        case Kind::NoRoom:
            return Lang::deviceErrorSettingsNoRoomMsg;
        case Kind::Unwritable:
        case Kind::Unsearchable:
            return Lang::deviceErrorSettingsUnwritableMsg;
        case Kind::NotAFile:
            return Lang::deviceErrorSettingsNotKeptMsg;
        default:
            return Lang::deviceErrorSettingsUnusableFileMsg;
    }
}

}  // namespace

Ref<ITask> CreateTellSettingsNotKept(IPlayerPrefs& playerPrefs, IWindowController& windowController) {
    const platform::LocalFault fault = playerPrefs.TakeFaultToTell();
    if (!fault) {
        return {};
    }
    return windowController.CreateShowAlert(SettingsNotKeptMsg(fault.kind).Format(fault.path.string()),
                                            Lang::deviceErrorTitle.ToString());
}

void TellSettingsNotKeptAtOnce(IPlayerPrefs& playerPrefs, IWindowController& windowController) {
    playerPrefs.TellFaultsWith(
        [window = Weak<IWindowController>(Self(&windowController))](const platform::LocalFault& fault) {
            if (const Ref<IWindowController> windows = window.Lock()) {
                windows->ShowAlert(SettingsNotKeptMsg(fault.kind).Format(fault.path.string()),
                                   Lang::deviceErrorTitle.ToString());
            }
        });
}

}  // namespace calverin

// The step of the main queue that tells the player what keeps the settings from being kept.
#pragma once

#include "app/model/application_error_code.h"
#include "core/injection/container.h"

namespace calverin {

class IPlayerPrefs;
class IWindowController;

/// While something that is no file stands where the preferences belong, such as a folder, no change of the sound and
/// music settings outlives the run: the player is told so once a start, with the place, and plays on.
class TellSettingsNotKeptTask final : public ApplicationTask {
public:
    using Inject = Deps<IPlayerPrefs, IWindowController>;
    TellSettingsNotKeptTask(IPlayerPrefs& playerPrefs, IWindowController& windowController)
        : _playerPrefs(playerPrefs), _windowController(windowController) {}

private:
    void DoExecute() override;

    IPlayerPrefs& _playerPrefs;
    IWindowController& _windowController;
};

}  // namespace calverin

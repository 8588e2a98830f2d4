// The step of the main queue that tells the player what keeps the settings from being kept.
#pragma once

#include "app/model/application_error_code.h"
#include "core/injection/container.h"

namespace calverin {

class IPlayerPrefs;
class IWindowController;

/// While the preferences cannot be written or read, such as on a full disk, in a folder that may not be written, from
/// a file that may not be read or where a folder stands in their place, no change of the sound and music settings
/// outlives the run: the player is told so once a start, with the cause and the place, and plays on. From then on a
/// write of any preference that meets a new fault is told at once.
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

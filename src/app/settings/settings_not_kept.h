// The one way that the player is told that the settings are not kept.
#pragma once

#include "base/object.h"

namespace calverin {

class IPlayerPrefs;
class IWindowController;
class ITask;

/// The alert that tells what keeps the preferences from being kept, such as a full disk, once for each fault that
/// arises in a run; empty when there is nothing new to tell.
Ref<ITask> CreateTellSettingsNotKept(IPlayerPrefs& playerPrefs, IWindowController& windowController);
/// From now on the same alert is shown as soon as a write of any preference meets a fault not told yet in the run.
void TellSettingsNotKeptAtOnce(IPlayerPrefs& playerPrefs, IWindowController& windowController);

}  // namespace calverin

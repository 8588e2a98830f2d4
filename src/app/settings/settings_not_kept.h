// The one way that the player is told that the sound and music settings are not kept.
#pragma once

#include "base/object.h"

namespace calverin {

class IPlayerPrefs;
class IWindowController;
class ITask;

/// The alert that tells what keeps the preferences from being kept, such as a full disk, once for each fault that
/// arises in a run; empty when there is nothing new to tell.
Ref<ITask> CreateTellSettingsNotKept(IPlayerPrefs& playerPrefs, IWindowController& windowController);

}  // namespace calverin

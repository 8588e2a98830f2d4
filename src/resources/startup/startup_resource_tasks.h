// The two steps of start-up that come before anything is loaded.
#pragma once

#include "core/injection/container.h"
#include "resources/media_types.h"
#include "resources/resource_task.h"

namespace calverin {

class IApplicationManager;
class IDirectoryManager;
class ILocalizationManager;
class IPathResolver;
class IPlayerPrefs;
class IResourceController;
class IScreenManager;

/// Deletes the files of the temporary folder, but the intro video that is still to be shown. Folders stay, and a file
/// that cannot be deleted is only logged. It runs before the player is loaded, so the intro's preparation deletes the
/// copy that it spares for a player who has seen the intro. A link in the folder is no folder of the game's: it is
/// replaced by a folder of its own.
class StartupClearTemporaryDirectoryTask final : public ResourceTask {
public:
    using Inject =
        Deps<IResourceController, IDirectoryManager, IApplicationManager, ILocalizationManager, IPathResolver>;
    StartupClearTemporaryDirectoryTask(IResourceController& resourceController, IDirectoryManager& directoryManager,
                                       IApplicationManager& applicationManager,
                                       ILocalizationManager& localizationManager, IPathResolver& pathResolver);

    /// `isIntroShowed` is asked when the task runs.
    void Setup(VideoResolution introResolution, Delegate<bool()> isIntroShowed);

private:
    void DoExecuteIfSetup() override;
    void OnFileDeleted(const TaskResult& result);
    std::vector<std::string> CollectFiles();
    void UnlinkFoldersIn(const std::string& dataFolder, const std::string& folder);

    IResourceController& _resourceController;
    IDirectoryManager& _directoryManager;
    IApplicationManager& _applicationManager;
    ILocalizationManager& _localizationManager;
    IPathResolver& _pathResolver;
    VideoResolution _introResolution = VideoResolution::None;
    Delegate<bool()> _isIntroShowed;
};

/// Chooses the largest variant that both the density and the size of the screen call for.
class StartupDetermineResourceVariantTask final : public ResourceTask {
public:
    using Inject = Deps<IResourceController, IScreenManager, IPlayerPrefs>;
    StartupDetermineResourceVariantTask(IResourceController& resourceController, IScreenManager& screenManager,
                                        IPlayerPrefs& prefs)
        : _resourceController(resourceController), _screenManager(screenManager), _prefs(prefs) {}

    /// Takes the `reducedValue` of the device's performance, from 0 to 1.
    void Setup(float reducedPerformance);

private:
    void DoExecuteIfSetup() override;

    IResourceController& _resourceController;
    IScreenManager& _screenManager;
    IPlayerPrefs& _prefs;
    float _reducedPerformance = 0;
};

}  // namespace calverin

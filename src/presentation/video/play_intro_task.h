// The whole intro: loads it, asking again while the network fails, plays it, and saves that it has been seen.
#pragma once

#include "core/injection/container.h"
#include "presentation/video/video_error_code.h"
#include "resources/resource.h"

namespace calverin {

class IConnectionErrorHandler;
class IIntroRecord;
class IIntroScreen;
class IResourceController;
class IUIController;
class IVideoController;
class IVideoManager;

// Setup must come before execution, since it provides the resource that all later steps read. The
// services are held by reference and not owned, so they have to outlive the task, its disposal
// included.
class PlayIntroTask final : public VideoTask {
public:
    using Inject = Deps<IVideoController, IVideoManager, IResourceController, IIntroRecord, IUIController, IIntroScreen,
                        IConnectionErrorHandler>;
    // The parameters follow the order of the types in Inject; a new service has to be added to
    // both.
    PlayIntroTask(IVideoController& videoController, IVideoManager& videoManager,
                  IResourceController& resourceController, IIntroRecord& introRecord, IUIController& uiController,
                  IIntroScreen& introScreen, IConnectionErrorHandler& connectionErrorHandler);

    /// With `clearAfterPlaying`, the task's disposal destroys the player and forgets its resource.
    void Setup(const Asset& asset, bool clearAfterPlaying);

private:
    void DoExecuteIfSetup() override;
    void OnComplete() override;
    void DoManagedDispose() override;

    void Load();
    void ShowMainPreloader();
    void HideMainPreloader();
    void OnLoadComplete(const TaskResult& result);
    void OnConnectionAlertClosed(const Result& result);
    void OnPlayComplete(const TaskResult& result);
    void OnIntroShowedSaved(const Result& result);

    IVideoController& _videoController;
    IVideoManager& _videoManager;
    IResourceController& _resourceController;
    IIntroRecord& _introRecord;
    IUIController& _uiController;
    IIntroScreen& _introScreen;
    IConnectionErrorHandler& _connectionErrorHandler;
    // Set by Setup and given up on disposal. Its data is the player, and is null until a load has
    // succeeded.
    Ref<IResource<IVideoPlayer>> _resource;
    bool _clearAfterPlaying = false;
    // This flag and the two below record what the task changed in the interface and still has to
    // undo. The two preloader flags hold what the show call returned, not merely that it was made.
    bool _areScreenElementsHidden = false;
    bool _isMainPreloaderShown = false;
    bool _isBlackPreloaderShown = false;
};

}  // namespace calverin

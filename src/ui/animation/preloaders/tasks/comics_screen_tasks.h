// The tasks that show comics while a chapter or a location loads. Their owner calls `Ready` when it has; they succeed
// when the player has then tapped the launch button.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/animation/preloaders/tasks/main_screen_tasks.h"

namespace calverin {

class ICleanupController;
class IComicsPage;
class ICurrentInvestigation;
class IConnectionErrorHandler;
class ICoroutineRunner;
class IInvestigationLaunchPreloaderView;
class IInvestigationPreloaderView;
class IKeyPointComicsPage;
class ILocationLaunchPreloaderView;
class IPlayerController;
class IResourceController;
class ISettingsController;

/// Holds a comics preloader and the load of its pictures, and gives both back however it ends.
class ShowComicsScreenTask : public PreloaderTask, public virtual IShowLaunchScreenTask {
public:
    void SetComics(Ref<IComics> comics) final;
    void Ready() final;

protected:
    ShowComicsScreenTask(ICleanupController& cleanupController, IUIController& uiController,
                         IResourceController& resourceController, ICoroutineRunner& coroutineRunner);

    virtual void OnComicsChanged() = 0;
    virtual void OnReady() = 0;
    virtual void OnLaunch(ITrigger&) = 0;
    /// Only for the latest load, and only in the working phase.
    virtual void OnImagesLoaded(const TaskResult& result) = 0;

    void FailWithoutView();
    void ShowView(Ref<IInvestigationPreloaderView> view);
    /// There may be no load.
    void LoadImages(const Ref<ITask>& load);
    bool isLoadingImages() const { return static_cast<bool>(_loadPageImagesTask.get()); }
    void OnComplete() override;

    IUIController& _uiController;
    IResourceController& _resourceController;
    ICoroutineRunner& _coroutineRunner;
    Ref<IComics> _comics;

private:
    void OnLoadComplete(const TaskResult& result);

    ICleanupController& _cleanupController;
    Ref<IInvestigationPreloaderView> _shownView;
    TaskHandle _loadPageImagesTask;
};

/// The chapter's origin comics, which may come later by `SetComics`. It ends behind the black preloader.
class ShowInvestigationLaunchScreenTask final : public ShowComicsScreenTask, public IShowInvestigationLaunchScreenTask {
public:
    using Inject =
        Deps<ICleanupController, IUIController, IResourceController, ICoroutineRunner, IConnectionErrorHandler>;
    ShowInvestigationLaunchScreenTask(ICleanupController& cleanupController, IUIController& uiController,
                                      IResourceController& resourceController, ICoroutineRunner& coroutineRunner,
                                      IConnectionErrorHandler& connectionErrorHandler);

    void Setup(Ref<IComics> comics) override;

private:
    void DoExecuteIfSetup() override;
    void OnComicsChanged() override;
    void LoadPageImages();
    void OnImagesLoaded(const TaskResult& result) override;
    void OnConnectionErrorHandled(const Result& result);
    void OnReady() override;
    void OnLaunch(ITrigger&) override;
    void OnBlackPreloaderShown(const Result& result);
    void OnComplete() override;

    IConnectionErrorHandler& _connectionErrorHandler;
    Ref<IInvestigationLaunchPreloaderView> _view;
    bool _ready = false;
    bool _isLaunched = false;
};

/// Marks with `canShow`, and returns, the available key points that are not among `shown`; failing those, the one that
/// was shown last.
std::vector<Ref<IComicsPage>> SelectKeyPointPages(const IComics& comics, const std::vector<std::uint16_t>& shown,
                                                  const Delegate<bool(const IKeyPointComicsPage&)>& isAvailable);

/// The key points that the player has earned and not yet seen, which it then stores as seen.
class ShowLocationLaunchScreenTask final : public ShowComicsScreenTask, public IShowLocationLaunchScreenTask {
public:
    using Inject = Deps<ICleanupController, IUIController, IResourceController, ICoroutineRunner, ISettingsController,
                        ICurrentInvestigation, IPlayerController>;
    ShowLocationLaunchScreenTask(ICleanupController& cleanupController, IUIController& uiController,
                                 IResourceController& resourceController, ICoroutineRunner& coroutineRunner,
                                 ISettingsController& settingsController,
                                 ICurrentInvestigation& investigationController, IPlayerController& playerController);

    void Setup(Ref<IComics> comics) override;

private:
    void DoExecuteIfSetup() override;
    bool IsAvailable(const IKeyPointComicsPage& page) const;
    void OnComicsChanged() override;
    void OnImagesLoaded(const TaskResult& result) override;
    void OnReady() override;
    void OnLaunch(ITrigger&) override { Succeed(); }
    void StoreShowedPages();
    void OnComplete() override;

    ISettingsController& _settingsController;
    ICurrentInvestigation& _investigationController;
    IPlayerController& _playerController;
    Ref<ILocationLaunchPreloaderView> _view;
};

}  // namespace calverin

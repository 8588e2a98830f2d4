/*
 * Runs the two waits in which comics cover the loading of a chapter or a location. A run finds its
 * preloader view in the UI root, starts the picture load, sets the view up and only then shows it.
 * From there three events drive it: the end of the picture load, `Ready` from the owner and the
 * launch trigger. The shared base keeps the comics, the shown view and the current load, and its
 * `OnComplete` gives them up, so the derived tasks have to call it from their own.
 */
#include "ui/animation/preloaders/tasks/comics_screen_tasks.h"

#include "app/engine/coroutine_runner.h"
#include "app/settings/settings_controller.h"
#include "core/error_handler.h"
#include "economy/player/player_controller.h"
#include "localization/lang.h"
#include "outward/analytics/analytics.h"
#include "resources/cleanup_controller.h"
#include "resources/loader_factories.h"
#include "resources/resource_controller.h"
#include "story/chapter/comics.h"
#include "story/investigation/investigation.h"
#include "story/investigation/mission.h"
#include "support/collections/lists.h"
#include "ui/animation/preloaders/current_investigation.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/views/preloader_views.h"
#include "ui/framework/views/user_interface_view.h"

namespace calverin {

ShowComicsScreenTask::ShowComicsScreenTask(ICleanupController& cleanupController, IUIController& uiController,
                                           IResourceController& resourceController, ICoroutineRunner& coroutineRunner)
    : _uiController(uiController),
      _resourceController(resourceController),
      _coroutineRunner(coroutineRunner),
      _cleanupController(cleanupController) {}

// The same comics again change nothing. Before execution new ones are only stored, because
// `OnComicsChanged` works on a view that is not found until `DoExecuteIfSetup`, which then calls
// it itself.
void ShowComicsScreenTask::SetComics(Ref<IComics> comics) {
    if (Require(comics, "comics") != _comics) {
        _comics = std::move(comics);
        if (isWorkingPhase()) {
            OnComicsChanged();
        }
    }
}

void ShowComicsScreenTask::Ready() {
    if (!isWorkingPhase()) {
        throw InvalidOperationException("Ready can be called only on executing task.");
    }
    OnReady();
}

void ShowComicsScreenTask::FailWithoutView() {
    FailWith(UIErrorCode::REQUIRED_VIEW_NOT_DEFINED, "Investigation Launch Preloader not found",
             Lang::uiErrorRequiredViewNotDefinedMsd);
}

// The view must have been set up by now. It is stored in `_shownView` first, since that field
// tells `OnComplete` that there is a preloader to hide.
void ShowComicsScreenTask::ShowView(Ref<IInvestigationPreloaderView> view) {
    _shownView = std::move(view);
    _uiController.ShowPreloader(_shownView, this, GetReason());
    AddTrigger(_shownView->launchTrigger(), Bind<&ShowComicsScreenTask::OnLaunch>(this));
}

void ShowComicsScreenTask::LoadImages(const Ref<ITask>& load) {
    // The handle is stored before the load runs: if the load ended inside `Execute`,
    // `OnLoadComplete` would otherwise not recognise it and would drop its result. With no load,
    // `isLoadingImages` is false and `OnImagesLoaded` is not called.
    _loadPageImagesTask = load;
    if (load) {
        load->Execute(Bind<&ShowComicsScreenTask::OnLoadComplete>(this));
    }
}

void ShowComicsScreenTask::OnLoadComplete(const TaskResult& result) {
    // A load that `LoadImages` has since replaced fails the comparison, so its result can't be
    // taken for that of the current one.
    if (isWorkingPhase() && result.task() == _loadPageImagesTask.get()) {
        // Cleared before the call, because `OnImagesLoaded` may start another load by way of the
        // connection error handler, and clearing afterwards would lose that one.
        _loadPageImagesTask = nullptr;
        OnImagesLoaded(result);
    }
}

void ShowComicsScreenTask::OnComplete() {
    PreloaderTask::OnComplete();
    // Null when the task ended before `ShowView`; then there is nothing to hide or reset.
    if (_shownView) {
        _uiController.HidePreloader(_shownView, this, GetReason());
        _shownView->ResetSetup();
    }
    _loadPageImagesTask.Interrupt();
    // Goes through all the pages, not just those whose pictures were selected for loading. The
    // cleanup is requested after the resets, so it can count on them.
    if (_comics) {
        for (const Ref<IComicsPage>& page : _comics->pages()) {
            if (const auto image = page->imageRes()) {
                image->Reset();
            }
        }
    }
    _cleanupController.RequestCleanup();
}

ShowInvestigationLaunchScreenTask::ShowInvestigationLaunchScreenTask(ICleanupController& cleanupController,
                                                                     IUIController& uiController,
                                                                     IResourceController& resourceController,
                                                                     ICoroutineRunner& coroutineRunner,
                                                                     IConnectionErrorHandler& connectionErrorHandler)
    : ShowComicsScreenTask(cleanupController, uiController, resourceController, coroutineRunner),
      _connectionErrorHandler(connectionErrorHandler) {}

// Null is accepted here: the view is then set up without comics, and `SetComics` can bring them
// while the task runs.
void ShowInvestigationLaunchScreenTask::Setup(Ref<IComics> comics) {
    _comics = std::move(comics);
    SetupComplete();
}

void ShowInvestigationLaunchScreenTask::DoExecuteIfSetup() {
    const Ref<UserInterfaceView> root = _uiController.uiView();
    _view = root ? root->investigationLaunchPreloader() : nullptr;
    if (!_view) {
        FailWithoutView();
        return;
    }
    _uiController.HideLocationScreenElements(this, GetReason());
    OnComicsChanged();
    // A load that ends at once with an error can fail the task within `OnComicsChanged`.
    // `OnComplete` has then already run, and a preloader shown now would have nobody to hide it.
    if (isWorkingPhase()) {
        ShowView(_view);
    }
}

void ShowInvestigationLaunchScreenTask::OnComicsChanged() {
    if (_comics) {
        LoadPageImages();
        if (!isWorkingPhase()) {
            return;
        }
        SAnalytics::progression().ShowChapterOrigin(_comics->season(), _comics->chapter());
    }
    _view->ResetSetup();
    // Loading ends when both the owner and the pictures are done. With `_ready` true and a new
    // load under way, `!true || true` keeps it on. A first setup without comics has no load, so
    // `_ready` alone decides.
    _view->Setup(_comics, _coroutineRunner, !_ready || isLoadingImages());
}

void ShowInvestigationLaunchScreenTask::LoadPageImages() {
    LoadImages(_resourceController.imageLoaderFactory().CreateOriginComicsPageImagesLoader(_comics->pages()));
}

// There are three outcomes. A web request error, even one nested in another error, goes to the
// connection handler and leaves the task running. Another error fails the task. Success lifts the
// loading state, but only if `Ready` has come; otherwise that is left to `OnReady`.
void ShowInvestigationLaunchScreenTask::OnImagesLoaded(const TaskResult& result) {
    if (result.error() && ErrorExtension::IsWebRequestError(result.error(), /*recursive=*/true)) {
        _connectionErrorHandler.HandleError(result.error(),
                                            Bind<&ShowInvestigationLaunchScreenTask::OnConnectionErrorHandled>(this),
                                            Lang::uiErrorLoadOriginRequestFailedMsg.ToString(), /*isLogError=*/true);
    } else if (CheckResultOrFail(result, UIErrorCode::RESOURCES_LOAD_FAILED,
                                 "Load images for origin comics pages failed", Lang::uiErrorResourcesLoadFailedMsg) &&
               _ready) {
        _view->setIsLoading(false);
    }
}

// When the handler reports no error, the load is made anew from the current `_comics`. When it
// reports one, the task fails.
void ShowInvestigationLaunchScreenTask::OnConnectionErrorHandled(const Result& result) {
    if (CheckResultOrFail(result, UIErrorCode::SHOW_INVESTIGATION_LAUNCH_SCREEN_FAILED,
                          "Can't show investigation launch screen",
                          Lang::uiErrorShowInvestigationLaunchScreenErrorMsg)) {
        LoadPageImages();
    }
}

void ShowInvestigationLaunchScreenTask::OnReady() {
    _ready = true;
    // Pictures still on their way keep the loading state on; `OnImagesLoaded` then finds `_ready`
    // set and lifts it.
    if (!isLoadingImages()) {
        _view->setIsLoading(false);
    }
}

void ShowInvestigationLaunchScreenTask::OnLaunch(ITrigger&) {
    // Only the first tap counts: at the second the flag is already true, which ends the condition
    // before the black preloader is requested again. If `ShowBlackPreloader` returns false, the
    // task succeeds without waiting for the callback.
    if (!std::exchange(_isLaunched, true) &&
        !_uiController.ShowBlackPreloader(this, GetReason(),
                                          Bind<&ShowInvestigationLaunchScreenTask::OnBlackPreloaderShown>(this))) {
        Succeed();
    }
}

void ShowInvestigationLaunchScreenTask::OnBlackPreloaderShown(const Result& result) {
    // A failed fade is logged but does not hold up the launch.
    if (result.error()) {
        LogError(Concat("Show black preloader failed: ", result.error()));
    }
    if (isWorkingPhase()) {
        Succeed();
    }
}

void ShowInvestigationLaunchScreenTask::OnComplete() {
    // The base goes first, so that the comics preloader is told to hide before the black one is.
    ShowComicsScreenTask::OnComplete();
    if (_isLaunched) {
        _uiController.HideBlackPreloader(this, GetReason());
    }
    // Without a view the task failed before it hid the location elements, so there is nothing to
    // restore.
    if (_view) {
        _uiController.ShowLocationScreenElements(this, GetReason());
    }
}

// Works in two passes. The first takes the pages in order and overwrites `canShow` on each key
// point, so marks from an earlier run don't linger; other kinds of page stay untouched and out of
// the result. The second runs only if the first selected nothing, and adds one page at most.
std::vector<Ref<IComicsPage>> SelectKeyPointPages(const IComics& comics, const std::vector<std::uint16_t>& shown,
                                                  const Delegate<bool(const IKeyPointComicsPage&)>& isAvailable) {
    std::vector<Ref<IKeyPointComicsPage>> keyPoints;
    std::vector<Ref<IComicsPage>> selection;
    for (const Ref<IComicsPage>& page : comics.pages()) {
        if (const auto keyPoint = TryAs<IKeyPointComicsPage>(page)) {
            keyPoints.push_back(keyPoint);
            page->setCanShow(!Contains(shown, keyPoint->num()) && isAvailable(*keyPoint));
            if (page->canShow()) {
                selection.push_back(page);
            }
        }
    }

    // One cursor serves all numbers, so an older number is looked for only before the page of a newer one.
    auto cursor = keyPoints.rbegin();
    // Both lists are walked from the back. With pages 1, 2 and 3, all shown in that order, and 3
    // unavailable, the cursor finds 3, moves past it and finds 2, which is taken if available. A
    // number with no page from the cursor onwards takes it to the end, and the search stops with
    // nothing selected.
    for (auto num = shown.rbegin(); num != shown.rend() && selection.empty(); ++num) {
        cursor = std::find_if(cursor, keyPoints.rend(), [&](const auto& page) { return page->num() == *num; });
        if (cursor == keyPoints.rend()) {
            break;
        }
        if (const Ref<IKeyPointComicsPage>& page = *cursor++; isAvailable(*page)) {
            page->setCanShow(true);
            selection.push_back(page);
        }
    }
    return selection;
}

ShowLocationLaunchScreenTask::ShowLocationLaunchScreenTask(
    ICleanupController& cleanupController, IUIController& uiController, IResourceController& resourceController,
    ICoroutineRunner& coroutineRunner, ISettingsController& settingsController,
    ICurrentInvestigation& investigationController, IPlayerController& playerController)
    : ShowComicsScreenTask(cleanupController, uiController, resourceController, coroutineRunner),
      _settingsController(settingsController),
      _investigationController(investigationController),
      _playerController(playerController) {}

void ShowLocationLaunchScreenTask::Setup(Ref<IComics> comics) {
    _comics = Require(std::move(comics), "comics");
    SetupComplete();
}

void ShowLocationLaunchScreenTask::DoExecuteIfSetup() {
    const Ref<UserInterfaceView> root = _uiController.uiView();
    _view = root ? root->locationLaunchPreloader() : nullptr;
    // The investigation is checked here because `IsAvailable` dereferences it, without a check of
    // its own, during the selection below.
    if (!_view || !_investigationController.investigation()) {
        FailWithoutView();
        return;
    }
    // The selection itself goes only to the image loader, while the view is given the whole
    // comics. The `canShow` marks therefore have to be set before `OnComicsChanged` hands them
    // over.
    const auto pages = SelectKeyPointPages(*_comics, _settingsController.localSettings()->showedKeyPoints(),
                                           Bind<&ShowLocationLaunchScreenTask::IsAvailable>(this));
    LoadImages(_resourceController.imageLoaderFactory().CreateKeyPointComicsPageImagesLoader(pages));
    OnComicsChanged();
    ShowView(_view);
}

// Looks for an unfinished mission among the page's dependencies. With dependencies 2 and 5 and
// only mission 2 completed, mission 5 makes the page unavailable. A page without dependencies is
// available, and so is one whose numbers match no mission of the investigation.
bool ShowLocationLaunchScreenTask::IsAvailable(const IKeyPointComicsPage& page) const {
    const auto& missions = _investigationController.investigation()->missions();
    return std::none_of(missions.begin(), missions.end(), [&](const Ref<IMission>& mission) {
        return !mission->isCompleted() && Contains(page.dependencies(), mission->num());
    });
}

void ShowLocationLaunchScreenTask::OnComicsChanged() {
    _view->ResetSetup();
    // Starts as loading whatever state the pictures are in, since here `OnReady` alone lifts it.
    _view->Setup(_playerController.current(), _comics, _coroutineRunner, /*loading=*/true);
}

// Missing pictures don't fail this task: the error is logged and the player can still launch. The
// investigation is tested again because the load may end long after the check in
// `DoExecuteIfSetup`.
void ShowLocationLaunchScreenTask::OnImagesLoaded(const TaskResult& result) {
    if (!result.error()) {
        return;
    }
    if (const Ref<IInvestigation>& investigation = _investigationController.investigation()) {
        const auto [season, chapter] = investigation->seasonChapter();
        LogError(Format("Load images for key point comics s{0:D2}c{1:D2} failed. Location index <{2}>", season, chapter,
                        investigation->currentLocationIndex()));
    } else {
        LogError("Load images for key point comics pages failed.");
    }
}

void ShowLocationLaunchScreenTask::OnReady() {
    _view->setIsLoading(false);
}

void ShowLocationLaunchScreenTask::StoreShowedPages() {
    KeyPointNumbers numbers;
    for (const Ref<IKeyPointComicsPage>& page : _view->showedPages()) {
        numbers.push_back(page->num());
    }
    if (!numbers.empty()) {
        _settingsController.AddShowedKeyPoints(numbers);
    }
}

void ShowLocationLaunchScreenTask::OnComplete() {
    // The pages must be read before the base resets the view's setup. This does not depend on
    // success, so pages seen before a failure or an interruption are stored too.
    if (_view) {
        StoreShowedPages();
    }
    ShowComicsScreenTask::OnComplete();
}

}  // namespace calverin

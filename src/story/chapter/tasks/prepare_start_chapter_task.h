// What the player sees while a chapter starts: preloaders, the origin comics and the launch button. It ends once the
// chapter is `Ready` and the player has launched it; without comics, readiness alone does.
#pragma once

#include "base/event.h"
#include "core/injection/container.h"
#include "story/chapter/chapter_error_code.h"
#include "story/chapter/season_chapter.h"

namespace calverin {

class ChapterTaskFactory;
class IChapterController;
class ICleanupController;
class ICommonTaskFactory;
class IConnectionErrorHandler;
class IInvestigationController;
class ILocationLifeSimulationController;
class IPlayerController;
class IShowLaunchScreenTask;
class ITimeManager;
class IUIAnimationFactory;
class IUIController;
class IVideoController;

class PrepareStartChapterTask final : public ChapterTask {
public:
    using Inject = Deps<IChapterController, IUIController, ILocationLifeSimulationController, IVideoController,
                        IPlayerController, IInvestigationController, ICleanupController, ITimeManager,
                        ChapterTaskFactory, IUIAnimationFactory, ICommonTaskFactory, IConnectionErrorHandler>;
    PrepareStartChapterTask(IChapterController& chapterController, IUIController& uiController,
                            ILocationLifeSimulationController& lifeSimulation, IVideoController& videoController,
                            IPlayerController& playerController, IInvestigationController& investigationController,
                            ICleanupController& cleanupController, ITimeManager& timeManager,
                            ChapterTaskFactory& chapterTaskFactory, IUIAnimationFactory& uiAnimationFactory,
                            ICommonTaskFactory& commonTaskFactory, IConnectionErrorHandler& connectionErrorHandler);

    /// Once the comics are in the chapter controller, and before they are shown.
    Event<> OriginsLoaded;

    void Setup(SeasonChapter seasonChapter);
    /// The chapter is loaded. Ignored unless the task is running.
    void Ready();

private:
    using Step = void (PrepareStartChapterTask::*)(const Result&);

    void DoExecuteIfSetup() override;
    void OnComplete() override;

    void LoadOrigin();
    void ShowOriginPreloader(bool skipFadeIn);
    void OnOriginBlackPreloaderShown(const Result& result);
    void OnOriginBlackPreloaderHidden(const Result& result);
    void RunPendingOriginLoad();
    void OnOriginLoaded(const TaskResult& result);
    void OnConnectionAlertClosed(const Result& result);

    void ShowComics();
    void OnShowInvestigationLaunchScreenComplete(const TaskResult& result);
    void OnTwoWeeksBeforeComplete(const TaskResult& result);
    void OnIntroComplete(const TaskResult& result);

    void Launch();
    void OnLaunchDelayComplete(const TaskResult& result);
    void OnLaunchBlackPreloaderShown(const Result& result);

    /// Without a black preloader, `next` follows at once.
    void ShowBlackPreloader(Step next, std::string_view caller = __builtin_FUNCTION());
    void HideMainPreloader();
    void HideCoveringPreloaders();
    bool fromPrologueAndNewPrologue() const;

    IChapterController& _chapterController;
    IUIController& _uiController;
    ILocationLifeSimulationController& _lifeSimulation;
    IVideoController& _videoController;
    IPlayerController& _playerController;
    IInvestigationController& _investigationController;
    ICleanupController& _cleanupController;
    ITimeManager& _timeManager;
    ChapterTaskFactory& _chapterTaskFactory;
    IUIAnimationFactory& _uiAnimationFactory;
    ICommonTaskFactory& _commonTaskFactory;
    IConnectionErrorHandler& _connectionErrorHandler;

    SeasonChapter _seasonChapter;
    /// The origin load, while it waits for its preloader.
    Ref<ITask> _chapterLoader;
    Ref<IShowLaunchScreenTask> _launchScreen;
    bool _isReady = false;
    bool _launchByUserAction = true;

    bool _isMainPreloaderShown = false;
    bool _isMainTempPreloaderShown = false;
    bool _isBlackPreloaderShown = false;
    bool _isLocationScreenElementsHidden = false;
    bool _isSimulationStopped = false;
};

}  // namespace calverin

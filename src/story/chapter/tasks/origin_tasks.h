// Loading the comics that open a chapter into the chapter controller's `originComics`.
#pragma once

#include "core/injection/container.h"
#include "platform/scene/routine.h"
#include "story/chapter/chapter_error_code.h"
#include "story/chapter/origin_comics_data.h"

namespace calverin {

class ChapterFactory;
class ChapterTaskFactory;
class IChapterController;
class ICommonTaskFactory;
class ICoroutineRunner;
class IInvestigationController;
class ILocalizationController;
class IPlayerController;
class IResourceController;
class IUIController;

/// Loads their description and texts; the pictures are left to the screen that shows them.
class LoadChapterOriginTask final : public ChapterTask {
public:
    using Inject =
        Deps<IChapterController, IResourceController, ILocalizationController, IPlayerController, ChapterFactory>;
    LoadChapterOriginTask(IChapterController& chapterController, IResourceController& resourceController,
                          ILocalizationController& localizationController, IPlayerController& playerController,
                          ChapterFactory& chapterFactory);

    void Setup(SeasonChapter seasonChapter);

private:
    void DoExecuteIfSetup() override;
    void OnDataLoaded(const TaskResult& result);
    void OnLocalizationLoaded(const TaskResult& result);
    void BuildComics();

    IChapterController& _chapterController;
    IResourceController& _resourceController;
    ILocalizationController& _localizationController;
    IPlayerController& _playerController;
    ChapterFactory& _chapterFactory;
    SeasonChapter _seasonChapter;
    OriginComicsData _data;
};

/// On the very first run, loads them while the main launch screen is still up. It never fails.
class PreloadStartChapterTask final : public ChapterTask {
public:
    using Inject = Deps<IInvestigationController, IUIController, IPlayerController, ChapterTaskFactory,
                        ICommonTaskFactory, ICoroutineRunner>;
    PreloadStartChapterTask(IInvestigationController& investigationController, IUIController& uiController,
                            IPlayerController& playerController, ChapterTaskFactory& chapterTaskFactory,
                            ICommonTaskFactory& commonTaskFactory, ICoroutineRunner& coroutineRunner);

private:
    void DoExecute() override;
    void OnComplete() override;

    void LoadOrigin();
    void ShowMainPreloader();
    void OnOriginLoaded(const TaskResult& result);
    /// A lost connection is tried again on the next frame, however early in this one it was lost.
    Routine LoadOriginOnNextFrame();

    IInvestigationController& _investigationController;
    IUIController& _uiController;
    IPlayerController& _playerController;
    ChapterTaskFactory& _chapterTaskFactory;
    ICommonTaskFactory& _commonTaskFactory;
    ICoroutineRunner& _coroutineRunner;
    SeasonChapter _seasonChapter;
    RoutineHandle _nextAttempt;
    int _attemptsLeft = 3;
    bool _isMainPreloaderShown = false;
};

}  // namespace calverin

// The two ways into a chapter: from the end of the one before, and from the launch screen at start-up.
#pragma once

#include "core/injection/container.h"
#include "story/chapter/chapter_error_code.h"
#include "story/chapter/season_chapter.h"
#include "story/investigation/investigation_error_code.h"

namespace calverin {

class ChapterTaskFactory;
class IAudioController;
class IChapterController;
class ICommonTaskFactory;
class IConnectionErrorHandler;
class IInvestigationController;
class IPlayerController;
class IUIController;
class IWindowController;
class PrepareStartChapterTask;

/// Loads the chapter while the player reads its comics, and runs its investigation. Its data is the chapter.
class StartChapterTask final : public ChapterTask {
public:
    using Inject = Deps<IChapterController, IInvestigationController, IAudioController, IPlayerController,
                        ChapterTaskFactory, ICommonTaskFactory, IConnectionErrorHandler>;
    StartChapterTask(IChapterController& chapterController, IInvestigationController& investigationController,
                     IAudioController& audioController, IPlayerController& playerController,
                     ChapterTaskFactory& chapterTaskFactory, ICommonTaskFactory& commonTaskFactory,
                     IConnectionErrorHandler& connectionErrorHandler);

    void Setup(SeasonChapter seasonChapter);

private:
    void DoExecuteIfSetup() override;
    void LoadChapter();
    void OnChapterLoaded(const TaskResult& result);
    void OnConnectionAlertClosed(const Result& result);
    void OnPrepareStartComplete(const TaskResult& result);
    void OnComplete() override;

    IChapterController& _chapterController;
    IInvestigationController& _investigationController;
    IAudioController& _audioController;
    IPlayerController& _playerController;
    ChapterTaskFactory& _chapterTaskFactory;
    ICommonTaskFactory& _commonTaskFactory;
    IConnectionErrorHandler& _connectionErrorHandler;
    SeasonChapter _seasonChapter;
    Ref<PrepareStartChapterTask> _prepareStart;
};

/// Runs the investigation that start-up has loaded, after its comics if it has not begun.
class RestoreChapterTask final : public DomainTask<InvestigationErrorCode, LogSection::Chapter> {
public:
    using Inject =
        Deps<IInvestigationController, IUIController, IWindowController, ChapterTaskFactory, ICommonTaskFactory>;
    RestoreChapterTask(IInvestigationController& investigationController, IUIController& uiController,
                       IWindowController& windowController, ChapterTaskFactory& chapterTaskFactory,
                       ICommonTaskFactory& commonTaskFactory);

    /// The task may be empty.
    void Setup(Ref<ITask> taskBeforeStartInvestigation);

private:
    void DoExecuteIfSetup() override;
    void OnPrepareStartComplete(const TaskResult& result);
    void RunTaskBeforeInvestigation();
    void OnBeforeInvestigationComplete(const TaskResult& result);
    void OnDeviceFaultTold(const TaskResult& result);
    void RunInvestigation();

    IInvestigationController& _investigationController;
    IUIController& _uiController;
    IWindowController& _windowController;
    ChapterTaskFactory& _chapterTaskFactory;
    ICommonTaskFactory& _commonTaskFactory;
    Ref<ITask> _taskBeforeStartInvestigation;
};

}  // namespace calverin

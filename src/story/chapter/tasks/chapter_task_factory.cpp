/*
 * Makes the tasks for the steps of a chapter's life, from finding and loading its resources to its
 * end. Tasks that need a chapter, a window or other values get them through `Create`, and those
 * that need none come from `Resolve`. Executing the returned task is left to the caller.
 */
#include "story/chapter/tasks/chapter_task_factory.h"

#include "story/chapter/tasks/load_chapter_task.h"
#include "story/chapter/tasks/next_chapter_tasks.h"
#include "story/chapter/tasks/origin_tasks.h"
#include "story/chapter/tasks/prepare_load_tasks.h"
#include "story/chapter/tasks/prepare_start_chapter_task.h"
#include "story/chapter/tasks/show_newspaper_window_task.h"
#include "story/chapter/tasks/start_chapter_tasks.h"

namespace calverin {

Ref<ITask> ChapterTaskFactory::CreateNextChapter() {
    // No chapter is passed, so the task itself has to find out which one comes next.
    return Resolve<NextChapterTask>();
}

Ref<ITask> ChapterTaskFactory::CreateStartChapter(SeasonChapter seasonChapter) {
    return Create<StartChapterTask>(seasonChapter);
}

Ref<ITask> ChapterTaskFactory::CreateEndChapter(Ref<IChapter> chapter) {
    return Create<EndChapterTask>(std::move(chapter));
}

Ref<ITask> ChapterTaskFactory::CreateLoadChapter(SeasonChapter seasonChapter,
                                                 std::optional<CurrentInvestigationData> saveGameData,
                                                 ProgressOptions progressOptions) {
    // The arguments match `LoadChapterTask::Setup`, as that task's constructor takes only
    // services. Unset `saveGameData` makes it skip the restore of the investigation.
    return Create<LoadChapterTask>(seasonChapter, std::move(saveGameData), progressOptions);
}

Ref<ITask> ChapterTaskFactory::CreateLoadChapterOrigin(SeasonChapter seasonChapter) {
    return Create<LoadChapterOriginTask>(seasonChapter);
}

Ref<ITask> ChapterTaskFactory::CreatePreloadChapter(SeasonChapter seasonChapter) {
    return Create<PreloadChapterTask>(seasonChapter);
}

Ref<ITask> ChapterTaskFactory::CreatePrepareLoadChapterTask(SeasonChapter seasonChapter) {
    return Create<PrepareLoadChapterTask>(seasonChapter);
}

Ref<ITask> ChapterTaskFactory::CreateFindChapterResources(SeasonChapter seasonChapter,
                                                          std::optional<bool> isNewPrologue) {
    // An unset flag is handed on as unset and not turned into false, so "not told" stays distinct
    // from "no".
    return Create<FindChapterResourcesTask>(seasonChapter, isNewPrologue);
}

Ref<PrepareStartChapterTask> ChapterTaskFactory::CreatePrepareStartChapterTask(SeasonChapter seasonChapter) {
    // Keeps the concrete type, so the caller can reach members that `ITask` does not have.
    return Create<PrepareStartChapterTask>(seasonChapter);
}

Ref<ITask> ChapterTaskFactory::CreatePreloadStartChapter() {
    return Resolve<PreloadStartChapterTask>();
}

Ref<ITask> ChapterTaskFactory::CreateRestoreChapter(Ref<ITask> taskBeforeStartInvestigation) {
    return Create<RestoreChapterTask>(std::move(taskBeforeStartInvestigation));
}

Ref<ITask> ChapterTaskFactory::CreateShowNewspaperWindow(Ref<IUINewspaperWindow> window, Ref<IChapter> chapter) {
    return Create<ShowNewspaperWindowTask>(std::move(window), std::move(chapter));
}

}  // namespace calverin

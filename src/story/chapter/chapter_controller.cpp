/*
 * Hands out the tasks that change the chapter, and holds the chapter, origin comics and newspaper
 * window between them. The Create methods only return a task for the caller to run; the preload
 * alone is executed here, and its result goes to a handler that logs an error. Setup must come
 * first, because each request reaches the factory through `tasks()`, which checks for it.
 */
#include "story/chapter/chapter_controller.h"

#include "story/chapter/comics.h"
#include "story/chapter/newspaper_window.h"
#include "story/chapter/tasks/chapter_task_factory.h"

namespace calverin {

// Keeps only the addresses of both arguments, so they must outlive the controller's use of them.
void ChapterController::Setup(IWindowController& windowController, ChapterTaskFactory& chapterTaskFactory) {
    _windowController = &windowController;
    _chapterTaskFactory = &chapterTaskFactory;
    SetupComplete();
}

// The check stands before the dereference because the pointer is null until Setup has run.
ChapterTaskFactory& ChapterController::tasks() const {
    CheckIsSetupCompleted();
    return *_chapterTaskFactory;
}

// Starts the task at once and returns nothing, so the caller cannot wait for it or learn how it
// ended.
void ChapterController::PreloadChapter(SeasonChapter seasonChapter) {
    ExecuteTask(tasks().CreatePreloadChapter(seasonChapter), Bind<&ChapterController::OnPreloadChapterComplete>(this));
}

void ChapterController::OnPreloadChapterComplete(const TaskResult& result) {
    if (result.error()) {
        LogError(Concat("Chapter preload failed: ", result.error()));
    }
}

Ref<ITask> ChapterController::CreateNextChapter() {
    return tasks().CreateNextChapter();
}

Ref<ITask> ChapterController::CreateStartChapter(SeasonChapter seasonChapter) {
    return tasks().CreateStartChapter(seasonChapter);
}

Ref<ITask> ChapterController::CreateLoadChapter(SeasonChapter seasonChapter,
                                                std::optional<CurrentInvestigationData> saveGameData,
                                                ProgressOptions progressOptions) {
    return tasks().CreateLoadChapter(seasonChapter, std::move(saveGameData), progressOptions);
}

Ref<ITask> ChapterController::CreateFindChapterResources(SeasonChapter seasonChapter) {
    return tasks().CreateFindChapterResources(seasonChapter);
}

Ref<ITask> ChapterController::CreateFindChapterResourcesFromFiles(SeasonChapter seasonChapter, bool isNewPrologue) {
    // Passing the second argument is what sets this request apart from
    // `CreateFindChapterResources`, so it has to be handed on even when it is false.
    return tasks().CreateFindChapterResources(seasonChapter, isNewPrologue);
}

Ref<ITask> ChapterController::CreateEndChapter(Ref<IChapter> chapter) {
    return tasks().CreateEndChapter(std::move(chapter));
}

Ref<ITask> ChapterController::CreateShowNewspaperWindow(Ref<IChapter> chapter) {
    // Checked ahead of the window, so that a null chapter is refused before `_newspaperWindow` is
    // touched.
    Require(chapter, "chapter");
    return tasks().CreateShowNewspaperWindow(
        WindowOnce(_newspaperWindow, *_windowController, "Prefabs/UI/Windows/Newspaper/NewspaperWindow"),
        std::move(chapter));
}

Ref<ITask> ChapterController::CreatePreloadStartChapter() {
    return tasks().CreatePreloadStartChapter();
}

Ref<ITask> ChapterController::CreateRestoreChapter(Ref<ITask> taskBeforeStartInvestigation) {
    return tasks().CreateRestoreChapter(std::move(taskBeforeStartInvestigation));
}

// The current chapter is merely let go, while the comics and the window are disposed.
// `std::exchange` empties each field before `Dispose` runs, so code called from there already
// finds it null, and a second pass has nothing left to dispose.
void ChapterController::DoManagedDispose() {
    _currentChapter = nullptr;
    if (const Ref<IComics> comics = std::exchange(_originComics, nullptr)) {
        comics->Dispose();
    }
    if (const Ref<IUINewspaperWindow> window = std::exchange(_newspaperWindow, nullptr)) {
        window->Dispose();
    }
}

}  // namespace calverin

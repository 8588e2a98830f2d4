// Makes the tasks that load, start, restore and end chapters.
#pragma once

#include <optional>

#include "core/feature/factory.h"
#include "core/feature/progress_task_base.h"
#include "story/chapter/season_chapter.h"
#include "story/investigation/saved_investigation.h"

namespace calverin {

class IChapter;
class IUINewspaperWindow;
// A declaration is enough for a return type; a caller that uses the task's own members must
// include its header.
class PrepareStartChapterTask;

class ChapterTaskFactory final : public FactoryByDependencyInjection {
public:
    using FactoryByDependencyInjection::FactoryByDependencyInjection;

    Ref<ITask> CreateNextChapter();
    Ref<ITask> CreateStartChapter(SeasonChapter seasonChapter);
    // Takes the model and not the pair of numbers, so the chapter must have been built before.
    Ref<ITask> CreateEndChapter(Ref<IChapter> chapter);
    // Neither the saved data nor the options have a default, so a caller must say whether it
    // resumes a game.
    Ref<ITask> CreateLoadChapter(SeasonChapter seasonChapter, std::optional<CurrentInvestigationData> saveGameData,
                                 ProgressOptions progressOptions);
    Ref<ITask> CreateLoadChapterOrigin(SeasonChapter seasonChapter);
    Ref<ITask> CreatePreloadChapter(SeasonChapter seasonChapter);
    Ref<ITask> CreatePrepareLoadChapterTask(SeasonChapter seasonChapter);
    // With the default, a call for {1, 0} asks for the prologue without saying whether it is the
    // new one.
    Ref<ITask> CreateFindChapterResources(SeasonChapter seasonChapter,
                                          std::optional<bool> isNewPrologue = std::nullopt);
    Ref<PrepareStartChapterTask> CreatePrepareStartChapterTask(SeasonChapter seasonChapter);
    Ref<ITask> CreatePreloadStartChapter();
    Ref<ITask> CreateRestoreChapter(Ref<ITask> taskBeforeStartInvestigation);
    Ref<ITask> CreateShowNewspaperWindow(Ref<IUINewspaperWindow> window, Ref<IChapter> chapter);
};

}  // namespace calverin

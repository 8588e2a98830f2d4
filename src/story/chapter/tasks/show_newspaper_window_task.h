// Shows a chapter's newspaper. Its two pictures are in memory only for as long as this task.
#pragma once

#include "story/chapter/chapter.h"
#include "story/chapter/chapter_error_code.h"
#include "story/chapter/newspaper_window.h"
#include "ui/framework/windows/show_window_task.h"

namespace calverin {

class ICleanupController;
class ICommonTaskFactory;
class IResourceController;

class ShowNewspaperWindowTask final : public ShowWindowTask<IUINewspaperWindow, ChapterErrorCode, LogSection::Chapter> {
public:
    using Inject = Deps<WindowServices, IResourceController, ICleanupController, ICommonTaskFactory>;
    ShowNewspaperWindowTask(WindowServices& services, IResourceController& resourceController,
                            ICleanupController& cleanupController, ICommonTaskFactory& commonTaskFactory);

    // The chapter must not be null. It is not kept, only its number and newspaper are.
    void Setup(Ref<IUINewspaperWindow> window, Ref<IChapter> chapter);

private:
    // Fails the task and returns null when the chapter has no newspaper.
    Ref<ITask> CreatePrepareTask() override;
    void DoSetupWindow() override;
    // Also covers a task that never loaded its pictures.
    void DoManagedDispose() override;

    IResourceController& _resourceController;
    ICleanupController& _cleanupController;
    ICommonTaskFactory& _commonTaskFactory;
    // Picks the article picture, while the logo goes by the newspaper's `uid`.
    SeasonChapter _seasonChapter;
    // Null if the chapter has none, and again after disposal.
    Ref<INewspaper> _newspaper;
};

}  // namespace calverin

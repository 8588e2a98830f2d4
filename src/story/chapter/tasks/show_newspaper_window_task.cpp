/*
 * Shows a newspaper whose logo and article picture are loaded for the window and released with the
 * task. `Setup` takes the newspaper from the chapter, the prepare task attaches both image
 * resources to it and loads them, and the window then receives that same object. Disposal resets
 * the images through the newspaper.
 */
#include "story/chapter/tasks/show_newspaper_window_task.h"

#include "core/feature/common_task_factory.h"
#include "localization/lang.h"
#include "platform/render/sprite.h"
#include "resources/cleanup_controller.h"
#include "resources/resource_controller.h"
#include "story/chapter/newspaper.h"

namespace calverin {

ShowNewspaperWindowTask::ShowNewspaperWindowTask(WindowServices& services, IResourceController& resourceController,
                                                 ICleanupController& cleanupController,
                                                 ICommonTaskFactory& commonTaskFactory)
    : ShowWindowTask(services),
      _resourceController(resourceController),
      _cleanupController(cleanupController),
      _commonTaskFactory(commonTaskFactory) {}

void ShowNewspaperWindowTask::Setup(Ref<IUINewspaperWindow> window, Ref<IChapter> chapter) {
    _seasonChapter = Require(chapter, "chapter")->seasonChapter();
    // May be null. That is not refused here but fails the task in `CreatePrepareTask`.
    _newspaper = chapter->newspaper();
    SetupComplete(std::move(window));
}

Ref<ITask> ShowNewspaperWindowTask::CreatePrepareTask() {
    if (!_newspaper) {
        FailWith(ChapterErrorCode::NEWSPAPER_IS_NOT_DEFINED, "Newspaper is not defined!",
                 Lang::chapterErrorShowNewspaper);
        return nullptr;
    }
    const auto logo = _resourceController.GetResource<Sprite>(Asset::NewspaperLogo(_newspaper->uid()));
    const auto picture = _resourceController.GetResource<Sprite>(Asset::NewspaperArticleImage(_seasonChapter));
    // Attached before the load begins, so that disposal finds both images even if loading stops
    // halfway.
    _newspaper->setLogoImageRes(logo);
    _newspaper->setArticleImageRes(picture);
    return _commonTaskFactory.Sequence(
        {_resourceController.CreateLoadResource(logo), _resourceController.CreateLoadResource(picture)});
}

void ShowNewspaperWindowTask::DoSetupWindow() {
    window().Setup(_newspaper);
}

void ShowNewspaperWindowTask::DoManagedDispose() {
    // Emptying the field makes a second disposal do nothing.
    const Ref<INewspaper> newspaper = std::exchange(_newspaper, nullptr);
    if (!newspaper) {
        return;
    }
    for (const Ref<IResource<Sprite>>& image : {newspaper->articleImageRes(), newspaper->logoImageRes()}) {
        // Null if the task ends before its prepare step.
        if (image) {
            image->Reset();
        }
    }
    // Asked for after the resets, when the pictures have been let go.
    _cleanupController.RequestCleanup();
}

}  // namespace calverin

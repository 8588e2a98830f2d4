// The first half of a chapter's load, up to its model, and the preload that goes no further than fetching its bundles.
#pragma once

#include "core/feature/progress_task_base.h"
#include "core/injection/container.h"
#include "story/chapter/chapter.h"
#include "story/chapter/chapter_error_code.h"

namespace calverin {

class ChapterFactory;
class ChapterTaskFactory;
class IEmbeddedScriptRunner;
class IInvestigationController;
class ILocalizationController;
class IResourceController;

/// Loads a chapter's texts and script. Its data is the initialised `IEmbeddedScriptRunner`.
class PrepareLoadChapterTask final : public ChapterTask {
public:
    using Inject = Deps<IInvestigationController, ILocalizationController>;
    PrepareLoadChapterTask(IInvestigationController& investigationController,
                           ILocalizationController& localizationController)
        : _investigationController(investigationController), _localizationController(localizationController) {}

    void Setup(SeasonChapter seasonChapter);

private:
    void DoExecuteIfSetup() override;
    void OnLocalizationLoaded(const TaskResult& result);
    void LoadScript();
    void OnScriptLoaded(const TaskResult& result);

    IInvestigationController& _investigationController;
    ILocalizationController& _localizationController;
    SeasonChapter _seasonChapter;
};

/// Runs the prepare load and builds the chapter that the script describes.
class BuildChapterTask : public DomainTask<ChapterErrorCode, LogSection::Chapter, ProgressTaskBase> {
public:
    void Setup(SeasonChapter seasonChapter);

protected:
    BuildChapterTask(IResourceController& resourceController, ChapterFactory& chapterFactory,
                     ChapterTaskFactory& chapterTaskFactory)
        : _resourceController(resourceController),
          _chapterFactory(chapterFactory),
          _chapterTaskFactory(chapterTaskFactory) {}

    virtual void OnChapterBuilt(const Ref<IChapter>& chapter, const Ref<IEmbeddedScriptRunner>& runner) = 0;
    Ref<ITask> CreateLoadResources(const IChapter& chapter, ProgressOptions progressOptions, bool loadInMemory) const;
    /// In a catch block.
    void FailByInvalidChapterData();
    void OnComplete() override;

private:
    void DoExecuteIfSetup() final;
    void OnPrepareLoadComplete(const TaskResult& result);
    Ref<IChapter> BuildChapterOrFail(IEmbeddedScriptRunner& runner);

    IResourceController& _resourceController;
    ChapterFactory& _chapterFactory;
    ChapterTaskFactory& _chapterTaskFactory;
    SeasonChapter _seasonChapter;
};

/// Brings a chapter's texts and bundles into the caches, and makes nothing current.
class PreloadChapterTask final : public BuildChapterTask {
public:
    using Inject = Deps<IResourceController, ChapterFactory, ChapterTaskFactory>;
    PreloadChapterTask(IResourceController& resourceController, ChapterFactory& chapterFactory,
                       ChapterTaskFactory& chapterTaskFactory)
        : BuildChapterTask(resourceController, chapterFactory, chapterTaskFactory) {}

private:
    void OnChapterBuilt(const Ref<IChapter>& chapter, const Ref<IEmbeddedScriptRunner>& runner) override;
};

}  // namespace calverin

// The first half of a chapter's load, up to its model, and the preload that goes no further than fetching its bundles.
#pragma once

#include <optional>
#include <string>

#include "core/feature/progress_task_base.h"
#include "core/injection/container.h"
#include "story/chapter/chapter.h"
#include "story/chapter/chapter_error_code.h"

namespace calverin {

class ChapterFactory;
class ChapterTaskFactory;
class IEmbeddedScriptController;
class IEmbeddedScriptRunner;
class IInvestigationController;
class ILocalizationController;
class IPathResolver;
class IResourceController;

/// Loads a chapter's texts and script. Its data is the initialised `IEmbeddedScriptRunner`.
class PrepareLoadChapterTask final : public ChapterTask {
public:
    using Inject = Deps<IInvestigationController, ILocalizationController, IPathResolver>;
    PrepareLoadChapterTask(IInvestigationController& investigationController,
                           ILocalizationController& localizationController, IPathResolver& paths)
        : _investigationController(investigationController),
          _localizationController(localizationController),
          _paths(paths) {}

    void Setup(SeasonChapter seasonChapter);

private:
    void DoExecuteIfSetup() override;
    void OnLocalizationLoaded(const TaskResult& result);
    void LoadScript();
    void OnScriptLoaded(const TaskResult& result);

    IInvestigationController& _investigationController;
    ILocalizationController& _localizationController;
    IPathResolver& _paths;
    SeasonChapter _seasonChapter;
};

/// Names what a chapter's load will fetch before the chapter is built, so that a download before it can be judged by
/// that too: runs the chapter's script, as the build does, and keeps nothing, neither the chapter's texts nor its
/// model. Its data is the chapter's `ChapterResources`. A script that cannot be run fails it, and the build tells it.
/// Given the prologue that the player will likely have, it reads the common script and the chapter's from the game's
/// files itself, for a look ahead before the start has read the one and loaded the player, and hands neither to the
/// controllers.
class FindChapterResourcesTask final : public ChapterTask {
public:
    using Inject = Deps<IInvestigationController, IEmbeddedScriptController, IResourceController, IPathResolver>;
    FindChapterResourcesTask(IInvestigationController& investigationController,
                             IEmbeddedScriptController& embeddedScript, IResourceController& resourceController,
                             IPathResolver& paths)
        : _investigationController(investigationController),
          _embeddedScript(embeddedScript),
          _resourceController(resourceController),
          _paths(paths) {}

    void Setup(SeasonChapter seasonChapter, std::optional<bool> isNewPrologue = std::nullopt);

private:
    void DoExecuteIfSetup() override;
    /// Whether a script read from the game's files may be run: one that could not be read, or is empty, fails the task.
    bool TakeScript(const ResultOf<std::string>& result, std::string description);
    void OnCommonScriptRead(const ResultOf<std::string>& result);
    void OnChapterScriptRead(const ResultOf<std::string>& result);
    void OnScriptLoaded(const TaskResult& result);
    void Find(const Ref<IEmbeddedScriptRunner>& runner);

    IInvestigationController& _investigationController;
    IEmbeddedScriptController& _embeddedScript;
    IResourceController& _resourceController;
    IPathResolver& _paths;
    SeasonChapter _seasonChapter;
    std::optional<bool> _isNewPrologue;
    std::string _commonScript;
};

/// Runs the prepare load and builds the chapter that the script describes.
class BuildChapterTask : public DomainTask<ChapterErrorCode, LogSection::Chapter, ProgressTaskBase> {
public:
    void Setup(SeasonChapter seasonChapter);

protected:
    BuildChapterTask(IResourceController& resourceController, IPathResolver& paths, ChapterFactory& chapterFactory,
                     ChapterTaskFactory& chapterTaskFactory)
        : _resourceController(resourceController),
          _paths(paths),
          _chapterFactory(chapterFactory),
          _chapterTaskFactory(chapterTaskFactory) {}

    virtual void OnChapterBuilt(const Ref<IChapter>& chapter, const Ref<IEmbeddedScriptRunner>& runner) = 0;
    Ref<ITask> CreateLoadResources(const IChapter& chapter, ProgressOptions progressOptions, bool loadInMemory) const;
    /// In a catch block.
    void FailByInvalidChapterData();
    /// In a catch block: the chapter's script is damaged.
    void FailByDamagedScript(int code, std::string description, const ILocalizedString& message);
    void OnComplete() override;

private:
    void DoExecuteIfSetup() final;
    void OnPrepareLoadComplete(const TaskResult& result);
    Ref<IChapter> BuildChapterOrFail(IEmbeddedScriptRunner& runner);

    IResourceController& _resourceController;
    IPathResolver& _paths;
    ChapterFactory& _chapterFactory;
    ChapterTaskFactory& _chapterTaskFactory;
    SeasonChapter _seasonChapter;
};

/// Brings a chapter's texts and bundles into the caches, and makes nothing current.
class PreloadChapterTask final : public BuildChapterTask {
public:
    using Inject = Deps<IResourceController, IPathResolver, ChapterFactory, ChapterTaskFactory>;
    PreloadChapterTask(IResourceController& resourceController, IPathResolver& paths, ChapterFactory& chapterFactory,
                       ChapterTaskFactory& chapterTaskFactory)
        : BuildChapterTask(resourceController, paths, chapterFactory, chapterTaskFactory) {}

private:
    void OnChapterBuilt(const Ref<IChapter>& chapter, const Ref<IEmbeddedScriptRunner>& runner) override;
};

}  // namespace calverin

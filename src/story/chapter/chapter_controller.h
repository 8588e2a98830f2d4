// The owner of the chapter that is being played, and of the origin comics of one that is being started. Every change of
// chapter is one of its tasks.
#pragma once

#include <optional>

#include "core/feature/controller.h"
#include "core/feature/progress_task_base.h"
#include "story/chapter/chapter.h"
#include "story/investigation/saved_investigation.h"

namespace calverin {

class ChapterTaskFactory;
class IUINewspaperWindow;

class IChapterController : public virtual IController {
public:
    /// From their load until the chapter's launch.
    virtual const Ref<IComics>& originComics() const = 0;
    virtual void setOriginComics(Ref<IComics> comics) = 0;
    /// Empty before the first load, and from the end of a chapter to the load of the next.
    virtual const Ref<IChapter>& currentChapter() const = 0;
    virtual void setCurrentChapter(Ref<IChapter> chapter) = 0;

    /// Fetches a chapter's texts and bundles in the background. A failure is only logged.
    virtual void PreloadChapter(SeasonChapter seasonChapter) = 0;

    // The data of these three is the new chapter.

    /// Has the game service move on, ends the current chapter and starts the next.
    virtual Ref<ITask> CreateNextChapter() = 0;
    /// Shows the origin comics, loads the chapter behind them and, once the player has launched it, runs it.
    virtual Ref<ITask> CreateStartChapter(SeasonChapter seasonChapter) = 0;
    /// Makes the chapter current, with its scene as `saveGameData` left it. It reports progress.
    virtual Ref<ITask> CreateLoadChapter(SeasonChapter seasonChapter,
                                         std::optional<CurrentInvestigationData> saveGameData = std::nullopt,
                                         ProgressOptions progressOptions = ProgressOptions::None) = 0;

    /// Names the bundles of a chapter's characters and locations without loading the chapter: its data is the
    /// `ChapterResources`. A failure is told again by the chapter's own load.
    virtual Ref<ITask> CreateFindChapterResources(SeasonChapter seasonChapter) = 0;
    /// The same before the start has read the common script and loaded the player: reads the scripts from the game's
    /// files, those of the prologue that `isNewPrologue` names.
    virtual Ref<ITask> CreateFindChapterResourcesFromFiles(SeasonChapter seasonChapter, bool isNewPrologue) = 0;

    virtual Ref<ITask> CreateEndChapter(Ref<IChapter> chapter) = 0;
    virtual Ref<ITask> CreateShowNewspaperWindow(Ref<IChapter> chapter) = 0;

    // After start-up has loaded the saved chapter.

    /// On the very first run, loads the origin comics behind the launch screen. It never fails.
    virtual Ref<ITask> CreatePreloadStartChapter() = 0;
    /// Takes the player from the launch screen into the story. A failure of the given task is only logged.
    virtual Ref<ITask> CreateRestoreChapter(Ref<ITask> taskBeforeStartInvestigation = nullptr) = 0;
};

class ChapterController final : public Controller, public IChapterController {
public:
    void Setup(IWindowController& windowController, ChapterTaskFactory& chapterTaskFactory);

    const Ref<IComics>& originComics() const override { return _originComics; }
    void setOriginComics(Ref<IComics> comics) override { _originComics = std::move(comics); }
    const Ref<IChapter>& currentChapter() const override { return _currentChapter; }
    void setCurrentChapter(Ref<IChapter> chapter) override { _currentChapter = std::move(chapter); }

    void PreloadChapter(SeasonChapter seasonChapter) override;
    Ref<ITask> CreateNextChapter() override;
    Ref<ITask> CreateStartChapter(SeasonChapter seasonChapter) override;
    Ref<ITask> CreateLoadChapter(SeasonChapter seasonChapter, std::optional<CurrentInvestigationData> saveGameData,
                                 ProgressOptions progressOptions) override;
    Ref<ITask> CreateFindChapterResources(SeasonChapter seasonChapter) override;
    Ref<ITask> CreateFindChapterResourcesFromFiles(SeasonChapter seasonChapter, bool isNewPrologue) override;
    Ref<ITask> CreateEndChapter(Ref<IChapter> chapter) override;
    Ref<ITask> CreateShowNewspaperWindow(Ref<IChapter> chapter) override;
    Ref<ITask> CreatePreloadStartChapter() override;
    Ref<ITask> CreateRestoreChapter(Ref<ITask> taskBeforeStartInvestigation) override;

private:
    LogSection defaultLogSection() const override { return LogSection::Chapter; }
    void DoManagedDispose() override;

    ChapterTaskFactory& tasks() const;
    void OnPreloadChapterComplete(const TaskResult& result);

    IWindowController* _windowController = nullptr;
    ChapterTaskFactory* _chapterTaskFactory = nullptr;
    Ref<IUINewspaperWindow> _newspaperWindow;
    Ref<IComics> _originComics;
    Ref<IChapter> _currentChapter;
};

}  // namespace calverin

// Makes a chapter playable: its models go live, and its scene is put as the saved game left it, or as it begins.
// What has become current stays so when a later step fails; a repeated load replaces it. Its data is the chapter.
#pragma once

#include <optional>

#include "core/deferred_log.h"
#include "story/chapter/tasks/prepare_load_tasks.h"
#include "story/investigation/saved_investigation.h"

namespace calverin {

class IChapterController;
class ICharacterController;
class ICommonTaskFactory;
class IInteractiveObjectController;
class IInteractiveObjectFactory;
class IInvestigation;
class IInvestigationFactory;
class IInvestigationTaskFactory;
class ILocationController;
class ISceneSaveController;
class ISceneSaveFactory;

class LoadChapterTask final : public BuildChapterTask {
public:
    using Inject = Deps<IChapterController, IInvestigationController, ICharacterController, ILocationController,
                        ISceneSaveController, IResourceController, IPathResolver, IInteractiveObjectController,
                        ChapterFactory, IInvestigationFactory, IInteractiveObjectFactory, ISceneSaveFactory,
                        ICommonTaskFactory, ChapterTaskFactory, IInvestigationTaskFactory>;
    LoadChapterTask(IChapterController& chapterController, IInvestigationController& investigationController,
                    ICharacterController& characterController, ILocationController& locationController,
                    ISceneSaveController& sceneSaveController, IResourceController& resourceController,
                    IPathResolver& paths, IInteractiveObjectController& interactiveObjectController,
                    ChapterFactory& chapterFactory, IInvestigationFactory& investigationFactory,
                    IInteractiveObjectFactory& interactiveObjectFactory, ISceneSaveFactory& sceneSaveFactory,
                    ICommonTaskFactory& commonTaskFactory, ChapterTaskFactory& chapterTaskFactory,
                    IInvestigationTaskFactory& investigationTaskFactory);

    void Setup(SeasonChapter seasonChapter, std::optional<CurrentInvestigationData> saveGameData,
               ProgressOptions progressOptions);

private:
    void OnChapterBuilt(const Ref<IChapter>& chapter, const Ref<IEmbeddedScriptRunner>& runner) override;
    bool BuildInvestigationOrFail(IEmbeddedScriptRunner& runner);
    void SetInteractiveEnvironment(const Ref<IEmbeddedScriptRunner>& runner);
    void OnResourcesLoaded(const TaskResult& result);
    bool MakeChapterCurrentOrFail();
    bool RestoreInvestigationOrFail();

    // The restore replays the log twice: to learn where the story stands, and then how that place looks.
    void OnScriptCallsCollected(const TaskResult& result);
    void OnLocationChanged(const TaskResult& result);
    void OnSceneReplay();
    void OnSceneRestored(const TaskResult& result);
    void OnComplete() override;

    IChapterController& _chapterController;
    IInvestigationController& _investigationController;
    ICharacterController& _characterController;
    ILocationController& _locationController;
    ISceneSaveController& _sceneSaveController;
    IInteractiveObjectController& _interactiveObjectController;
    IInvestigationFactory& _investigationFactory;
    IInteractiveObjectFactory& _interactiveObjectFactory;
    ISceneSaveFactory& _sceneSaveFactory;
    ICommonTaskFactory& _commonTaskFactory;
    IInvestigationTaskFactory& _investigationTaskFactory;
    std::optional<CurrentInvestigationData> _saveGameData;
    ProgressOptions _progressOptions = ProgressOptions::None;
    Ref<IChapter> _chapter;
    Ref<IInvestigation> _investigation;
    /// What the first replay found wrong, held back until the second tells it again, or the load ends without that.
    DeferredLog _firstReplayLines;
};

}  // namespace calverin

// The steps of start-up that fetch the story: the common script, the intro and the saved chapter.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/model/application_error_code.h"
#include "core/injection/container.h"
#include "resources/asset.h"
#include "service/responses.h"

namespace calverin {

class IChapterController;
class IConnectionErrorHandler;
class IEmbeddedScriptController;
class IFileManager;
class IInfoService;
class ILocalizationManager;
class IOptionsController;
class IPathResolver;
class IPlayerController;
class IResourceController;
class IVideoController;
class IWebRequestManager;

class StartupLoadCommonEmbeddedScriptsTask final : public ApplicationTask {
public:
    using Inject = Deps<IEmbeddedScriptController, IResourceController>;
    StartupLoadCommonEmbeddedScriptsTask(IEmbeddedScriptController& embeddedScriptController,
                                         IResourceController& resourceController)
        : _embeddedScriptController(embeddedScriptController), _resourceController(resourceController) {}

private:
    void DoExecute() override;
    void OnLoaded(const TaskResult& result);

    IEmbeddedScriptController& _embeddedScriptController;
    IResourceController& _resourceController;
};

/// The path from which the start fetches the intro in `language`, at the video's resolution.
std::string IntroSourcePath(const IPathResolver& paths, Language language, VideoResolution resolution);
/// Foresees the intro's download among the start's, while the common bundles come to a cache that held none of them.
void ForeseeIntroDownload(const IPathResolver& paths, const IWebRequestManager& webRequests,
                          const ILocalizationManager& localizationManager, IVideoController& videoController);
/// Foresees there too the bundles that the load of the story's first chapter fetches, out of `bundleNames`, the
/// manifest's, which the resource controller does not hold yet: runs the chapter's script ahead, as the intro's step
/// does. It always succeeds: a script that cannot be run costs only this foresight.
Ref<ITask> CreateForeseeFirstChapter(IChapterController& chapterController,
                                     const IResourceController& resourceController, std::string assetsBaseUrl,
                                     std::vector<std::string> bundleNames);

/// For a player who has not seen the intro: downloads it, unless an earlier run has, and makes it ready to play. For
/// one who has: deletes the copy that an earlier run downloaded. While it downloads, the bundles of the story's first
/// chapter, with those of its locations and characters, which the player waits for next, are foreseen among the
/// start's downloads.
class StartupPrepareIntroTask final : public ApplicationTask {
public:
    using Inject = Deps<IVideoController, IPlayerController, IResourceController, ILocalizationManager, IFileManager,
                        IPathResolver, IConnectionErrorHandler, IOptionsController, IChapterController>;
    StartupPrepareIntroTask(IVideoController& videoController, IPlayerController& playerController,
                            IResourceController& resourceController, ILocalizationManager& localizationManager,
                            IFileManager& fileManager, IPathResolver& pathResolver,
                            IConnectionErrorHandler& connectionErrorHandler, IOptionsController& optionsController,
                            IChapterController& chapterController);

private:
    void DoExecute() override;
    void DeleteSparedCopy();
    bool IsPublishedCopy(const std::string& copy, const std::string& source);
    void Fetch();
    void ForeseeFirstChapter();
    void OnFirstChapterFound(const TaskResult& result);
    void Download();
    void OnDownloaded(const TaskResult& result);
    void OnConnectionErrorHandled(const Result& result);
    void Prepare();
    void OnPrepared(const TaskResult& result);
    bool CheckOrFail(const Result& result, std::string description);

    IVideoController& _videoController;
    IPlayerController& _playerController;
    IResourceController& _resourceController;
    ILocalizationManager& _localizationManager;
    IFileManager& _fileManager;
    IPathResolver& _pathResolver;
    IConnectionErrorHandler& _connectionErrorHandler;
    IOptionsController& _optionsController;
    IChapterController& _chapterController;
    std::optional<Asset> _localCopy;
    std::string _source;
    /// The first chapter's bundles, once its script has named them.
    std::optional<std::vector<std::string>> _firstChapterBundles;
};

class StartupPreloadInvestigationTask final : public ApplicationProgressTask {
public:
    using Inject = Deps<IChapterController, IInfoService, IConnectionErrorHandler>;
    StartupPreloadInvestigationTask(IChapterController& chapterController, IInfoService& infoService,
                                    IConnectionErrorHandler& connectionErrorHandler);

    /// `authenticate` makes the start-up's authentication anew, for a save that the player has replaced since.
    void Setup(std::function<Ref<ITask>()> authenticate);

private:
    void DoExecuteIfSetup() override;
    void OnLoadSaveGame(const ResultOf<LoadSavedGameResponseData>& result);
    void OnSaveErrorHandled(const Result& result);
    void OnAuthenticatedAgain(const TaskResult& result);
    bool CheckSaveOrFail(const Result& result);
    void LoadChapter();
    void OnChapterLoaded(const TaskResult& result);
    void OnSavedGameRefused(const Result& result);
    void OnConnectionErrorHandled(const Result& result);
    bool CheckOrFail(const Result& result);

    IChapterController& _chapterController;
    IInfoService& _infoService;
    IConnectionErrorHandler& _connectionErrorHandler;
    std::function<Ref<ITask>()> _authenticate;
    CurrentInvestigationData _investigation;
};

}  // namespace calverin

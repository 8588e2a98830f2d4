#include "app/startup/steps/content_steps.h"

#include "app/engine/file_managers.h"
#include "app/engine/video_player.h"
#include "app/engine/web_request_manager.h"
#include "app/options/options.h"
#include "app/options/options_controller.h"
#include "core/error_handler.h"
#include "core/log.h"
#include "economy/player/player.h"
#include "economy/player/player_controller.h"
#include "localization/lang.h"
#include "localization/localization_manager.h"
#include "platform/assets/bundle_digests.h"
#include "presentation/video/video_controller.h"
#include "resources/bundles/bundle_address.h"
#include "resources/bundles/load_chapter_resources_task.h"
#include "resources/path_resolver.h"
#include "resources/resource_controller.h"
#include "service/info_service.h"
#include "story/chapter/chapter_controller.h"
#include "story/script/runner/embedded_script_controller.h"

namespace calverin {

namespace {

bool IsNetworkFailure(const Result& result) {
    return result.error() && ErrorExtension::IsWebRequestError(result.error(), false);
}

/// Where a story without a save begins.
SeasonChapter FirstChapter() {
    const CurrentInvestigationData story;
    return {static_cast<std::uint16_t>(story.season), static_cast<std::uint16_t>(story.chapter)};
}

}  // namespace

std::string IntroSourcePath(const IPathResolver& paths, Language language, VideoResolution resolution) {
    return paths.GetPath(Asset::IntroVideo(language, resolution, false));
}

// A cache without the common bundle, as after an install, holds no chapter's bundles either. Whoever the player turns
// out to be, what the start fetches after the common bundles is then at least as large as the intro: the intro itself
// for one who has not seen it, the bundles of the chapter that the save names for one who has. So the intro is
// foreseen while the common bundles come, and its own step drops that where it fetches nothing. The first chapter's
// locations and characters are named only by its script, which can run only once the common script is read, a later
// step: the intro's step foresees them.
void ForeseeIntroDownload(const IPathResolver& paths, const IWebRequestManager& webRequests,
                          const ILocalizationManager& localizationManager, IVideoController& videoController) {
    const std::optional<Locale>& locale = localizationManager.currentLocale();
    if (!locale) {
        return;
    }
    const std::string source = IntroSourcePath(paths, locale->language(), videoController.GetResolution());
    const std::optional<std::string> remoteFile = paths.GetRemoteFileToCheck(source);
    const std::optional<std::uint64_t> size =
        remoteFile ? platform::PublishedBundleDigests().FindRemoteFileSize(*remoteFile) : std::nullopt;
    if (!size) {
        return;
    }
    try {
        ForeseeDownload(webRequests.PathToAbsoluteUri(source), *size);
    } catch (const ArgumentException&) {
        // The intro's step tells of an address that cannot be made.
    }
}

namespace {

/// A cache that holds no common bundle is most likely a new install's, whose player, made by the sign-in, a later step,
/// begins with the new prologue. A save that says otherwise is told by the intro's step or the chapter's load, which
/// drop this foresight.
class ForeseeFirstChapterTask final : public Task {
public:
    static constexpr bool kIsNewPrologue = true;

    ForeseeFirstChapterTask(IChapterController& chapterController, const IResourceController& resourceController,
                            std::string assetsBaseUrl, std::vector<std::string> bundleNames)
        : _chapterController(chapterController),
          _resourceController(resourceController),
          _assetsBaseUrl(std::move(assetsBaseUrl)),
          _bundleNames(std::move(bundleNames)) {}

private:
    void DoExecute() override {
        ExecuteChildTask(_chapterController.CreateFindChapterResourcesFromFiles(FirstChapter(), kIsNewPrologue),
                         Bind<&ForeseeFirstChapterTask::OnFound>(this));
    }

    void OnFound(const TaskResult& result) {
        if (!isWorkingPhase()) {
            return;
        }
        if (result.error()) {
            // The chapter's build tells the player of it, and reports it.
            ULog::Info(Concat("The first chapter's bundles are not foreseen yet: ", result.error()));
        } else {
            ForeseeBundleDownloads(_assetsBaseUrl, GetChapterLoadList(_resourceController, _bundleNames, kIsNewPrologue,
                                                                      result.data().As<ChapterResources>()));
        }
        Succeed();
    }

    IChapterController& _chapterController;
    const IResourceController& _resourceController;
    std::string _assetsBaseUrl;
    std::vector<std::string> _bundleNames;
};

}  // namespace

Ref<ITask> CreateForeseeFirstChapter(IChapterController& chapterController,
                                     const IResourceController& resourceController, std::string assetsBaseUrl,
                                     std::vector<std::string> bundleNames) {
    return Make<ForeseeFirstChapterTask>(chapterController, resourceController, std::move(assetsBaseUrl),
                                         std::move(bundleNames));
}

void StartupLoadCommonEmbeddedScriptsTask::DoExecute() {
    ExecuteChildTask(_resourceController.CreateLoadResource<std::string>(Asset::CommonScript()),
                     Bind<&StartupLoadCommonEmbeddedScriptsTask::OnLoaded>(this));
}

void StartupLoadCommonEmbeddedScriptsTask::OnLoaded(const TaskResult& result) {
    if (CheckResultOrFail(result, ApplicationErrorCode::STARTUP_LOAD_COMMON_ES_FAILED, "Can't load common ES.",
                          Lang::applicationErrorStartupLoadCommonEsFailedMsg)) {
        _embeddedScriptController.SetCommonScript(result.data().As<Ref<IResource<std::string>>>());
        Succeed();
    }
}

StartupPrepareIntroTask::StartupPrepareIntroTask(IVideoController& videoController, IPlayerController& playerController,
                                                 IResourceController& resourceController,
                                                 ILocalizationManager& localizationManager, IFileManager& fileManager,
                                                 IPathResolver& pathResolver,
                                                 IConnectionErrorHandler& connectionErrorHandler,
                                                 IOptionsController& optionsController,
                                                 IChapterController& chapterController)
    : _videoController(videoController),
      _playerController(playerController),
      _resourceController(resourceController),
      _localizationManager(localizationManager),
      _fileManager(fileManager),
      _pathResolver(pathResolver),
      _connectionErrorHandler(connectionErrorHandler),
      _optionsController(optionsController),
      _chapterController(chapterController) {}

void StartupPrepareIntroTask::DoExecute() {
    if (_playerController.current()->introShowed()) {
        // The assets' step may have foreseen the intro's download.
        DropForeseenBundleDownloads();
        DeleteSparedCopy();
        Succeed();
    } else {
        Fetch();
    }
}

// The temporary folder is emptied before the player is loaded, so it spares the copy of a player who has seen the
// intro too.
void StartupPrepareIntroTask::DeleteSparedCopy() {
    const std::optional<Locale>& locale = _localizationManager.currentLocale();
    if (!locale) {
        return;
    }
    const std::string copy =
        _pathResolver.GetPath(Asset::IntroVideo(locale->language(), _videoController.GetResolution(), true));
    try {
        if (_fileManager.Exists(copy)) {
            _fileManager.Delete(copy);
        }
    } catch (const IoException& failure) {
        LogError(Concat("File failed to delete. Error: ", failure.message()));
    }
}

void StartupPrepareIntroTask::Fetch() {
    const std::optional<Locale>& locale = _localizationManager.currentLocale();
    if (!locale) {
        FailWith(ApplicationErrorCode::CURRENT_LOCALE_REQUIRED, "Current localization is not set",
                 Lang::applicationErrorStartupPrepareIntroFailedMsg);
        return;
    }
    const VideoResolution resolution = _videoController.GetResolution();
    _localCopy = Asset::IntroVideo(locale->language(), resolution, true);
    const std::string target = _pathResolver.GetPath(*_localCopy);
    const std::string source = IntroSourcePath(_pathResolver, locale->language(), resolution);
    if (_fileManager.Exists(target) && IsPublishedCopy(target, source)) {
        // The assets' step may have foreseen the intro's download.
        DropForeseenBundleDownloads();
        Prepare();
        return;
    }
    _source = source;
    if (_firstChapterBundles) {
        Download();
    } else {
        ForeseeFirstChapter();
    }
}

// The intro plays before the story begins, so a player who has not seen it begins with the chapter where a story
// without a save does. Its own bundles are named by the manifest, but its locations' and characters' only by its
// script, which is run here as the chapter's build runs it, and nothing of it kept: while the intro downloads, the
// start is judged by all that the player waits for before the chapter, not only by the intro. A save that says
// otherwise, such as the server's, is told by the chapter's load, which then counts what it fetches in place of this.
void StartupPrepareIntroTask::ForeseeFirstChapter() {
    ExecuteChildTask(_chapterController.CreateFindChapterResources(FirstChapter()),
                     Bind<&StartupPrepareIntroTask::OnFirstChapterFound>(this));
}

// A script that cannot be run costs only the foresight of what it names: the chapter's build tells the player of it,
// and reports it, so this is no warning of its own.
void StartupPrepareIntroTask::OnFirstChapterFound(const TaskResult& result) {
    if (!isWorkingPhase()) {
        return;
    }
    if (result.error()) {
        LogInfo(Concat("Only the first chapter's own bundles are foreseen: ", result.error()));
        _firstChapterBundles = _resourceController.GetBundlesForLoadBySeasonAndChapter(FirstChapter());
    } else {
        _firstChapterBundles = GetChapterLoadList(_resourceController, result.data().As<ChapterResources>());
    }
    Download();
}

void StartupPrepareIntroTask::Download() {
    ForeseeBundleDownloads(_optionsController.options()->assetsBaseUrl(), *_firstChapterBundles);
    ExecuteChildTask(_resourceController.CreateDownloadFile(_source, _pathResolver.GetPath(*_localCopy)),
                     Bind<&StartupPrepareIntroTask::OnDownloaded>(this));
}

// A copy that an earlier download kept, from a server that may not have served the pack's own file, is played only
// when it is that file; another is fetched again.
bool StartupPrepareIntroTask::IsPublishedCopy(const std::string& copy, const std::string& source) {
    const std::optional<std::string> remoteFile = _pathResolver.GetRemoteFileToCheck(source);
    if (!remoteFile) {
        return true;
    }
    try {
        platform::PublishedBundleDigests().CheckRemoteFileAt(copy, *remoteFile);
        // The player checks what it reads again, since the copy may be replaced after this.
        platform::PublishedBundleDigests().AddCopy(copy, *remoteFile);
        return true;
    } catch (const Exception& failure) {
        LogWarn(Concat("The kept intro video is fetched again: ", failure.message()));
    }
    try {
        _fileManager.Delete(copy);
    } catch (const IoException& failure) {
        LogError(Concat("File failed to delete. Error: ", failure.message()));
    }
    return false;
}

void StartupPrepareIntroTask::OnDownloaded(const TaskResult& result) {
    if (isWorkingPhase() && IsNetworkFailure(result)) {
        _connectionErrorHandler.HandleError(result.error(),
                                            Bind<&StartupPrepareIntroTask::OnConnectionErrorHandled>(this),
                                            Lang::videoErrorLoadIntroRequestFailedMsg.ToString(), true);
    } else if (CheckOrFail(result, "Download video failed")) {
        Prepare();
    }
}

void StartupPrepareIntroTask::OnConnectionErrorHandled(const Result& result) {
    if (CheckOrFail(result, "Can't prepare intro to playing")) {
        Fetch();
    }
}

void StartupPrepareIntroTask::Prepare() {
    ExecuteChildTask(_videoController.CreatePrepareVideo(*_localCopy),
                     Bind<&StartupPrepareIntroTask::OnPrepared>(this));
}

void StartupPrepareIntroTask::OnPrepared(const TaskResult& result) {
    if (!isWorkingPhase()) {
        return;
    }
    if (!result.error() && result.data().As<Ref<IVideoPlayer>>()->isPrepared()) {
        Succeed();
        return;
    }
    // A copy that does not play would fail every later start too.
    _fileManager.Delete(_pathResolver.GetPath(*_localCopy));
    if (CheckOrFail(result, "Prepare intro video failed")) {
        FailWith(ApplicationErrorCode::INTRO_VIDEO_PLAYER_NOT_PREPARED,
                 "Prepare intro video completed, but video player not prepared",
                 Lang::applicationErrorStartupPrepareIntroFailedMsg);
    }
}

bool StartupPrepareIntroTask::CheckOrFail(const Result& result, std::string description) {
    return CheckResultOrFail(result, ApplicationErrorCode::PREPARE_INTRO_FAILED, std::move(description),
                             Lang::applicationErrorStartupPrepareIntroFailedMsg);
}

StartupPreloadInvestigationTask::StartupPreloadInvestigationTask(IChapterController& chapterController,
                                                                 IInfoService& infoService,
                                                                 IConnectionErrorHandler& connectionErrorHandler)
    : _chapterController(chapterController),
      _infoService(infoService),
      _connectionErrorHandler(connectionErrorHandler) {}

void StartupPreloadInvestigationTask::Setup(std::function<Ref<ITask>()> authenticate) {
    _authenticate = Require(std::move(authenticate), "authenticate");
    SetupComplete();
}

void StartupPreloadInvestigationTask::DoExecuteIfSetup() {
    _infoService.LoadSavedGame(Bind<&StartupPreloadInvestigationTask::OnLoadSaveGame>(this));
}

// A save that the player can mend, such as a damaged one, is told as the connection tells it. Once the player confirms,
// the file at its place is read from the start: it may be another now, or none, and a new player's.
void StartupPreloadInvestigationTask::OnLoadSaveGame(const ResultOf<LoadSavedGameResponseData>& result) {
    if (isWorkingPhase() && result.error() && ErrorExtension::FindDeviceError(result.error())) {
        _connectionErrorHandler.HandleError(result.error(),
                                            Bind<&StartupPreloadInvestigationTask::OnSaveErrorHandled>(this), true);
        return;
    }
    if (!CheckSaveOrFail(result)) {
        return;
    }
    if (!result.data()) {
        FailWith(ApplicationErrorCode::STARTUP_INVALID_SAVED_GAME_DATA, "Game save data is null.",
                 Lang::applicationErrorStartupInvalidSavedGameDataMsg);
        return;
    }
    _investigation = result.value().investigation;
    Trace("OnLoadSaveGame: ", _investigation);
    LoadChapter();
}

void StartupPreloadInvestigationTask::OnSaveErrorHandled(const Result& result) {
    if (CheckSaveOrFail(result)) {
        ExecuteChildTask(_authenticate(), Bind<&StartupPreloadInvestigationTask::OnAuthenticatedAgain>(this));
    }
}

void StartupPreloadInvestigationTask::OnAuthenticatedAgain(const TaskResult& result) {
    if (CheckSaveOrFail(result)) {
        DoExecuteIfSetup();
    }
}

bool StartupPreloadInvestigationTask::CheckSaveOrFail(const Result& result) {
    return CheckResultOrFail(result, ApplicationErrorCode::STARTUP_LOAD_SAVED_GAME_FAILED, "Can't load game save data.",
                             Lang::applicationErrorStartupLoadSavedGameFailedMsg);
}

void StartupPreloadInvestigationTask::LoadChapter() {
    const ProgressOptions options = ProgressOptions::IncreaseOnly | ProgressOptions::IgnoreFailed;
    const SeasonChapter chapter{static_cast<std::uint16_t>(_investigation.season),
                                static_cast<std::uint16_t>(_investigation.chapter)};
    const bool isStarted = _investigation.currentState != InvestigationState::NotStarted;
    const Ref<ITask> load = _chapterController.CreateLoadChapter(
        chapter, isStarted ? std::optional(_investigation) : std::nullopt, options);
    ProgressByTask(load, options);
    ExecuteChildTask(load, Bind<&StartupPreloadInvestigationTask::OnChapterLoaded>(this));
}

void StartupPreloadInvestigationTask::OnChapterLoaded(const TaskResult& result) {
    // A file of the game's own that the chapter could not read, however deep in its load, is named to the player and
    // read again, as a load over the network is.
    const bool isOfAFile =
        IsNetworkFailure(result) || (result.error() && ErrorExtension::FindDeviceError(result.error()));
    if (isWorkingPhase() && isOfAFile) {
        _connectionErrorHandler.HandleError(
            result.error(), Bind<&StartupPreloadInvestigationTask::OnConnectionErrorHandled>(this),
            Lang::applicationErrorStartupLoadResourcesRequestFailedMsg.ToString(), true);
        return;
    }
    // The game's files could all be read, so a chapter, a location or a mission that could not be set up from what the
    // save holds was kept from it by the save: the player mends it as any other damaged save, which is read anew once
    // confirmed. A story not yet begun is set up from the game's files alone.
    const bool isRestored = _investigation.currentState != InvestigationState::NotStarted;
    if (isWorkingPhase() && result.error() && !result.isInterrupted() && isRestored) {
        _infoService.RefuseSavedGame(ToText(result.error()),
                                     Bind<&StartupPreloadInvestigationTask::OnSavedGameRefused>(this));
        return;
    }
    if (CheckOrFail(result)) {
        Succeed();
    }
}

void StartupPreloadInvestigationTask::OnSavedGameRefused(const Result& result) {
    OnLoadSaveGame(ResultOf<LoadSavedGameResponseData>(result));
}

void StartupPreloadInvestigationTask::OnConnectionErrorHandled(const Result& result) {
    if (CheckOrFail(result)) {
        LoadChapter();
    }
}

bool StartupPreloadInvestigationTask::CheckOrFail(const Result& result) {
    return CheckResultOrFail(
        result, ApplicationErrorCode::STARTUP_LOAD_CHAPTER_FAILED,
        fmt::format("Load chapter s{:02}c{:02} at startup failed", _investigation.season, _investigation.chapter),
        Lang::applicationErrorStartupLoadChapterFailedMsg);
}

}  // namespace calverin

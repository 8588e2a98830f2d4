/*
 * Holds two startup tasks: one empties the temporary folder, the other settles the density of the
 * resources. The first collects the files below the folder, spares an intro video that has not
 * been shown yet, and deletes the rest through a sequence of child tasks. The second combines dpi,
 * performance and screen size, and hands the result to the resource controller. Each needs its
 * Setup before it is executed.
 */
#include "resources/startup/startup_resource_tasks.h"

#include <algorithm>
#include <filesystem>

#include "app/engine/application_manager.h"
#include "app/engine/device_managers.h"
#include "app/engine/file_managers.h"
#include "app/settings/player_prefs.h"
#include "core/tasks/composite_task.h"
#include "localization/lang.h"
#include "localization/localization_manager.h"
#include "outward/analytics/analytics.h"
#include "resources/path_resolver.h"
#include "resources/resource_controller.h"

namespace calverin {
namespace {

constexpr std::string_view kVariantWasSentKey = "resource_variant_was_sent";
// The comparison is strict: a performance of exactly 0.5 is not weak.
constexpr float kWeakDevicePerformance = 0.5f;
constexpr int kReferenceWidth = 1920;
constexpr int kReferenceHeight = 1080;

ResourceVariant GetVariantByScreenSize(const IScreenManager& screen) {
    // Multiplying before dividing keeps the integer division from dropping to 0. The larger share
    // counts, so 1280x720 gives 66 and 66, which is not above 66 and means X2, while a portrait
    // 1080x1920 gives 56 and 177 and means X3.
    const int percent = std::max(screen.width() * 100 / kReferenceWidth, screen.height() * 100 / kReferenceHeight);
    return percent > 66 ? ResourceVariant::X3 : percent > 33 ? ResourceVariant::X2 : ResourceVariant::X1;
}

}  // namespace

StartupClearTemporaryDirectoryTask::StartupClearTemporaryDirectoryTask(IResourceController& resourceController,
                                                                       IDirectoryManager& directoryManager,
                                                                       IApplicationManager& applicationManager,
                                                                       ILocalizationManager& localizationManager,
                                                                       IPathResolver& pathResolver)
    : _resourceController(resourceController),
      _directoryManager(directoryManager),
      _applicationManager(applicationManager),
      _localizationManager(localizationManager),
      _pathResolver(pathResolver) {}

// The delegate is kept and asked when the task runs, so it reports the state at that moment and
// not at setup.
void StartupClearTemporaryDirectoryTask::Setup(VideoResolution introResolution, Delegate<bool()> isIntroShowed) {
    _introResolution = introResolution;
    _isIntroShowed = Require(std::move(isIntroShowed), "isIntroShowed");
    SetupComplete();
}

void StartupClearTemporaryDirectoryTask::DoExecuteIfSetup() {
    const std::optional<Locale>& locale = _localizationManager.currentLocale();
    // The intro's path depends on the language. Without a locale the task fails before it deletes
    // anything, as it could not tell which file to spare.
    if (!locale) {
        FailWith(ResourceErrorCode::LOCALE_NOT_SET, "Current localization is not set",
                 Lang::startupNotFoundLocaleErrorMsg);
        return;
    }
    std::vector<std::string> files = CollectFiles();
    if (!_isIntroShowed()) {
        // Compares whole paths as text, so the resolver has to spell the path just as the
        // directory walk does. If the file is not there, nothing is removed from the list.
        std::erase(files, _pathResolver.GetPath(
                              Asset::IntroVideo(locale->language(), _introResolution, /*isTemporaryDownloaded=*/true)));
    }

    const Ref<TaskSequence> deletions = Make<TaskSequence>();
    for (std::string& file : files) {
        deletions->Add(_resourceController.CreateDeleteFile(std::move(file)));
    }
    // One file that cannot be deleted must not keep the others from being tried; OnFileDeleted
    // logs the failure.
    deletions->setContinueOnError(true);
    deletions->AddChildCompleteHandler(Bind<&StartupClearTemporaryDirectoryTask::OnFileDeleted>(this));
    ExecuteChildTaskAndComplete(deletions);
}

void StartupClearTemporaryDirectoryTask::OnFileDeleted(const TaskResult& result) {
    if (isWorkingPhase() && result.error()) {
        LogError(Concat("File failed to delete. Error: ", result.error()));
    }
}

// A link in the folder or below it leads to files that are none of the game's: it is replaced by an empty folder
// of its own, so that neither this walk nor the downloads that come later into the folder go through it.
std::vector<std::string> StartupClearTemporaryDirectoryTask::CollectFiles() {
    const std::string dataFolder = _applicationManager.persistentDataPath();
    // The list serves as a stack of folders still to visit, which spares recursion however deep
    // they are nested.
    std::vector<std::string> folders{_applicationManager.temporaryDataPath()};
    try {
        // The folder itself is dealt with before its contents are listed. If that fails, the empty
        // list means that no file is deleted in this run.
        UnlinkFolders(dataFolder, folders.front());
    } catch (const IoException& failure) {
        LogError(Concat("The temporary folder is not emptied: ", failure.message()));
        return {};
    }
    if (!_directoryManager.Exists(folders.front())) {
        return {};
    }
    std::vector<std::string> files;
    while (!folders.empty()) {
        const std::string folder = std::move(folders.back());
        folders.pop_back();
        // Has to come before the two listings, so that a link replaced here is listed as the plain
        // folder that took its place.
        UnlinkFoldersIn(dataFolder, folder);
        const std::vector<std::string> ownFiles = _directoryManager.GetFiles(folder);
        const std::vector<std::string> subFolders = _directoryManager.GetDirectories(folder);
        files.insert(files.end(), ownFiles.begin(), ownFiles.end());
        folders.insert(folders.end(), subFolders.begin(), subFolders.end());
    }
    return files;
}

// A link to a file is a file of the folder, which deleting removes alone; one to a folder is replaced here.
void StartupClearTemporaryDirectoryTask::UnlinkFoldersIn(const std::string& dataFolder, const std::string& folder) {
    // With an error code, a folder that cannot be read ends the loop instead of throwing.
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        // Kept apart from `error`, which the loop's condition watches, so an unreadable entry does
        // not end the loop.
        std::error_code unreadable;
        // The first test looks at the entry itself, the second follows the link; together they
        // pick out links to folders.
        if (entry->is_symlink(unreadable) && entry->is_directory(unreadable)) {
            // Caught per entry, so that one failure leaves the remaining entries to be handled.
            try {
                UnlinkFolders(dataFolder, entry->path());
            } catch (const IoException& failure) {
                LogError(Concat("File failed to delete. Error: ", failure.message()));
            }
        }
    }
}

void StartupDetermineResourceVariantTask::Setup(float reducedPerformance) {
    _reducedPerformance = reducedPerformance;
    SetupComplete();
}

void StartupDetermineResourceVariantTask::DoExecuteIfSetup() {
    ResourceVariant byDensity = ResourceVariantHelper::GetResourceVariantByDpi(_screenManager.dpi());
    if (_reducedPerformance < kWeakDevicePerformance) {
        byDensity = ResourceVariantHelper::Downgrade(byDensity);
    }
    // min relies on the enum running from small to large. With 420 dpi, a performance of 0.3 and a
    // 2340x1080 screen, X3 is lowered to X2, the screen gives X3, and X2 wins. Neither side can be
    // `None`, which SetResourceVariant would refuse.
    const ResourceVariant variant = std::min(byDensity, GetVariantByScreenSize(_screenManager));
    _resourceController.SetResourceVariant(variant);

    // Reported once per stored preferences: a different result at a later start is applied but not
    // sent again.
    if (_prefs.GetInt(kVariantWasSentKey) != 1) {
        SAnalytics::app().ResourceVariant(variant);
        _prefs.SetInt(kVariantWasSentKey, 1);
    }
    Trace("Resource variant: ", variant);
    Succeed();
}

}  // namespace calverin

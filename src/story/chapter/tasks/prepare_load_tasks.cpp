/*
 * Turns a chapter's scripts into a running script runner, a chapter model and a list of resources.
 * The prepare task loads missing texts, then the scripts, and succeeds with an initialised runner
 * as its data. The build task runs it as a child, makes the model from the runner's chapter data,
 * and passes both to `OnChapterBuilt`, where the preload variant drops the runner and loads the
 * resources. The find task builds no model: it reads the uids straight from the script's data,
 * through a runner it disposes of itself.
 */
#include "story/chapter/tasks/prepare_load_tasks.h"

#include "app/engine/device_error.h"
#include "core/log.h"
#include "localization/lang.h"
#include "localization/localization_controller.h"
#include "resources/path_resolver.h"
#include "resources/resource_controller.h"
#include "story/chapter/chapter_data.h"
#include "story/chapter/chapter_factory.h"
#include "story/chapter/location.h"
#include "story/chapter/tasks/chapter_task_factory.h"
#include "story/investigation/investigation_controller.h"
#include "story/script/character/character.h"
#include "story/script/runner/embedded_script_controller.h"
#include "story/script/runner/embedded_script_runner.h"

namespace calverin {
namespace {

/// A script, the chapter's or the common one, that cannot be run or that describes no chapter is a damaged file of the
/// game, named to the player as one that cannot be read at all is. In a catch block: the exception is the cause.
Ref<Error> DamagedScriptError(const IPathResolver& paths, const Asset& script, int code, std::string description,
                              const ILocalizedString& message) {
    // Only a handler that is still running has a current exception. Called outside a catch block
    // this would be null, and the cause would be lost.
    const std::exception_ptr exception = std::current_exception();
    ULog::Warn(Concat(description, ": ", Describe(exception)));
    // The damaged file, under its resolved path, becomes one cause of the final error, and the
    // script's exception goes along as the other.
    const Ref<Error> damaged = DeviceError({platform::LocalFault::Kind::Damaged, paths.GetPath(script)});
    // The description is moved only here, since the log line above still needs it.
    return Make<Error>(ChapterErrorCode::kDomain, code, std::move(description), message.ToString(), damaged, exception);
}

}  // namespace

void PrepareLoadChapterTask::Setup(SeasonChapter seasonChapter) {
    _seasonChapter = seasonChapter;
    SetupComplete();
}

void PrepareLoadChapterTask::DoExecuteIfSetup() {
    Trace("Preload chapter: season <", _seasonChapter.season, ">, num <", _seasonChapter.chapter, ">");
    // Texts already held are not loaded a second time. Both branches lead to `LoadScript`, the
    // other one through `OnLocalizationLoaded`.
    if (_localizationController.HasChapterLocalization(_seasonChapter)) {
        LoadScript();
    } else {
        ExecuteChildTask(_localizationController.CreateChapterLocalizationLoader(_seasonChapter),
                         Bind<&PrepareLoadChapterTask::OnLocalizationLoaded>(this));
    }
}

void PrepareLoadChapterTask::OnLocalizationLoaded(const TaskResult& result) {
    if (CheckResultOrFail(result, ChapterErrorCode::CANT_LOAD_LOCALIZATION, "Can't load localization for chapter",
                          Lang::chapterErrorCantLoadLocalizationMsg)) {
        LoadScript();
    }
}

void PrepareLoadChapterTask::LoadScript() {
    ExecuteChildTask(_investigationController.CreateInvestigationScriptsLoad(_seasonChapter),
                     Bind<&PrepareLoadChapterTask::OnScriptLoaded>(this));
}

void PrepareLoadChapterTask::OnScriptLoaded(const TaskResult& result) {
    if (!CheckResultOrFail(result, ChapterErrorCode::CANT_LOAD_INVESTIGATION_SCRIPT, "Can't load investigation script",
                           Lang::chapterErrorCantLoadInvestigationScriptMsg)) {
        return;
    }
    // Read only after the check above, as a failed load has no runner to give.
    const auto runner = result.data().As<Ref<IEmbeddedScriptRunner>>();
    try {
        runner->Init();
    } catch (const std::exception&) {
        // Finds the file to blame by how far `Init` got. If the common script has run, the
        // chapter's own script is the one that failed; if not, the common script is.
        const Asset script = runner->hasRunCommonScript() ? Asset::MainScript(_seasonChapter) : Asset::CommonScript();
        Fail(DamagedScriptError(_paths, script, ChapterErrorCode::INVESTIGATION_SCRIPT_INIT_FAILED,
                                "Can't initialize script runner", Lang::chapterErrorPrepareLoadFailedMsg));
        return;
    }
    Trace("Chapter loaded");
    // The runner goes out initialised and not disposed of, so whoever takes it from the result has
    // to do that.
    Succeed(runner);
}

void FindChapterResourcesTask::Setup(SeasonChapter seasonChapter, std::optional<bool> isNewPrologue) {
    _seasonChapter = seasonChapter;
    _isNewPrologue = isNewPrologue;
    SetupComplete();
}

void FindChapterResourcesTask::DoExecuteIfSetup() {
    // Tests whether a value was given, not what it is. With `false` the two scripts are still read
    // by hand, from the paths for a player without the new prologue; only an empty optional takes
    // the usual load.
    if (_isNewPrologue) {
        _resourceController.LoadText(_paths.GetPathForPrologue(Asset::CommonScript(), *_isNewPrologue),
                                     Bind<&FindChapterResourcesTask::OnCommonScriptRead>(this));
    } else {
        ExecuteChildTask(_investigationController.CreateInvestigationScriptsLoad(_seasonChapter),
                         Bind<&FindChapterResourcesTask::OnScriptLoaded>(this));
    }
}

// True means the text can be used; on false the caller just returns, as the task has failed here
// or had ended before.
bool FindChapterResourcesTask::TakeScript(const ResultOf<std::string>& result, std::string description) {
    // The texts are read through plain callbacks, not child tasks, so an answer may arrive when
    // the task is already over.
    if (!isWorkingPhase()) {
        return false;
    }
    // An empty script counts as a failure even though the read reported no error.
    if (result.error() || result.value().empty()) {
        FailWith(ChapterErrorCode::CANT_LOAD_INVESTIGATION_SCRIPT, std::move(description),
                 Lang::chapterErrorCantLoadInvestigationScriptMsg, result.error());
        return false;
    }
    return true;
}

void FindChapterResourcesTask::OnCommonScriptRead(const ResultOf<std::string>& result) {
    if (!TakeScript(result, "Can't read the common script")) {
        return;
    }
    // Stored because the chapter's script arrives in a later callback, and the runner needs both
    // texts at once.
    _commonScript = result.value();
    _resourceController.LoadText(_paths.GetPathForPrologue(Asset::MainScript(_seasonChapter), *_isNewPrologue),
                                 Bind<&FindChapterResourcesTask::OnChapterScriptRead>(this));
}

void FindChapterResourcesTask::OnChapterScriptRead(const ResultOf<std::string>& result) {
    if (!TakeScript(result, "Can't load investigation script")) {
        return;
    }
    // The exchange hands the common script over and leaves the field empty, so its text is not
    // held on to after the runner is made.
    Find(_embeddedScript.CreateRunnerOver(std::exchange(_commonScript, {}), result.value()));
}

void FindChapterResourcesTask::OnScriptLoaded(const TaskResult& result) {
    if (CheckResultOrFail(result, ChapterErrorCode::CANT_LOAD_INVESTIGATION_SCRIPT, "Can't load investigation script",
                          Lang::chapterErrorCantLoadInvestigationScriptMsg)) {
        Find(result.data().As<Ref<IEmbeddedScriptRunner>>());
    }
}

void FindChapterResourcesTask::Find(const Ref<IEmbeddedScriptRunner>& runner) {
    // A look ahead that fails costs only its foresight: the chapter's build tells the player of it, and reports it.
    runner->setQuiet(true);
    ChapterData data;
    try {
        // `Init` has to come before the data is asked for. Both stand in one try because a failure
        // of either means the same here: no data.
        runner->Init();
        data = runner->GetChapterData();
    } catch (const std::exception& failure) {
        // Disposed of before the task fails, as completing may set off other work and nothing else
        // holds this runner's cleanup.
        runner->Dispose();
        FailWith(ChapterErrorCode::GET_CHAPTER_DATA_FROM_ES,
                 Concat("The chapter's script gave no data: ", failure.what()),
                 Lang::chapterErrorGetChapterDataFromEsMsg);
        return;
    }
    // The lists below are read after this, so `ChapterData` must not lean on a living runner.
    runner->Dispose();
    // As the chapter's model takes them; the model refuses what is missing, and the build tells that.
    ChapterResources resources{_seasonChapter, {}, {}};
    // A missing list adds nothing and empty entries are skipped: the entries a, null, b give the
    // uids a, b. Order and duplicates stay as the script has them.
    const auto collect = [](const auto& list, std::vector<std::string>& uids) {
        if (!list) {
            return;
        }
        for (const auto& entry : *list) {
            if (entry) {
                uids.push_back(entry->uid);
            }
        }
    };
    collect(data.locations, resources.locationUids);
    collect(data.characters, resources.characterUids);
    Succeed(std::move(resources));
}

void BuildChapterTask::Setup(SeasonChapter seasonChapter) {
    _seasonChapter = seasonChapter;
    SetupComplete();
}

void BuildChapterTask::DoExecuteIfSetup() {
    // The preparation runs as a child task, so the build begins only once texts and scripts are
    // there and the runner is initialised.
    ExecuteChildTask(_chapterTaskFactory.CreatePrepareLoadChapterTask(_seasonChapter),
                     Bind<&BuildChapterTask::OnPrepareLoadComplete>(this));
}

void BuildChapterTask::OnPrepareLoadComplete(const TaskResult& result) {
    if (!CheckResultOrFail(result, ChapterErrorCode::PREPARE_LOAD_FAILED, "Prepare load failed",
                           Lang::chapterErrorPrepareLoadFailedMsg)) {
        return;
    }
    const auto runner = result.data().As<Ref<IEmbeddedScriptRunner>>();
    // An empty chapter means that `BuildChapterOrFail` has already failed the task, so there is
    // nothing left to report.
    if (const Ref<IChapter> chapter = BuildChapterOrFail(*runner)) {
        TraceIn(LogSection::ChapterExt, "Chapter created: ", chapter);
        // From here the runner belongs to the override, which has to keep it or dispose of it.
        OnChapterBuilt(chapter, runner);
    }
}

// Two separate tries give two codes: a script that yields no data ends as
// GET_CHAPTER_DATA_FROM_ES, and data the model refuses as INVALID_CHAPTER_DATA. The first catches
// every standard exception, the second only `ArgumentException`, so another error from the factory
// passes through.
Ref<IChapter> BuildChapterTask::BuildChapterOrFail(IEmbeddedScriptRunner& runner) {
    ChapterData data;
    try {
        data = runner.GetChapterData();
    } catch (const std::exception&) {
        FailByDamagedScript(ChapterErrorCode::GET_CHAPTER_DATA_FROM_ES, "Exception while getting chapter data from ES.",
                            Lang::chapterErrorGetChapterDataFromEsMsg);
        return nullptr;
    }
    try {
        return _chapterFactory.CreateChapter(data);
    } catch (const ArgumentException&) {
        FailByInvalidChapterData();
        return nullptr;
    }
}

// Like the method below, this has to be called from a catch block, because the error takes the
// exception being handled as its cause.
void BuildChapterTask::FailByInvalidChapterData() {
    FailByDamagedScript(ChapterErrorCode::INVALID_CHAPTER_DATA,
                        "Exception while creating chapter model by data from ES.",
                        Lang::chapterErrorInvalidChapterDataMsg);
}

void BuildChapterTask::FailByDamagedScript(int code, std::string description, const ILocalizedString& message) {
    // Names the chapter's own script, as the common one already ran without error when the runner
    // was initialised.
    Fail(DamagedScriptError(_paths, Asset::MainScript(_seasonChapter), code, std::move(description), message));
}

Ref<ITask> BuildChapterTask::CreateLoadResources(const IChapter& chapter, ProgressOptions progressOptions,
                                                 bool loadInMemory) const {
    // Filled from the built model, not from the script's data. The entries are dereferenced
    // unchecked, so the model must hold no empty location or character.
    ChapterResources resources{chapter.seasonChapter(), {}, {}};
    for (const Ref<ILocation>& location : chapter.locations()) {
        resources.locationUids.push_back(location->uid());
    }
    for (const Ref<ICharacter>& character : chapter.characters()) {
        resources.characterUids.push_back(character->uid());
    }
    // The lists are moved into the load task and are not used here afterwards.
    return _resourceController.CreateLoadChapterResource(std::move(resources), progressOptions, loadInMemory);
}

void BuildChapterTask::OnComplete() {
    ProgressTaskBase::OnComplete();
    if (!result()->error()) {
        Trace("Chapter loaded");
    }
}

void PreloadChapterTask::OnChapterBuilt(const Ref<IChapter>& chapter, const Ref<IEmbeddedScriptRunner>& runner) {
    // The preload needs only the model from here on, so the runner is let go before the long part,
    // the loading of resources, begins.
    runner->Dispose();
    // Asks for no progress options and no loading into memory. The task then ends with the load,
    // whose error is reported under CANT_LOAD_RESOURCES.
    ExecuteChildTaskAndComplete(CreateLoadResources(*chapter, ProgressOptions::None, false),
                                ChapterErrorCode::CANT_LOAD_RESOURCES, "Can't load resources for chapter",
                                Lang::chapterErrorCantLoadResourcesMsg);
}

}  // namespace calverin

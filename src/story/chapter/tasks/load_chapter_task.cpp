/*
 * Drives the load as a chain of child tasks, whose handlers check the result and start the next
 * step. Once the chapter is built, the script supplies the investigation and the interactive
 * objects, and the resources are loaded. Then the models become current and the path splits. An
 * investigation in progress has its script calls replayed to find the location and the player's
 * character, changes to them and restores the scene; any other gets its opening location prepared.
 * A failed step ends the chain.
 */
#include "story/chapter/tasks/load_chapter_task.h"

#include "core/feature/common_task_factory.h"
#include "localization/lang.h"
#include "story/chapter/chapter_controller.h"
#include "story/chapter/location_controller.h"
#include "story/investigation/investigation_controller.h"
#include "story/investigation/investigation_factory.h"
#include "story/investigation/investigation_task_factory.h"
#include "story/location/interactive/interactive_data.h"
#include "story/location/interactive/interactive_object_controller.h"
#include "story/location/interactive/interactive_object_factory.h"
#include "story/script/character/character.h"
#include "story/script/character/character_controller.h"
#include "story/script/replay/scene_save_controller.h"
#include "story/script/replay/scene_save_factory.h"
#include "story/script/runner/embedded_script_runner.h"

namespace calverin {

// The resource controller, the paths and the two chapter factories go to the base class. The rest
// are held here by reference, so they must outlive the task.
LoadChapterTask::LoadChapterTask(IChapterController& chapterController,
                                 IInvestigationController& investigationController,
                                 ICharacterController& characterController, ILocationController& locationController,
                                 ISceneSaveController& sceneSaveController, IResourceController& resourceController,
                                 IPathResolver& paths, IInteractiveObjectController& interactiveObjectController,
                                 ChapterFactory& chapterFactory, IInvestigationFactory& investigationFactory,
                                 IInteractiveObjectFactory& interactiveObjectFactory,
                                 ISceneSaveFactory& sceneSaveFactory, ICommonTaskFactory& commonTaskFactory,
                                 ChapterTaskFactory& chapterTaskFactory,
                                 IInvestigationTaskFactory& investigationTaskFactory)
    : BuildChapterTask(resourceController, paths, chapterFactory, chapterTaskFactory),
      _chapterController(chapterController),
      _investigationController(investigationController),
      _characterController(characterController),
      _locationController(locationController),
      _sceneSaveController(sceneSaveController),
      _interactiveObjectController(interactiveObjectController),
      _investigationFactory(investigationFactory),
      _interactiveObjectFactory(interactiveObjectFactory),
      _sceneSaveFactory(sceneSaveFactory),
      _commonTaskFactory(commonTaskFactory),
      _investigationTaskFactory(investigationTaskFactory) {}

void LoadChapterTask::Setup(SeasonChapter seasonChapter, std::optional<CurrentInvestigationData> saveGameData,
                            ProgressOptions progressOptions) {
    // Kept until the resources are loaded, because the investigation that it updates does not
    // exist yet.
    _saveGameData = std::move(saveGameData);
    _progressOptions = progressOptions;
    BuildChapterTask::Setup(seasonChapter);
}

void LoadChapterTask::OnChapterBuilt(const Ref<IChapter>& chapter, const Ref<IEmbeddedScriptRunner>& runner) {
    _chapter = chapter;
    // The later steps call `Succeed` without a value, so the chapter set here is what a successful
    // load gives.
    setPredefinedResult(chapter);
    if (!BuildInvestigationOrFail(*runner)) {
        return;
    }
    TraceIn(LogSection::ChapterExt, "Investigation created: ", _investigation);
    SetInteractiveEnvironment(runner);
    // The same runner serves the interactive objects and the investigation, so both work with one
    // instance of the script.
    _investigation->setScriptRunner(runner);

    const Ref<ITask> load = CreateLoadResources(*chapter, _progressOptions, true);
    // Connected before the child starts, as progress reported in between would be missed.
    ProgressByTask(load, _progressOptions);
    ExecuteChildTask(load, Bind<&LoadChapterTask::OnResourcesLoaded>(this));
}

// Tells two failures apart by code: a script that cannot give its data, and data that the model
// refuses. The first catch takes any standard exception, the second just the refusal of a value.
// On false the task has already failed, so the caller only returns.
bool LoadChapterTask::BuildInvestigationOrFail(IEmbeddedScriptRunner& runner) {
    InvestigationData data;
    try {
        data = runner.GetInvestigationData();
    } catch (const std::exception&) {
        FailByDamagedScript(ChapterErrorCode::GET_INVESTIGATION_DATA_FROM_ES,
                            "Exception while getting investigation data from ES.",
                            Lang::chapterErrorGetInvestigationDataFromEsMsg);
        return false;
    }
    try {
        _investigation = _investigationFactory.CreateInvestigation(_chapter, data);
        return true;
    } catch (const ArgumentException&) {
        FailByDamagedScript(ChapterErrorCode::INVALID_INVESTIGATION_DATA,
                            "Exception while creating investigation model by data from ES.",
                            Lang::chapterErrorInvalidInvestigationDataMsg);
        return false;
    }
}

// The story can be played without things to tap, so a fault here only costs those that it touches.
void LoadChapterTask::SetInteractiveEnvironment(const Ref<IEmbeddedScriptRunner>& runner) {
    // Stays as constructed if reading throws; the loop then adds nothing, and the controller still
    // gets the runner with an empty list.
    InteractiveEnvironmentData environment;
    try {
        environment = runner->GetInteractiveEnvironmentData();
    } catch (const std::exception& exception) {
        LogError(Concat("Interactive environment data parse error: ", exception));
    }
    std::vector<Ref<InteractiveLocation>> locations;
    // The test of `locations` comes first because the list may be unset. The try sits inside the
    // loop, so a refused entry costs only itself: of three entries with a bad second one, the log
    // names index 1 and entries 0 and 2 are kept.
    for (std::size_t i = 0; environment.locations && i < environment.locations->size(); ++i) {
        try {
            locations.push_back(
                _interactiveObjectFactory.CreateLocation(*Require((*environment.locations)[i], "locationData")));
        } catch (const ArgumentException& exception) {
            LogError(Concat("Interactive environment model creation error at ", i, ": ", exception));
        }
    }
    _interactiveObjectController.SetEnvironment(runner, std::move(locations));
}

void LoadChapterTask::OnResourcesLoaded(const TaskResult& result) {
    // A failed connection gets its own code and log text, while the player's message is the same
    // for both cases. The error is tested first, as a successful result has none.
    const bool isOffline = result.error() && ErrorExtension::IsWebRequestError(result.error(), false);
    if (!CheckResultOrFail(
            result, isOffline ? ChapterErrorCode::LOAD_RESOURCES_REQUEST_ERROR : ChapterErrorCode::CANT_LOAD_RESOURCES,
            isOffline ? "Load resources failed because of web request error" : "Can't load resources for chapter",
            Lang::chapterErrorCantLoadResourcesMsg)) {
        return;
    }
    // Evaluation stops at the first failure, so saved data is applied only after the characters
    // and locations are in place, and not at all when there is none. Both helpers fail the task
    // themselves.
    if (!MakeChapterCurrentOrFail() || (_saveGameData && !RestoreInvestigationOrFail())) {
        return;
    }
    // Made current only after the restore, so whoever reads it from the controller does not get it
    // without the saved state.
    _investigationController.setInvestigation(_investigation);
    // The state decides here, not the presence of saved data: a save whose investigation is not in
    // progress takes the opening path below.
    if (_investigation->state() == InvestigationState::InProgress) {
        ExecuteChildTask(_sceneSaveController.CreateCollectScriptCallsByInvestigationProceed(_investigation),
                         Bind<&LoadChapterTask::OnScriptCallsCollected>(this));
        return;
    }
    Trace("Investigation not started");
    // The characters are new, and the location may be tapped before the opening makes the detective the player's.
    ExecuteChildTaskAndComplete(
        _commonTaskFactory.Sequentially(_characterController.CreateChangePlayerCharacter(CharacterUid::CALVERIN),
                                        _investigationTaskFactory.CreatePrepareLocation(_investigation)),
        ChapterErrorCode::PREPARE_LOCATION_FAILED, "Prepare location failed", Lang::chapterErrorPrepareLocationFailed);
}

bool LoadChapterTask::MakeChapterCurrentOrFail() {
    _chapterController.setCurrentChapter(_chapter);
    try {
        // If the characters are refused, `InitLocations` is not reached and the former locations
        // stay.
        _characterController.InitCharacters(_chapter->characters());
        _locationController.InitLocations(_chapter->locations());
        return true;
    } catch (const ArgumentException&) {
        // The script has used a uid twice: refused as bad data, rather than thrown out of the task.
        FailByInvalidChapterData();
        return false;
    }
}

// Needs `_saveGameData` to be set, which the caller tests first, as it is dereferenced at once.
// `Update` changes the investigation in place, and a standard exception from it becomes a failure
// of the task.
bool LoadChapterTask::RestoreInvestigationOrFail() {
    TraceIn(LogSection::ChapterExt, "Restore investigation with data: ", *_saveGameData);
    try {
        _investigation->Update(*_saveGameData);
    } catch (const std::exception&) {
        FailWithException(ChapterErrorCode::CANT_RESTORE_INVESTIGATION, "Exception due investigation.Update.",
                          Lang::chapterErrorCantRestoreInvestigationMsg);
        return false;
    }
    TraceIn(LogSection::ChapterExt, "Investigation after restore: ", _investigation);
    return true;
}

// Runs the collected calls on `story`, then reads from it where they ended. Only that place is
// changed to: a log that goes from a hall to a yard leads to one location change, to the yard.
void LoadChapterTask::OnScriptCallsCollected(const TaskResult& result) {
    if (!CheckResultOrFail(result, ChapterErrorCode::CANT_LOAD_INVESTIGATION_SCRIPT,
                           "Can't load and generate calls api list.",
                           Lang::chapterErrorCantLoadInvestigationScriptMsg)) {
        return;
    }
    // Read again from the controller, since the current investigation may have changed while the
    // calls were being collected.
    if (!_investigationController.investigation()) {
        FailWith(ChapterErrorCode::UNKNOWN, "Investigation not found!", Lang::chapterErrorCantChangeLocationMsg);
        return;
    }
    const InvestigationScriptRestoreCallsData& replay = result.data().As<InvestigationScriptRestoreCallsData>();
    const Ref<IEmbeddedScriptPrepareLocationApi> story = _sceneSaveFactory.CreateEmbeddedScriptChangeLocationApi();
    // A failed call is logged and left out, as live play left it out: failing the load would stop every start for good.
    // The restore of the scene replays the same calls and tells the same, so this replay's lines wait for it.
    _firstReplayLines.Collect(
        [&] { ReplayCalls(*_sceneSaveFactory.CreateRunner(story, replay.script), *story, replay.calls); });
    // Without a location there is nothing to return to, so the load fails. A missing character is
    // no failure: it falls back to the one that the opening path uses.
    const Ref<ILocation> location = story->currentLocation();
    if (!location) {
        FailWith(ChapterErrorCode::CURRENT_LOCATION_IS_NOT_DEFINED, "current location is null",
                 Lang::chapterErrorCurrentLocationIsNotDefinedMsg);
        return;
    }
    const Ref<ICharacter> character = story->playerCharacter();
    const Ref<ITask> changeCharacter =
        _characterController.CreateChangePlayerCharacter(character ? character->uid() : CharacterUid::CALVERIN);
    // The investigation learns its location at once, while the change itself waits for the child
    // task below, which runs after the change of character.
    _investigationController.ChangeLocation(location);
    ExecuteChildTask(
        _commonTaskFactory.Sequentially(changeCharacter, _locationController.CreateChangeLocation(location)),
        Bind<&LoadChapterTask::OnLocationChanged>(this));
}

void LoadChapterTask::OnLocationChanged(const TaskResult& result) {
    if (!CheckResultOrFail(result, ChapterErrorCode::CANT_CHANGE_LOCATION, "Can't change location.",
                           Lang::chapterErrorCantChangeLocationMsg)) {
        return;
    }
    Trace("Start restore location by script");
    const Ref<IInvestigation> investigation = _investigationController.investigation();
    // Unlike the same check after the collection, this one ends in success: the character and the
    // location are already in place, and only the scene's restore is left out.
    if (!investigation) {
        LogError("Current investigation is null, restore canceled.");
        Succeed();
        return;
    }
    // The collection above has told which entries of the log do not fit the chapter, and the restore's replay tells
    // again what the first replay holds back.
    ExecuteChildTask(_sceneSaveController.CreateRestoreSceneByScript(investigation, CollectFaults::AlreadyLogged,
                                                                     Bind<&LoadChapterTask::OnSceneReplay>(this)),
                     Bind<&LoadChapterTask::OnSceneRestored>(this));
}

// Handed to the restore as a callback for its replay. It discards the held lines unwritten,
// because that replay reports the same faults. If the restore ends before this call, the lines
// remain for `OnComplete`.
void LoadChapterTask::OnSceneReplay() {
    _firstReplayLines = {};
}

// The last step of the resume path. Only success needs a call here, as the check has already
// failed the task otherwise.
void LoadChapterTask::OnSceneRestored(const TaskResult& result) {
    if (CheckResultOrFail(result, ChapterErrorCode::CANT_RESTORE_SCENE, "Restore scene by script failed",
                          Lang::chapterErrorCantRestoreSceneMsg)) {
        Succeed();
    }
}

// However the load ends, what the first replay found wrong is told once.
void LoadChapterTask::OnComplete() {
    // Comes before the base's completion, so the held lines are written ahead of whatever that
    // sets off.
    _firstReplayLines.Flush();
    BuildChapterTask::OnComplete();
}

}  // namespace calverin

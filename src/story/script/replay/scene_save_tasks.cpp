/*
 * Turns an investigation's log into script function names, and those into the state of the loaded
 * scene. The collecting task loads the chapter script and maps each log entry to no, one or two
 * names. The restoring task runs the collecting one as a child, replays its names into an API that
 * only notes, and then calls the whole story on a second API to learn which objects the chapter
 * customises. The noted state is applied by another child task, and success follows on a later
 * update. Each step starts from the callback of the one before, and a failed check ends the chain.
 */
#include "story/script/replay/scene_save_tasks.h"

#include "core/deferred_log.h"
#include "core/feature/task_base.h"
#include "localization/lang.h"
#include "resources/resource_controller.h"
#include "story/chapter/location.h"
#include "story/investigation/investigation.h"
#include "story/investigation/mission_action.h"
#include "story/investigation/script_function_names.h"
#include "story/script/replay/scene_save_controller.h"
#include "story/script/replay/scene_save_factory.h"
#include "story/script/runner/embedded_script_runner.h"

namespace calverin {
namespace {

namespace FunctionNames = InvestigationESFuncNameGenerator;

class SceneSaveTask : public DomainTask<SceneSaveErrorCode, LogSection::SceneSave> {
public:
    void Setup(Ref<IInvestigation> investigation, CollectFaults collectFaults) {
        _investigation = Require(std::move(investigation), "investigation");
        _collectFaults = collectFaults;
        // Marked complete last, so the task counts as set up only with an investigation that has
        // passed `Require`.
        SetupComplete();
    }

protected:
    static const ILocalizedString& failedMessage() { return Lang::sceneSaveErrorEntityRestoreFailedMsg; }

    // On false the task has already failed, so the caller must return without going on. The
    // restore uses it for its collecting child too, so a failure there is also reported as
    // `LOAD_SCRIPT_FAILED`.
    bool CheckScriptLoaded(const TaskResult& result) {
        return CheckResultOrFail(result, SceneSaveErrorCode::LOAD_SCRIPT_FAILED, "Load script failed", failedMessage());
    }

    Ref<IInvestigation> _investigation;
    CollectFaults _collectFaults = CollectFaults::Log;
};

/// An entry of the log that does not fit the chapter is skipped with an error line.
class CollectScriptCallsByInvestigationProceedTask final : public SceneSaveTask {
public:
    using Inject = Deps<IResourceController>;
    explicit CollectScriptCallsByInvestigationProceedTask(IResourceController& resourceController)
        : _resourceController(resourceController) {}

private:
    using Type = InvestigationLogEntryType;

    void DoExecuteIfSetup() override {
        ExecuteChildTask(
            _resourceController.CreateLoadResource<std::string>(Asset::MainScript(_investigation->seasonChapter())),
            Bind<&CollectScriptCallsByInvestigationProceedTask::OnScriptLoaded>(this));
    }

    void OnScriptLoaded(const TaskResult& result) {
        if (!CheckScriptLoaded(result)) {
            return;
        }
        InvestigationScriptRestoreCallsData data{result.data().As<Ref<IResource<std::string>>>()->data(), {}};
        // The names keep the order of the log, since later calls build on what earlier ones did. A
        // log of `InvestigationStarted` and then `ActionCompleted` for simple action 0 of mission
        // 2 gives three names: prepare location, start investigation, and the simple action of 2
        // and 0. An empty log still succeeds, with no calls.
        for (const InvestigationLogEntryData& entry : _investigation->logEntries()) {
            const std::vector<std::string> calls = CallsOf(entry);
            data.calls.insert(data.calls.end(), calls.begin(), calls.end());
        }
        Succeed(std::move(data));
    }

    std::vector<std::string> CallsOf(const InvestigationLogEntryData& entry) const {
        // There is no default case: a value that no case lists drops out of the switch to the
        // fault line below it. A new entry type needs a case here, or its entries are skipped in
        // the replay.
        switch (entry.logEntryType) {
            case Type::InvestigationStarted:
                return {FunctionNames::GetPrepareLocation(), FunctionNames::GetStartInvestigation()};
            case Type::InvestigationCompleted:
                return {};
            case Type::ActionStarted:
            case Type::ActionCompleted:
            case Type::ActionTimerUp:
            case Type::TimerStarted:
                // These four kinds name an action, which has to be found before its type can
                // choose the call. A null means that the fault has been dealt with and the entry
                // adds nothing.
                if (const Ref<IMissionAction> action = FindStartedAction(entry)) {
                    return ActionCallsOf(entry, action->type());
                }
                return {};
        }
        LogFault(Concat("Unhandled log type <", entry.logEntryType, "> for restore scene by script"));
        return {};
    }

    // Picks the call by entry type and action type together. For an action with a timer,
    // `ActionStarted` gives nothing, while `TimerStarted`, `ActionTimerUp` and `ActionCompleted`
    // give one call each. A simple action has its one call at `ActionCompleted`.
    std::vector<std::string> ActionCallsOf(const InvestigationLogEntryData& entry, MissionActionType type) const {
        const bool hasTimer = type == MissionActionType::WithTimer;
        // Tested before the action type is looked at, so a timer-up entry gives its call whatever
        // the type.
        if (entry.logEntryType == Type::ActionTimerUp) {
            return {FunctionNames::GetApplyActionWithTimerTimeUp(entry.mission, entry.actionIndex)};
        }
        if (entry.logEntryType == Type::TimerStarted && hasTimer) {
            return {FunctionNames::GetApplyActionWithTimerStart(entry.mission, entry.actionIndex)};
        }
        // Ends `ActionStarted` entries, and `TimerStarted` ones of an action without a timer.
        // Neither is a fault, so nothing is logged. Below this line the entry is known to be
        // `ActionCompleted`.
        if (entry.logEntryType != Type::ActionCompleted) {
            return {};
        }
        if (hasTimer) {
            return {FunctionNames::GetApplyActionWithTimerCompleted(entry.mission, entry.actionIndex)};
        }
        if (type == MissionActionType::Simple) {
            return {FunctionNames::GetApplySimpleAction(entry.mission, entry.actionIndex)};
        }
        LogFault(Concat("Unhandled action type <", type, "> for call"));
        return {};
    }

    Ref<IMissionAction> FindStartedAction(const InvestigationLogEntryData& entry) const {
        const std::string name =
            Concat("Action with index <", entry.actionIndex, "> of mission with num <", entry.mission, ">");
        const Ref<IMission> mission = _investigation->GetMissionByNum(entry.mission);
        // The mission is looked up by its number but the action by its position. With two actions,
        // positions 0 and 1 pass and 2 is already a fault. The null test must come first, as the
        // size is read through the mission.
        if (!mission || entry.actionIndex >= mission->actions().size()) {
            LogFault(name + " not exist");
            return nullptr;
        }
        const Ref<IMissionAction>& action = mission->actions()[entry.actionIndex];
        // This is the action's state now, not at the time of the entry. An early timer entry may
        // belong to an action that has since been completed, so either state passes.
        if (!action->isStarted() && !action->isCompleted()) {
            LogFault(name + " has log entry but not started");
            return nullptr;
        }
        return action;
    }

    // Affects the log alone: the entry is skipped in the same way under either value.
    void LogFault(const std::string& line) const {
        if (_collectFaults == CollectFaults::Log) {
            LogError(line);
        }
    }

    IResourceController& _resourceController;
};

/// Every story function of the chapter, reached or not, in the order of the missions.
std::vector<std::string> StoryCallsOf(const IInvestigation& investigation) {
    // Uses the mission list and not the log, so it needs no action to be started. A single mission
    // with a simple action at 0 and a timed one at 1 gives six names: these two, one for the
    // simple action and three for the timed one.
    std::vector<std::string> calls{FunctionNames::GetPrepareLocation(), FunctionNames::GetStartInvestigation()};
    for (const Ref<IMission>& mission : investigation.missions()) {
        for (int index = 0; index < std::ssize(mission->actions()); ++index) {
            const MissionActionType type = mission->actions()[index]->type();
            if (type == MissionActionType::Simple) {
                calls.push_back(FunctionNames::GetApplySimpleAction(mission->num(), index));
            } else if (type == MissionActionType::WithTimer) {
                // Time-up and completion are both listed, so that objects customised in either are
                // found. An action of any other type adds no name.
                calls.push_back(FunctionNames::GetApplyActionWithTimerStart(mission->num(), index));
                calls.push_back(FunctionNames::GetApplyActionWithTimerTimeUp(mission->num(), index));
                calls.push_back(FunctionNames::GetApplyActionWithTimerCompleted(mission->num(), index));
            }
        }
    }
    return calls;
}

/// It ends a frame after the scene has been put in order, so that the views have caught up.
class RestoreSceneByScriptTask final : public SceneSaveTask, public IUpdatable {
public:
    using Inject = Deps<IUpdateManager, SceneSaveTaskFactory, ISceneSaveFactory>;
    RestoreSceneByScriptTask(IUpdateManager& updateManager, SceneSaveTaskFactory& sceneSaveTaskFactory,
                             ISceneSaveFactory& sceneSaveFactory)
        : _updates(updateManager), _sceneSaveTaskFactory(sceneSaveTaskFactory), _sceneSaveFactory(sceneSaveFactory) {}

    void Setup(Ref<IInvestigation> investigation, CollectFaults collectFaults, Action onReplay) {
        // Stored before the base `Setup`, which marks the task as set up.
        _onReplay = std::move(onReplay);
        SceneSaveTask::Setup(std::move(investigation), collectFaults);
    }

private:
    void DoExecuteIfSetup() override {
        const Ref<ILocation>& location = _investigation->currentLocation();
        // Checked before the state, so a missing location fails the task even when the
        // investigation is not in progress.
        if (!location) {
            return FailWith(SceneSaveErrorCode::LOCATION_UID_REQUIRED, "Location UID missed", failedMessage());
        }
        // Nothing is replayed and the scene stays as it is. This success comes at once, without
        // waiting for an update.
        if (_investigation->state() != InvestigationState::InProgress) {
            return Succeed();
        }
        // Copied, so that all later steps work on the location that was current at the start, even
        // if the investigation moves on while the child tasks run.
        _locationUid = location->uid();
        ExecuteChildTask(
            _sceneSaveTaskFactory.CreateCollectScriptCallsByInvestigationProceed(_investigation, _collectFaults),
            Bind<&RestoreSceneByScriptTask::OnCollected>(this));
    }

    void OnCollected(const TaskResult& result) {
        if (!CheckScriptLoaded(result)) {
            return;
        }
        const Ref<IEmbeddedScriptRestoreLocationApi> api = _sceneSaveFactory.CreateRestoreLocationApi(_locationUid);
        const auto& replay = result.data().As<InvestigationScriptRestoreCallsData>();
        // Taken out of the member before it is called, so it runs at most once and is let go when
        // this block ends. An empty callback is passed over.
        if (const Action onReplay = std::exchange(_onReplay, {})) {
            onReplay();
        }
        // The runner is a temporary that lives until `ReplayCalls` returns. The API is held in a
        // local because its notes are needed after the runner is gone.
        ReplayCalls(*_sceneSaveFactory.CreateRunner(api, replay.script), *api, replay.calls);
        // Must be set before the setup task is made below, since the API is given no such objects
        // by default and would put none back to their first look.
        api->SetCustomizedByChapter(CustomizedByChapter(replay.script));
        // The replay has to end where the investigation says the player is, or the notes would not
        // describe the loaded scene. If the investigation is at "park" and the script ended at
        // "cafe", the task fails before any of the scene is touched.
        if (api->GetCurrentLocationUid() != _locationUid) {
            return FailWith(SceneSaveErrorCode::LOCATION_RESTORE_FAILED,
                            "Passed <" + _locationUid + ">, current by script: " + api->GetCurrentLocationUid(),
                            failedMessage());
        }
        ExecuteChildTask(api->CreateSetupLocationTask(), Bind<&RestoreSceneByScriptTask::OnApplied>(this));
    }

    /// Follows the whole story, also what the player has yet to reach, for the objects that it customises here. It
    /// only looks, so it tells no fault of the script, which a warning or an error tells: the replay has told what goes
    /// wrong in the steps done, and of the steps to come live play tells it when the player reaches them. A function
    /// that fails is passed over for the same reasons. What else it writes, a fatal line among it, goes on.
    // Only these go back to their first look: resetting the rest would overwrite a look chosen in an earlier chapter.
    std::vector<std::string> CustomizedByChapter(const std::string& script) {
        // A second API, so that what the steps ahead would do leaves no note in the one whose
        // state is applied.
        const Ref<IEmbeddedScriptRestoreLocationApi> ahead = _sceneSaveFactory.CreateRestoreLocationApi(_locationUid);
        DeferredLog unsaid{&ILogger::Warn, &ILogger::Error};
        unsaid.Collect([&] {
            // Made inside the collection, so that warnings and errors from starting the runner are
            // held back too.
            const Ref<IEmbeddedScriptRunner> runner = _sceneSaveFactory.CreateRunner(ahead, script);
            for (const std::string& name : StoryCallsOf(*_investigation)) {
                // The try is inside the loop, so a failing function does not keep the later ones
                // from being followed. Unlike in `ReplayCalls`, no notes are dropped: an object
                // that the function customised before it failed still counts.
                try {
                    runner->Call(name);
                } catch (const ScriptRuntimeException&) {
                }
            }
        });
        return ahead->customizedObjectsOnTarget();
    }

    void OnApplied(const TaskResult& result) {
        if (CheckResultOrFail(result, SceneSaveErrorCode::SETUP_LOCATION_RESTORE_FAILED,
                              "Setup location <" + _locationUid + "> failed", failedMessage())) {
            // Success is left to `Update`; a failed setup never registers for it.
            RegisterForUpdate(_updates);
        }
    }

    // A task that ends before the replay still holds the callback, so it is dropped here with
    // whatever it captured.
    void DoManagedDispose() override { _onReplay = {}; }

    void Update() override {
        // An update may arrive when the task is no longer working, and it must not succeed then.
        if (isWorkingPhase()) {
            Trace("Succeed by Update");
            Succeed();
        }
    }

    IUpdateManager& _updates;
    SceneSaveTaskFactory& _sceneSaveTaskFactory;
    ISceneSaveFactory& _sceneSaveFactory;
    // Empty until execution has found a location.
    std::string _locationUid;
    // Empty when none was given, and again once it has been called.
    Action _onReplay;
};

}  // namespace

Ref<ITask> SceneSaveTaskFactory::CreateRestoreSceneByScript(Ref<IInvestigation> investigation,
                                                            CollectFaults collectFaults, Action onReplay) {
    return Create<RestoreSceneByScriptTask>(std::move(investigation), collectFaults, std::move(onReplay));
}

Ref<ITask> SceneSaveTaskFactory::CreateCollectScriptCallsByInvestigationProceed(Ref<IInvestigation> investigation,
                                                                                CollectFaults collectFaults) {
    return Create<CollectScriptCallsByInvestigationProceedTask>(std::move(investigation), collectFaults);
}

}  // namespace calverin

// A location's scene is never stored. It is rebuilt by running again, in the order of the investigation's log, the
// script functions that the story has run: once to learn where the story stands, and once more to learn how that place
// looks.
#pragma once

#include <string>
#include <vector>

#include "core/feature/controller.h"

namespace calverin {

class IInvestigation;
class SceneSaveTaskFactory;

struct SceneSaveErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.SceneSave";
    enum {
        UNKNOWN,
        ENTITY_RESTORE_FAILED,
        PARSE_JSON_DATA_FAILED,
        LOCATION_RESTORE_FAILED,
        SETUP_LOCATION_RESTORE_FAILED,
        LOCATION_UID_REQUIRED,
        INCORRECT_ACTION_LOG_DATA,
        LOAD_SCRIPT_FAILED,
        SCRIPT_EXECUTION_FAILED,
    };
};

/// Whether a collection of the script calls writes an error line for each log entry that does not fit the chapter.
/// A chapter load collects for itself and then restores the scene, which collects the same calls once more: the
/// load's collection has told the faults, so the restore's keeps quiet about them.
enum class CollectFaults { Log, AlreadyLogged };

struct InvestigationScriptRestoreCallsData {
    /// The chapter script.
    std::string script;
    /// The names of its functions, in the order to call them.
    std::vector<std::string> calls;
};

class ISceneSaveController : public virtual IController {
public:
    /// Puts the loaded scene of the investigation's current location into the state that the story left it in.
    /// `onReplay` hears, just before the restore replays the calls and writes what goes wrong in them, that it does;
    /// a restore that fails or succeeds before that never calls it.
    virtual Ref<ITask> CreateRestoreSceneByScript(Ref<IInvestigation> investigation, CollectFaults collectFaults,
                                                  Action onReplay = {}) = 0;
    /// Its data is an `InvestigationScriptRestoreCallsData`.
    virtual Ref<ITask> CreateCollectScriptCallsByInvestigationProceed(Ref<IInvestigation> investigation) = 0;
};

class SceneSaveController final : public Controller, public ISceneSaveController {
public:
    void Setup(SceneSaveTaskFactory& taskFactory);

    Ref<ITask> CreateRestoreSceneByScript(Ref<IInvestigation> investigation, CollectFaults collectFaults,
                                          Action onReplay) override;
    Ref<ITask> CreateCollectScriptCallsByInvestigationProceed(Ref<IInvestigation> investigation) override;

private:
    LogSection defaultLogSection() const override { return LogSection::SceneSave; }

    SceneSaveTaskFactory* _taskFactory = nullptr;
};

}  // namespace calverin

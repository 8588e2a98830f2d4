/*
 * Turns script texts into runners, and wraps a runner in a task that initialises it and plays the
 * resulting steps. `Setup` comes first, then `SetCommonScript`, whose resource stays captured
 * until it is replaced or the controller is disposed. Each runner receives the common text as a
 * string of its own, so a later change of the common script does not reach it.
 */
#include "story/script/runner/embedded_script_controller.h"

#include "localization/lang.h"
#include "resources/resource.h"
#include "resources/resource_controller.h"
#include "story/script/runner/embedded_script_api.h"
#include "story/script/runner/embedded_script_runner.h"

namespace calverin {
namespace {

class RunEmbeddedScriptTask final : public Task {
public:
    explicit RunEmbeddedScriptTask(Ref<IEmbeddedScriptRunner> runner) : _runner(std::move(runner)) {}

private:
    void DoExecute() override {
        Ref<ITask> story;
        try {
            // The task gives up its runner here and does not hold it while the steps play. It can
            // therefore be executed only once.
            story = std::exchange(_runner, nullptr)->Init();
        } catch (const ScriptSyntaxException& exception) {
            // The faulty text may be the common script or the chapter script, since `Init` runs
            // both. Other faults, runtime errors of a script included, are reported as UNKNOWN
            // below.
            return FailWith(EmbeddedErrorCode::INVALID_SCRIPT, "Syntax error: " + exception.message() + "\n");
        } catch (const std::exception& exception) {
            return FailWith(EmbeddedErrorCode::UNKNOWN, Concat("Unhandled error:\n", exception));
        }
        // Outside the try block: a step that fails reports through `OnPlayed` and keeps its own
        // error.
        ExecuteChildTask(std::move(story), Bind<&RunEmbeddedScriptTask::OnPlayed>(this));
    }

    void OnPlayed(const TaskResult& result) {
        // A result that arrives after this task has left its working phase is ignored.
        if (isWorkingPhase()) {
            CompleteByChild(result, result.data());
        }
    }

    void FailWith(int code, std::string description) {
        Fail(Make<Error>(EmbeddedErrorCode::kDomain, code, std::move(description),
                         Lang::embeddedErrorUnknownMsg.ToString()));
    }

    Ref<IEmbeddedScriptRunner> _runner;
};

}  // namespace

void EmbeddedScriptController::Setup(Ref<IEmbeddedScriptApiFactory> embeddedScriptApiFactory,
                                     IResourceController& resourceController) {
    _embeddedScriptApiFactory = Require(std::move(embeddedScriptApiFactory), "embeddedScriptApiFactory");
    // Held as a plain pointer and used again on disposal, so the resource controller must outlive
    // this one.
    _resourceController = &resourceController;
    SetupComplete();
}

void EmbeddedScriptController::SetCommonScript(Ref<IResource<std::string>> commonScript) {
    CheckIsSetupCompleted();
    // Checked before the release, so that a null argument leaves the earlier script in place.
    Require(commonScript, "commonScript");
    ReleaseCommonScript();
    _commonScript = std::move(commonScript);
    _resourceController->CaptureResource(_commonScript, this);
}

Ref<ITask> EmbeddedScriptController::CreateRunScript(std::string scriptCode) {
    // The runner is made now, so an empty text throws to the caller, while a fault in the script
    // fails the task later.
    return Make<RunEmbeddedScriptTask>(CreateRunner(std::move(scriptCode)));
}

Ref<IEmbeddedScriptRunner> EmbeddedScriptController::CreateRunner(std::string scriptCode) {
    return CreateRunner(_embeddedScriptApiFactory, std::move(scriptCode));
}

Ref<IEmbeddedScriptRunner> EmbeddedScriptController::CreateRunner(
    Ref<IEmbeddedScriptApiFactory> embeddedScriptApiFactory, std::string scriptCode) {
    RequireNotEmpty<std::string_view>(scriptCode, "scriptCode");
    if (!_commonScript) {
        throw InvalidOperationException("Common script should be set previously");
    }
    return Make<EmbeddedScriptRunner>(std::move(scriptCode), _commonScript->data(),
                                      std::move(embeddedScriptApiFactory));
}

Ref<IEmbeddedScriptRunner> EmbeddedScriptController::CreateRunnerOver(std::string commonScriptCode,
                                                                      std::string scriptCode) {
    RequireNotEmpty<std::string_view>(scriptCode, "scriptCode");
    // An empty common text is accepted here; only the chapter text is checked.
    return Make<EmbeddedScriptRunner>(std::move(scriptCode), std::move(commonScriptCode), _embeddedScriptApiFactory);
}

void EmbeddedScriptController::ReleaseCommonScript() {
    if (_commonScript) {
        // The capture and the release name the same owner, `this`. Emptying the field makes a
        // second release do nothing.
        _resourceController->ReleaseResource(std::exchange(_commonScript, nullptr), this);
    }
}

void EmbeddedScriptController::DoManagedDispose() {
    ReleaseCommonScript();
    _embeddedScriptApiFactory = nullptr;
}

}  // namespace calverin

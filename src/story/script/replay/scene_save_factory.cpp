/*
 * Builds the noting script APIs and the runners that feed them, and replays a list of functions
 * through such a pair. The runner must have been made for the same API that `ReplayCalls` gets,
 * because the notes are marked and dropped on the API while the calls go through the runner.
 */
#include "story/script/replay/scene_save_factory.h"

#include "story/script/replay/prepare_location_api.h"
#include "story/script/replay/restore_location_api.h"
#include "story/script/runner/embedded_script_controller.h"
#include "story/script/runner/embedded_script_runner.h"
#include "support/log/log_util.h"

namespace calverin {

void ReplayCalls(IEmbeddedScriptRunner& runner, IReplayScriptApi& api, const std::vector<std::string>& calls) {
    for (const std::string& name : calls) {
        // Marked anew before each call, so if the third of three calls fails, the notes of the
        // first two stay.
        api.KeepNotes();
        try {
            runner.Call(name);
        } catch (const ScriptRuntimeException& exception) {
            api.ForgetNotesSinceKept();
            LogUtil::Error(Concat("Script execution failed. Function \"", name,
                                  "\" is left out of the restore. Exception: ", exception.message()),
                           "SceneSave");
        }
    }
}

Ref<IEmbeddedScriptRestoreLocationApi> SceneSaveFactory::CreateRestoreLocationApi(std::string locationUid) {
    return Create<EmbeddedScriptRestoreLocationApi>(std::move(locationUid));
}

Ref<IEmbeddedScriptPrepareLocationApi> SceneSaveFactory::CreateEmbeddedScriptChangeLocationApi() {
    return Resolve<EmbeddedScriptPrepareLocationApi>();
}

Ref<IEmbeddedScriptRunner> SceneSaveFactory::CreateRunner(Ref<IEmbeddedScriptApi> api, std::string scriptCode) {
    Ref<IEmbeddedScriptRunner> runner = _embeddedScriptController.CreateRunner(
        Make<SingleApiFactory>(Require(std::move(api), "api")), std::move(scriptCode));
    // Initialised here, so callers can use `Call` at once.
    runner->Init();
    return runner;
}

}  // namespace calverin

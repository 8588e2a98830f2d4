#include "story/script/replay/scene_save_factory.h"

#include "story/script/replay/prepare_location_api.h"
#include "story/script/replay/restore_location_api.h"
#include "story/script/runner/embedded_script_controller.h"
#include "story/script/runner/embedded_script_runner.h"

namespace calverin {

Ref<IEmbeddedScriptRestoreLocationApi> SceneSaveFactory::CreateRestoreLocationApi(std::string locationUid) {
    return Create<EmbeddedScriptRestoreLocationApi>(std::move(locationUid));
}

Ref<IEmbeddedScriptPrepareLocationApi> SceneSaveFactory::CreateEmbeddedScriptChangeLocationApi() {
    return Resolve<EmbeddedScriptPrepareLocationApi>();
}

Ref<IEmbeddedScriptRunner> SceneSaveFactory::CreateRunner(Ref<IEmbeddedScriptApi> api, std::string scriptCode) {
    Ref<IEmbeddedScriptRunner> runner = _embeddedScriptController.CreateRunner(
        Make<SingleApiFactory>(Require(std::move(api), "api")), std::move(scriptCode));
    runner->Init();
    return runner;
}

}  // namespace calverin

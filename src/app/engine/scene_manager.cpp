/*
 * Answers from the current engine's scene, which `scene()` fetches anew on every call, so this
 * class keeps no scene state of its own.
 */
#include "app/engine/scene_manager.h"

#include "platform/host/engine.h"
#include "support/log/log_util.h"

namespace calverin {

std::string EngineSceneManager::GetActiveSceneName() const {
    // Calling `front()` on an empty list is undefined, so the count is checked first.
    return sceneCount() > 0 ? scene().loadedScenes().front() : std::string();
}

Ref<SceneLoad> EngineSceneManager::AsyncLoadScene(std::string_view sceneName, LoadSceneMode mode) {
    LogUtil::Trace(LogSection::Scene, typeName(), " - AsyncLoadScene: ", sceneName, ", mode: ", mode);
    return scene().LoadAsync(sceneName, mode);
}

Scene& EngineSceneManager::scene() const {
    return Engine::Current().scene();
}

}  // namespace calverin

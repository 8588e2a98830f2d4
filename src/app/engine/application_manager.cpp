/*
 * Looks up the current engine on each frame rate call, so no engine is held here, and passes links
 * on to the platform services.
 */
#include "app/engine/application_manager.h"

#include "platform/host/engine.h"
#include "platform/services/services.h"

namespace calverin {

int EngineApplicationManager::targetFrameRate() const {
    return Engine::Current().time().targetFrameRate();
}

void EngineApplicationManager::setTargetFrameRate(int rate) {
    Engine::Current().time().setTargetFrameRate(rate);
}

void EngineApplicationManager::OpenUrl(std::string_view url) {
    Services().OpenUrl(url);
}

}  // namespace calverin

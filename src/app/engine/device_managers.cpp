/*
 * Reads the screen size from the current engine on each call and keeps no copy.
 */
#include "app/engine/device_managers.h"

#include "platform/host/engine.h"

namespace calverin {

int EngineScreenManager::width() const {
    return Engine::Current().screen().width;
}

int EngineScreenManager::height() const {
    return Engine::Current().screen().height;
}

}  // namespace calverin

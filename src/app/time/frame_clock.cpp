#include "app/time/frame_clock.h"

#include "platform/host/engine.h"

namespace calverin {

float EngineFrameClock::deltaTimeSeconds() const {
    return Engine::Current().time().deltaTime();
}

float EngineFrameClock::realtimeSinceStartupSeconds() const {
    return static_cast<float>(Engine::Current().time().realtimeSinceStartup());
}

float AnimationTimeProvider::deltaTimeSeconds() const {
    return Engine::Current().time().deltaTime();
}

float AnimationTimeProvider::realtimeSinceStartupSeconds() const {
    return static_cast<float>(Engine::Current().time().realtimeSinceStartup());
}

}  // namespace calverin

/*
 * Answers frame times from the current engine, asked anew at each call.
 */
#include "app/time/frame_clock.h"

#include "platform/host/engine.h"

namespace calverin {

template <class Clock>
float EngineFrameTime<Clock>::deltaTimeSeconds() const {
    return Engine::Current().time().deltaTime();
}

template <class Clock>
float EngineFrameTime<Clock>::realtimeSinceStartupSeconds() const {
    return static_cast<float>(Engine::Current().time().realtimeSinceStartup());
}

// The template's bodies are defined only here, so other files link against these instantiations.
template class EngineFrameTime<IEngineTimeManager>;
template class EngineFrameTime<IAnimationTimeProvider>;

}  // namespace calverin

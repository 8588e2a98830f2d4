// The time of frames, for animations and views.
#pragma once

#include "base/object.h"

namespace calverin {

/// What a clock of frames tells.
class IFrameTime : public virtual Object {
public:
    virtual float deltaTimeSeconds() const = 0;
    virtual float realtimeSinceStartupSeconds() const = 0;
};

class IEngineTimeManager : public virtual IFrameTime {};

/// The clock that the board's animations advance by. It is bound apart from the engine's, so that a host can run the
/// board on a clock of its own while everything else keeps the frame's time.
class IAnimationTimeProvider : public virtual IFrameTime {};

/// The engine's frame time, under whichever of the clocks' interfaces `Clock` is.
template <class Clock>
class EngineFrameTime : public Clock {
public:
    float deltaTimeSeconds() const final;
    float realtimeSinceStartupSeconds() const final;
};

class EngineFrameClock final : public EngineFrameTime<IEngineTimeManager> {};

/// The engine's frame time, as the game's animations read it.
class AnimationTimeProvider final : public EngineFrameTime<IAnimationTimeProvider> {};

}  // namespace calverin

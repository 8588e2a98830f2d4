// The time of frames, for animations and views.
#pragma once

#include "base/object.h"

namespace calverin {

class IEngineTimeManager : public virtual Object {
public:
    virtual float deltaTimeSeconds() const = 0;
    virtual float realtimeSinceStartupSeconds() const = 0;
};

/// The clock that the board's animations advance by. It is bound apart from the engine's, so that a host can run the
/// board on a clock of its own while everything else keeps the frame's time.
class IAnimationTimeProvider : public virtual Object {
public:
    virtual float deltaTimeSeconds() const = 0;
    virtual float realtimeSinceStartupSeconds() const = 0;
};

class EngineFrameClock final : public IEngineTimeManager {
public:
    float deltaTimeSeconds() const override;
    float realtimeSinceStartupSeconds() const override;
};

/// The engine's frame time, as the game's animations read it.
class AnimationTimeProvider final : public IAnimationTimeProvider {
public:
    float deltaTimeSeconds() const override;
    float realtimeSinceStartupSeconds() const override;
};

}  // namespace calverin

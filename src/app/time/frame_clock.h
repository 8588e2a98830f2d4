// The time of frames, for animations and views.
#pragma once

#include "base/object.h"

namespace calverin {

class IEngineTimeManager : public virtual Object {
public:
    virtual float deltaTimeSeconds() const = 0;
    virtual float realtimeSinceStartupSeconds() const = 0;
};

/// The same clock, by the name under which animations ask for it.
using IAnimationTimeProvider = IEngineTimeManager;

class EngineFrameClock final : public IEngineTimeManager {
public:
    float deltaTimeSeconds() const override;
    float realtimeSinceStartupSeconds() const override;
};

}  // namespace calverin

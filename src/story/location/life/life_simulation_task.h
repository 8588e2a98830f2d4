// The base of the tasks of a location's idle life, and what they share with their controller.
#pragma once

#include <map>

#include "core/feature/task_base.h"
#include "core/injection/container.h"

namespace calverin {

class IUILocationSpeechCloud;
template <class TView>
class SpareViews;

struct LocationLifeSimulationErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.LocationLifeSimulation";
    enum { UNKNOWN, VIEW_NOT_FOUND, INSTANTIATE_PREFAB_FAILED, REQUIRED_COMPONENT_NOT_FOUND };
};

template <class Base = TaskBase>
using LifeSimulationTask = DomainTask<LocationLifeSimulationErrorCode, LogSection::LocationLifeSimulation, Base>;

using SpeechClouds = SpareViews<IUILocationSpeechCloud>;

/// For each gesture of one character, the wall-clock millisecond until which it is not chosen again.
using AnimationTimeouts = std::map<std::string, std::int64_t>;

/// Forgets the gestures whose rest of `periodMilliseconds` is over by `now`, by the game's clock.
void ForgetEndedTimeouts(AnimationTimeouts& timeouts, std::int64_t now, std::int64_t periodMilliseconds);

/// By default a speech fades in, and ends by itself.
struct SpeechOptions {
    /// The last phrase stays until `Stop`.
    bool isStopManual = false;
    bool isShowAnimationApply = true;
    bool ignoreTalkToCamera = false;
};

}  // namespace calverin

/*
 * Drops updates of a skeleton whose current track stands still, judged by its time scale at each
 * call.
 */
#include "presentation/skeletal/manual_update_animation.h"

namespace calverin {

void ManualUpdateAnimation::ScheduleUpdate(float deltaTimeSeconds) {
    constexpr float kPausedTimeScale = 0.001f;
    if (deltaTimeSeconds < 0) {
        throw ArgumentOutOfRangeException("deltaTimeSeconds", "deltaTimeSeconds should be greater than or equal to 0.");
    }
    if (!state()) {
        LogUtil::Warn(
            Concat("Attempt to update skeleton animation without current state (deltaTime: ", deltaTimeSeconds, ")!"),
            typeName());
        return;
    }
    const Ref<TrackEntry>& entry = state()->current();
    const bool isRunning = !entry || std::abs(entry->timeScale()) >= kPausedTimeScale;
    // The exchange stands first so that the flag is stored whichever way the test goes. With time
    // scales 1, 0, 0 the calls update, update and skip.
    if (std::exchange(_wasRunning, isRunning) || isRunning) {
        Update(deltaTimeSeconds);
    }
}

}  // namespace calverin

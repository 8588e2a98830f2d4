/*
 * Repeats the member systems' execute steps until no further cycle is required or the limit is
 * used up.
 */
#include "match3/rules/base/feature.h"

namespace calverin {

void MultiCycleFeature::Execute() {
    int cyclesLeft = GetMaxCyclesPerCall();
    do {
        Feature::Execute();
        // With a limit of 3, the third cycle ends the loop without asking whether another is
        // required.
        if (--cyclesLeft < 1) {
            OnLoopLimitExceeded();
            return;
        }
    } while (IsAnotherCycleRequired());
}

void MultiCycleFeature::OnLoopLimitExceeded() {
    LogError("Too many cycles per call");
}

}  // namespace calverin

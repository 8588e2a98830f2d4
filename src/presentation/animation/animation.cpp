#include "presentation/animation/animation.h"

#include "localization/lang.h"

namespace calverin {

void AnimationTaskBase::FailAsRefused(int code, const std::function<std::string(int code)>& describe) {
    // Once the task has completed, the exception is not the object's but that of whatever ran next.
    if (!isWorkingPhase()) {
        throw;
    }
    FailWithException(code, describe(code), Lang::animationErrorPlayFailedMsg);
}

}  // namespace calverin

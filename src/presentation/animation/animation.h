// The base of the visual effects that take time. Each is a task, and most come from the pool through a factory.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "base/exceptions.h"
#include "core/animation.h"
#include "core/feature/task_base.h"
#include "core/poolable.h"
#include "core/tasks/composite_task.h"
#include "presentation/animation/animation_error.h"

namespace calverin {

/// Writing `canInterrupted` also writes it to the unfinished children, but not to those added later.
class ICompositeAnimation : public virtual ICompositeTask, public virtual IAnimation {};

/// A task of animations, failing in their domain.
class AnimationTaskBase : public DomainTask<AnimationErrorCode, LogSection::Animation> {
protected:
    /// Runs `play`, and fails when the animated object refuses it: a clip that it lacks (`ArgumentException`) or a
    /// state in which it cannot play (`InvalidOperationException`), with that failure's code and `describe(code)`.
    /// Whether `play` returned.
    template <class Play>
    bool PlayOrFailAsRefused(Play&& play, const std::function<std::string(int code)>& describe) {
        try {
            std::forward<Play>(play)();
            return true;
        } catch (const ArgumentException&) {
            FailAsRefused(AnimationErrorCode::PLAY_FAILED_ANIMATION_NOT_FOUND, describe);
        } catch (const InvalidOperationException&) {
            FailAsRefused(AnimationErrorCode::PLAY_FAILED_INVALID_STATE, describe);
        }
        return false;
    }

private:
    /// Fails with the exception being handled.
    void FailAsRefused(int code, const std::function<std::string(int code)>& describe);
};

class Animation : public AnimationTaskBase, public virtual IAnimation {};

/// Goes back to its pool when disposed, so `DoManagedDispose` must drop whatever it animated.
using PoolableAnimation = Poolable<Animation>;

}  // namespace calverin

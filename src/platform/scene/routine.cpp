/*
 * Runs nested coroutines up to one wait at a time: each promise points to the routine it awaits,
 * so a step descends to the innermost one, and control climbs back as callees end.
 */
#include "platform/scene/routine.h"

namespace platform {

Routine& Routine::operator=(Routine&& other) noexcept {
    std::swap(_frame, other._frame);
    return *this;
}

Routine::~Routine() {
    if (_frame) {
        _frame.destroy();
    }
}

const Wait* Routine::Step(const bool& stopped) {
    const Wait* wait = Advance(_frame, stopped);
    if (!wait) {
        RethrowFailure();
    }
    return wait;
}

const Wait* Routine::Advance(Frame frame, const bool& stopped) {
    while (frame && !frame.done() && !stopped) {
        promise_type& promise = frame.promise();
        if (const Wait* wait = Advance(promise.callee, stopped); wait || stopped) {
            return wait;
        }
        // Resuming destroys the finished callee's frame with its `Call`, so the pointer is cleared
        // first. The body may then await another routine, which the loop runs within the same
        // step.
        promise.callee = {};
        frame.resume();
        if (!frame.done() && !promise.callee) {
            return &promise.wait;
        }
    }
    return nullptr;
}

void Routine::RethrowFailure() const {
    if (_frame && _frame.promise().failure) {
        std::rethrow_exception(_frame.promise().failure);
    }
}

std::suspend_always Routine::promise_type::await_transform(Wait next) {
    wait = next;
    return {};
}

Routine::Call Routine::promise_type::await_transform(Routine routine) {
    callee = routine._frame;
    return {{}, std::move(routine)};
}

}  // namespace platform

// Routines: procedures that run a step at a time over several frames, written as coroutines.
//
//   Routine Lamp::Blink(int times) {
//       for (int i = 0; i < times; ++i) {
//           Toggle();
//           co_await WaitForSeconds(0.5f);
//       }
//       co_await FadeOut();  // another routine
//   }
//   _blinking = StartRoutine(Blink(3));
//
// A routine outlives the call that made it: take parameters by value, and never write one as a capturing lambda.
// One that is a member of something other than its owner keeps that alive with a local `Self(this)`.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace platform {

/// What a routine waits for between two steps.
struct Wait {
    enum class Kind { NextFrame, Seconds, EndOfFrame };

    Kind kind = Kind::NextFrame;
    float seconds = 0;
};

constexpr Wait NextFrame() {
    return {};
}

/// In scaled time, and at least until the next frame.
constexpr Wait WaitForSeconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}

/// Until this frame has been drawn.
constexpr Wait WaitForEndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// A routine's body. Nothing runs until it is given to `Behaviour::StartRoutine` or awaited by another routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

private:
    friend class RoutineScheduler;
    using Frame = std::coroutine_handle<promise_type>;
    struct Call;

    explicit Routine(Frame frame) : _frame(frame) {}
    /// Runs up to the next wait and returns it, or null at the end or once `stopped`. Throws what the body throws.
    const Wait* Step(const bool& stopped);
    static const Wait* Advance(Frame frame, const bool& stopped);
    void RethrowFailure() const;

    Frame _frame;
};

/// One routine waiting for another.
struct Routine::Call : std::suspend_always {
    void await_resume() const { callee.RethrowFailure(); }

    Routine callee;
};

struct Routine::promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
    std::suspend_always await_transform(Wait next);
    Call await_transform(Routine routine);

    Wait wait;
    Frame callee;
    std::exception_ptr failure;
};

/// Refers to a started routine without keeping it running. An empty handle is false.
class RoutineHandle {
public:
    RoutineHandle() = default;

    explicit operator bool() const { return _run != nullptr; }
    bool isRunning() const;
    /// No further step runs. Legal at any time, also from inside the routine, which then goes on to its next wait.
    void Stop() const;

private:
    friend class RoutineScheduler;
    struct Run;

    explicit RoutineHandle(std::shared_ptr<Run> run) : _run(std::move(run)) {}

    std::shared_ptr<Run> _run;
};

}  // namespace platform

// The time manager, and the behaviour that drives it from the engine's frames.
#pragma once

#include "app/engine/entity_behaviour.h"
#include "app/time/game_clock.h"
#include "app/time/time_manager.h"
#include "support/collections/safe_storage.h"

namespace calverin {

// Keeps and ticks the timers, with the time taken only from its provider, so that it runs without
// the engine.
class TimeManager final : public Disposable, public ITimeManager {
public:
    explicit TimeManager(Ref<ITimeProvider> timeProvider);

    std::int64_t currentTimeMilliseconds() const override { return _timeProvider->currentTimeMilliseconds(); }
    // Knows no frames, and answers -1; EngineTimeManager asks the engine instead.
    int frameCount() const override { return -1; }

    void AddTimer(const Ref<ITimeUpdatable>& timer) override;
    void RemoveTimer(const Ref<ITimeUpdatable>& timer) override;
    void Update() override;

private:
    // The least time between two ticks, so a timer may complete about this much after its time is
    // up, plus the wait for a frame.
    static constexpr std::int64_t kTickMilliseconds = 500;

    void DoManagedDispose() override;

    // Changes while it is being walked, as Update removes finished timers inside its loop.
    SafeStorage<Ref<ITimeUpdatable>> _timerList;
    Ref<ITimeProvider> _timeProvider;
    std::int64_t _previousTimerUpdateTimeMilliseconds = 0;
};

// Passes timer calls on to an inner TimeManager and drives it from OnUpdate.
class EngineTimeManager final : public DisposableEntityBehaviour, public ITimeManager {
public:
    std::int64_t currentTimeMilliseconds() const override { return _timeManager->currentTimeMilliseconds(); }
    int frameCount() const override;

    void AddTimer(const Ref<ITimeUpdatable>& timer) override { _timeManager->AddTimer(timer); }
    void RemoveTimer(const Ref<ITimeUpdatable>& timer) override { _timeManager->RemoveTimer(timer); }
    void Update() override { _timeManager->Update(); }

    /// The clock that the manager reads.
    const Ref<GameClock>& gameClock() const { return _clock; }

private:
    void OnUpdate() override { Update(); }
    void DoManagedDispose() override { _timeManager->Dispose(); }

    // Must stay above the manager, since members are initialised in this order and the manager is
    // given the clock.
    Ref<GameClock> _clock = Make<GameClock>();
    Ref<ITimeManager> _timeManager = Make<TimeManager>(_clock);
};

}  // namespace calverin

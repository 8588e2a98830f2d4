// The lives model. Between two answers of the game service it restores lives by the same rule as the service does.
#pragma once

#include "economy/lives/player_lives.h"

namespace calverin {

class IOptions;
class ITimeManager;
class ITimerFactory;

class PlayerLives final : public Model, public IPlayerLives {
public:
    PlayerLives(ITimeManager& timeManager, ITimerFactory& timerFactory, Ref<IOptions> options);

    int count() const override { return _count; }
    void setCount(int value) override;

    DateTime infLives() const override { return _unlimited.due; }
    TimedWait unlimitedWait() const override { return _unlimited; }
    const Ref<ITimer>& restoreTimer() const override { return _restoreTimer; }
    const Ref<ITimer>& unlimitedTimer() const override { return _unlimitedTimer; }

    void SetRestoreTime(DateTime dateTime) override;
    void SetUnlimitedTime(DateTime dateTime) override;
    void SetUnlimitedWait(TimedWait wait) override { ReadUnlimited(wait, true); }
    void StartRestore() override { ContinueRestore(0); }

    void Update(const LivesData& data) override;

    std::string ToString() const override;

private:
    bool isFull() const;
    void ContinueRestore(std::int64_t secondsPassed);
    void SetRestoreTimer(Ref<ITimer> timer);
    /// `fill` for lives given now; a wait read again, as from the save, keeps the count that the save keeps.
    void ReadUnlimited(TimedWait wait, bool fill);
    void SetUnlimitedTimer(Ref<ITimer> timer, bool fill);
    void OnRestoreTimerComplete();
    void OnUnlimitedTimerComplete();
    void DoManagedDispose() override;

    ITimeManager& _timeManager;
    ITimerFactory& _timerFactory;
    Ref<IOptions> _options;
    int _count = 0;
    DateTime _restoreDue;
    TimedWait _unlimited;
    Ref<ITimer> _restoreTimer;
    Ref<ITimer> _unlimitedTimer;
};

}  // namespace calverin

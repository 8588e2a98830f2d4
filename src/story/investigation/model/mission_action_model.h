// The state machine of a mission action, and its timer.
#pragma once

#include "story/investigation/mission.h"

namespace calverin {

class ITimerFactory;

// One state value drives the flags, which are computed on request and cannot contradict each
// other. The timer and the speed-up mark are kept beside it.
class MissionAction final : public ChildModel<IMission>, public IMissionAction {
public:
    MissionAction(ITimerFactory& timerFactory, MissionActionType type, int timerSeconds, std::string localizedDoLabel,
                  std::string localizedMotivationText);

    Ref<IMission> mission() const override { return typedParent(); }
    MissionActionType type() const override { return _type; }
    int totalTimerSeconds() const override { return _totalTimerSeconds; }
    std::string localizedDoLabel() const override;
    const std::string& localizedMotivationText() const override { return _localizedMotivationText; }

    const Ref<ITimer>& timer() const override { return _timer; }
    bool isSpeedUp() const override { return _isSpeedUp; }
    Ref<ISpeedUpActionTimerProduct> speedUpProduct() const override { return _speedUpProduct; }
    void setSpeedUpProduct(const Ref<ISpeedUpActionTimerProduct>& product) override;

    // Covers every state between None and Completed, so it stays true while the timer runs and
    // turns false on completion.
    bool isStarted() const override { return _state != State::None && !isCompleted(); }
    bool isTimeUpProceed() const override { return _state == State::TimerTimeUpProceed; }
    // Stays true in the states ordered after TimerCompleted, which lets Complete check it late. An
    // action without a timer reads false even when completed.
    bool isTimerCompleted() const override { return isTimed() && _state >= State::TimerCompleted; }
    bool isCompleteProceed() const override { return _state == State::CompleteProceed; }
    bool isCompleted() const override { return _state == State::Completed; }

    void Start() override;
    Ref<ITimer> StartTimer() override;
    void StartTimeUpProceed() override;
    void TimerCompleted() override;
    void StartCompleteProceed() override;
    void Complete() override;
    // Sets the state from a save without the checks on order that the live steps make, and may be
    // called on an action in any state.
    void Update(MissionActionState state, DateTime timerStarted, bool isTimerSpeedUp) override;
    void SpeedUp() override;

    /// "3_0" for the first action of mission 3.
    std::string targetUid() const override;
    void SetProduct(const Ref<IProduct>& product) override;
    bool isProductNeeded() const override;

    std::string ToString() const override;

private:
    using State = MissionActionState;

    // The type never changes after construction, so neither does this answer.
    bool isTimed() const { return _type == MissionActionType::WithTimer; }

    void SetState(State state);
    void CheckTimerStep(std::string_view step, std::string_view stepForOtherType) const;
    void CheckRestorable(State state, DateTime timerStarted) const;
    void RestoreTimer(DateTime timerStarted);
    void DropTimer();
    void DoManagedDispose() override;

    // Used again whenever a timer is started or restored, so the factory must outlive the action.
    ITimerFactory& _timerFactory;
    MissionActionType _type;
    int _totalTimerSeconds;
    std::string _localizedDoLabel;
    std::string _localizedMotivationText;
    State _state = State::None;
    bool _isSpeedUp = false;
    // Null until StartTimer or a restore with a start time, and again after Complete or disposal.
    Ref<ITimer> _timer;
    Ref<ISpeedUpActionTimerProduct> _speedUpProduct;
};

}  // namespace calverin

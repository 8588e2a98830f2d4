// The riddle that is to be answered next, and the wait until it may be.
#pragma once

#include <vector>

#include "app/time/timer.h"
#include "base/date_time.h"
#include "core/models/model.h"
#include "economy/prizes/prize_data.h"

namespace calverin {

class IEnigmaOptions;
class ITimeController;
struct EnigmaData;

/// What came of an answer.
struct AnswerEnigma {
    bool isRight = false;
    std::vector<PrizeData> prizes;
};

/// Announces everything with a new riddle, and "availabilityTimer" when the wait is over.
class Enigma final : public Model {
public:
    /// Answers are numbered from 1, in the order of the riddle's own list.
    static constexpr int kRightAnswer = 1;
    static constexpr int kAnswerCount = 4;

    Enigma(const IEnigmaOptions& options, ITimeController& timeController)
        : _options(options), _timeController(timeController) {}

    /// False before the activation and after the last riddle, when `data` throws.
    bool hasData() const { return _data != nullptr; }
    const EnigmaData& data() const { return *Require(_data, "data"); }
    void SetData(const EnigmaData* data, DateTime lastTry);
    /// When the game service took the last answer.
    DateTime lastTry() const { return _lastTry; }

    /// From the activation to the first answer. It changes silently.
    bool isActivating() const { return _isActivating; }
    void setIsActivating(bool value) { _isActivating = value; }

    /// Empty unless it runs. It ends no sooner than the game service takes the next answer.
    const Ref<ITimer>& availabilityTimer() const { return _availabilityTimer; }
    bool IsCooldown() const { return _availabilityTimer && _availabilityTimer->valueSeconds() > 0; }
    /// Brings the timer in step with the game's clock, which may have been put on past its end before the timer's next
    /// tick. Done before each offer and each answer, so that the game offers the riddle exactly when the game service
    /// takes an answer.
    void CheckAvailability();

    std::string ToString() const override { return "Enigma{}"; }

private:
    TimeSpan playPeriod() const;
    void StartTimer();
    void OnAvailable(ITimer& timer);
    void DisposeTimer();
    void DoManagedDispose() override;

    const IEnigmaOptions& _options;
    ITimeController& _timeController;
    const EnigmaData* _data = nullptr;
    DateTime _lastTry;
    Ref<ITimer> _availabilityTimer;
    bool _isActivating = false;
};

}  // namespace calverin

// The owner of the riddles: their activation, their windows and their answers.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "core/feature/controller.h"
#include "economy/prizes/prize_data.h"
#include "game/level/finish/story_follow_ups.h"

namespace calverin {

class Enigma;
struct EnigmaData;

class IEnigmaController : public virtual IController, public virtual IEnigmaActivation {
public:
    virtual const Ref<Enigma>& enigma() const = 0;

    /// These two mirror an answer of the game service into the models.
    virtual void ActivateEnigma(const EnigmaData* currentEnigma) = 0;
    virtual void UpdateEnigma(const EnigmaData* current, DateTime lastTry) = 0;

    virtual Ref<ITask> CreateActivateEnigma() = 0;
    /// The answers are numbered from 1 to 4.
    virtual Ref<ITask> CreateEnigmaAnswer(int answer) = 0;
    virtual Ref<ITask> CreateShowIntroWindow() = 0;
    virtual Ref<ITask> CreateShowPrizeWindow(std::vector<PrizeData> prizeList, bool isWinning, std::string message) = 0;
    virtual Ref<ITask> CreateShowUnavailableEnigmaWindow() = 0;
    virtual Ref<ITask> CreateTryShowEnigmaTask() = 0;
    /// These two throw during the cool-down.
    virtual Ref<ITask> CreateShowEnigmaQuestionWindow() = 0;
    virtual Ref<ITask> CreateShowEnigma() = 0;
    virtual Ref<ITask> CreateTryShowAndActivateEnigma(bool startupMode) = 0;
};

}  // namespace calverin

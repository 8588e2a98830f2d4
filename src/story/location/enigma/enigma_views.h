// The riddle's three windows and its panel on the location screen, as the riddle controller and its tasks see them.
#pragma once

#include <string_view>
#include <vector>

#include "base/delegate.h"
#include "ui/animation/animated_views.h"
#include "ui/framework/views/ui_window.h"

namespace calverin {

class Enigma;
class IPrize;
class ITimer;
class ITrigger;
struct AnswerEnigma;

/// Takes one press, and later shows the verdict. Its close data is an `AnswerEnigma`.
class IUIEnigmaQuestionWindow : public UIWindow {
public:
    /// Gets the answer's number in the riddle's own list.
    using AnswerCallback = Delegate<void(int answer)>;

    /// The riddle that activates the riddles cannot be closed unanswered.
    virtual void Setup(const Enigma& enigma, AnswerCallback onSelectedAnswer) = 0;
    virtual void SetResult(const AnswerEnigma& result) = 0;
};

/// What an answer has earned, with a comment on it and the hours until the next riddle.
class IUIEnigmaPrizeWindow : public UIWindow {
public:
    virtual EnigmaPrizeWindowParts animatedParts() const = 0;

    virtual void Setup(const std::vector<Ref<IPrize>>& prizeList, std::string_view message, int hours,
                       bool isWinning) = 0;
    /// The content and the character are pictured apart when the window opens and closes.
    virtual void ShowParts(bool content, bool character) = 0;
};

/// Counts down to the next riddle.
class IUIEnigmaUnavailableWindow : public UIWindow {
public:
    virtual void Setup(const Ref<ITimer>& availabilityTimer) = 0;
};

/// Opens the riddle; hidden while there is no riddle, and until the first has been answered.
class IUIEnigmaPanel : public virtual Object {
public:
    virtual Ref<ITrigger> openTrigger() const = 0;
    virtual const Ref<Enigma>& enigma() const = 0;
    virtual void setEnigma(Ref<Enigma> enigma) = 0;
};

}  // namespace calverin

/*
 * Drives the riddle's windows as tasks. A press on an answer is reported to analytics and sent as
 * a request; a suspense hides the wait, then the verdict is shown and the window closes with the
 * response as its data. The prize window notes its prizes as given already in `Setup`, and the
 * waiting window listens to a shared timer while it is shown.
 */
#include "story/location/enigma/enigma_window_tasks.h"

#include "app/options/options_controller.h"
#include "core/feature/common_task_factory.h"
#include "localization/lang.h"
#include "outward/analytics/analytics.h"
#include "story/location/enigma/enigma_controller.h"
#include "story/location/enigma/enigma_data.h"
#include "ui/animation/ui_animation_factory.h"

namespace calverin {
namespace {

constexpr float kSuspenseSeconds = 2;
constexpr float kVerdictSeconds = 2;

}  // namespace

void ShowEnigmaQuestionWindowTask::DoSetupWindow() {
    // Needs a current riddle in the controller: it is dereferenced here and again when the answer
    // comes.
    window().Setup(*_enigmas.enigma(), Bind<&ShowEnigmaQuestionWindowTask::OnAnswerSelected>(this));
}

void ShowEnigmaQuestionWindowTask::OnAnswerSelected(int answer) {
    if (isClosing()) {
        return;
    }
    Enigma& enigma = *_enigmas.enigma();
    // Comes before the cooldown test, because the window may have stood open for a while.
    enigma.CheckAvailability();
    if (enigma.IsCooldown()) {
        // The riddle is not due by the game's clock, as before its period ends, and the service would refuse.
        LogInfo("The riddle is not due any more; the question closes unanswered");
        Close();
        return;
    }
    const std::string& id = enigma.data().id;
    SAnalytics::engagement().EnigmaAnswerSend(id, answer);
    // `answer` counts in the riddle's own list, so a constant can mark the right one whatever
    // order the window shows.
    SAnalytics::engagement().EnigmaAnswerResult(id, answer == Enigma::kRightAnswer);

    const Ref<ITask> request = _enigmas.CreateEnigmaAnswer(answer);
    // Attached before the request starts, so that `_response` is stored even if the request
    // completes at once.
    request->AddOnCompleteCallback(
        Bind(this, [this](const TaskResult& result) { _response = result.data().As<AnswerEnigma>(); }));
    // The delay and the request run side by side, so the longer one sets the wait: a request of
    // 0.5 seconds still gives 2 seconds of suspense, one of 3 seconds gives 3.
    ExecuteChildTask(_tasks.Parallels({uiAnimationFactory().CreateDelay(kSuspenseSeconds), request}),
                     Bind<&ShowEnigmaQuestionWindowTask::OnSuspenseOver>(this));
}

void ShowEnigmaQuestionWindowTask::OnSuspenseOver(const TaskResult& result) {
    if (!CheckResultOrFail(result, EnigmaErrorCode::ANSWER_FAILED, "Answer task failed.",
                           Lang::enigmaErrorAnswerFailedMsg)) {
        return;
    }
    window().SetResult(_response);
    // The window may have begun to close during the delay, hence the phase check before `Close`.
    ExecuteChildTask(uiAnimationFactory().CreateDelay(kVerdictSeconds), Bind(this, [this] {
                         if (isWorkingPhase()) {
                             Close(_response);
                         }
                     }));
}

void ShowEnigmaPrizeWindowTask::Setup(Ref<IUIEnigmaPrizeWindow> window, std::vector<Ref<IPrize>> prizeList,
                                      std::string message, bool isWinningAnimation, DateTime givenAt) {
    _message = RequireNotEmpty(std::move(message), "message");
    _isWinningAnimation = isWinningAnimation;
    // Moves the parameter away, so the prizes are read back below through `this->prizeList()`; the
    // plain name would mean the emptied parameter.
    ShowPrizesTask::Setup(std::move(window), std::move(prizeList));
    // The answer has given them, before the suspense that the window follows; the player has them as it closes.
    prizeController().NoteGiven(this->prizeList(), givenAt);
}

void ShowEnigmaPrizeWindowTask::DoSetupWindow() {
    window().Setup(prizeList(), _message, _optionsController.options()->enigmaPlayPeriodHours(), _isWinningAnimation);
}

Ref<ITask> ShowEnigmaPrizeWindowTask::CreateOpenAnimation() {
    return uiAnimationFactory().CreateOpenWindowWithCharacterAnimation(anyWindow(), Self(this));
}

void ShowEnigmaPrizeWindowTask::OnWindowShown() {
    const Ref<ITask> reveal =
        uiAnimationFactory().CreateShowEnigmaPrizeAnimation(window().animatedParts(), _isWinningAnimation);
    reveal->MarkAsCanInterrupted();
    ExecuteChildTask(reveal);
}

Ref<ITask> ShowEnigmaPrizeWindowTask::CreateCloseAnimation() {
    return uiAnimationFactory().CreateCloseWindowWithCharacterAnimation(anyWindow(), Self(this));
}

void ShowUnavailableEnigmaWindowTask::Setup(Ref<IUIEnigmaUnavailableWindow> window, Ref<ITimer> availabilityTimer) {
    if (!availabilityTimer) {
        throw ArgumentException("Enigma model has an invalid availability timer");
    }
    _availabilityTimer = std::move(availabilityTimer);
    SetupComplete(std::move(window));
}

void ShowUnavailableEnigmaWindowTask::OnWindowShown() {
    // With less than a second left the window closes at once instead of waiting for a timer that
    // may have run out.
    if (_availabilityTimer->valueSeconds() < 1) {
        Close();
    } else {
        _availabilityTimer->AddOnCompleteCallback(Bind<&ShowUnavailableEnigmaWindowTask::OnAvailable>(this));
    }
}

void ShowUnavailableEnigmaWindowTask::OnShowCompleted() {
    // Runs also when nothing was subscribed. The timer is shared and can outlive this task, so a
    // callback left on it would point to a dead object.
    _availabilityTimer->RemoveOnCompleteCallback(Bind<&ShowUnavailableEnigmaWindowTask::OnAvailable>(this));
}

}  // namespace calverin

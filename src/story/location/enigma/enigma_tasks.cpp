/*
 * Runs the riddles as a chain of tasks. The outermost waits for the launch screen, then tries to
 * activate the riddles and after that to offer one that is due. Showing a riddle runs the question
 * window and, if an answer came of it, the prize window. The two request tasks pass the game
 * service's response to the controller before they succeed, so the steps after them find the
 * models up to date. Having nothing to do counts as success, which lets a sequence go on.
 */
#include "story/location/enigma/enigma_tasks.h"

#include "core/feature/common_task_factory.h"
#include "economy/player/player_controller.h"
#include "localization/lang.h"
#include "service/game_service.h"
#include "story/location/enigma/enigma.h"
#include "story/location/enigma/enigma_controller.h"
#include "story/location/enigma/enigma_data.h"
#include "story/location/enigma/enigma_intro.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/views/preloader_views.h"

namespace calverin {
namespace {

// A player at level 8 gets the riddles in start-up mode only; from level 9 the mode makes no
// difference.
constexpr int ACTIVATION_LEVEL = 9;
constexpr int START_UP_ACTIVATION_LEVEL = 8;

}  // namespace

void EnigmaActivationTask::DoExecute() {
    gameService().ActivateEnigma(Bind<&EnigmaActivationTask::OnResponse>(this));
}

void EnigmaActivationTask::OnResponse(const Result& result) {
    if (CheckResultOrFail(result, EnigmaErrorCode::ACTIVATION_FAILED, "Enigma activation failed.",
                          Lang::enigmaErrorActivationFailedMsg)) {
        // Goes before `Succeed`, because the intro and then the riddle follow on success, and
        // `CreateShowEnigma` throws while the model has no riddle.
        enigmaController().ActivateEnigma(result.data().As<ActivateEnigmaResponseData>().currentEnigma);
        Succeed();
    }
}

void EnigmaAnswerTask::Setup(int answer) {
    // Answers 1 to 4 pass; 0 and 5 throw before anything is sent.
    if (answer < 1 || answer > Enigma::kAnswerCount) {
        throw ArgumentOutOfRangeException("answer");
    }
    _answer = answer;
    SetupComplete();
}

void EnigmaAnswerTask::DoExecuteIfSetup() {
    gameService().AnswerEnigma(_answer, Bind<&EnigmaAnswerTask::OnResponse>(this));
}

void EnigmaAnswerTask::OnResponse(const Result& result) {
    if (CheckResultOrFail(result, EnigmaErrorCode::ANSWER_FAILED, "Enigma answer failed.",
                          Lang::enigmaErrorAnswerFailedMsg)) {
        const auto response = result.data().As<AnswerEnigmaResponseData>();
        // From here the model holds the next riddle and the new wait, although the prizes of this
        // one are still to be shown.
        enigmaController().UpdateEnigma(response.current, response.lastTry);
        Succeed(AnswerEnigma{response.isRight, response.prizes});
    }
}

void ShowEnigmaIntroWindow::DoExecute() {
    Ref<ITask> show;
    // Covers only the making of the task, which throws when there is no popup. A failure while the
    // intro runs is reported by the call at the end.
    try {
        show = _popup.CreateShowIntro(Lang::enigmaIntroWindowText.ToString());
    } catch (const InvalidOperationException&) {
        FailWithException(EnigmaErrorCode::INTRO_SHOW_FAILED, "Tutorial popup layer not found!",
                          Lang::enigmaErrorIntroShowFailedMsg);
        return;
    }
    ExecuteChildTaskAndComplete(show, EnigmaErrorCode::INTRO_SHOW_FAILED, "Failed to show enigma intro window.",
                                Lang::enigmaErrorIntroShowFailedMsg);
}

void ShowEnigmaTask::Setup(const EnigmaData& riddle) {
    // Only the address is kept, so the riddle has to outlive the task, as the rows of the built-in
    // table do.
    _riddle = &riddle;
    SetupComplete();
}

void ShowEnigmaTask::DoExecuteIfSetup() {
    ExecuteChildTask(enigmaController().CreateShowEnigmaQuestionWindow(),
                     Bind<&ShowEnigmaTask::OnQuestionClosed>(this));
}

void ShowEnigmaTask::OnQuestionClosed(const TaskResult& result) {
    if (!CheckResultOrFail(result, EnigmaErrorCode::QUESTION_SHOW_FAILED, "Show enigma window failed.",
                           Lang::enigmaErrorQuestionShowFailedMsg)) {
        return;
    }
    // No data means that the window closed without an answer. That is no failure, and there are no
    // prizes to show.
    if (!result.data()) {
        Succeed();
        return;
    }
    const auto [isRight, prizes] = result.data().As<AnswerEnigma>();
    if (prizes.empty()) {
        FailWith(EnigmaErrorCode::PRIZE_SHOW_FAILED, "Prizes by answer not found.",
                 Lang::enigmaErrorPrizeShowFailedMsg);
        return;
    }
    // Taken from the kept riddle, since the controller's model has moved on with the answer.
    const LocalizedString& speech = isRight ? _riddle->winSpeech : _riddle->loseSpeech;
    ExecuteChildTaskAndComplete(enigmaController().CreateShowPrizeWindow(prizes, isRight, speech.ToString()));
}

void TryActivateEnigmaTask::Setup(bool startUpMode) {
    _startUpMode = startUpMode;
    SetupComplete();
}

void TryActivateEnigmaTask::DoExecuteIfSetup() {
    const IPlayer& player = *_playerController.current();
    const int threshold = _startUpMode ? START_UP_ACTIVATION_LEVEL : ACTIVATION_LEVEL;
    // A player who has the riddles already, or is below the threshold, is passed over without an
    // error.
    if (player.enigma()->isActivated() || player.level() < threshold) {
        Succeed();
    } else {
        ExecuteChildTask(enigmaController().CreateActivateEnigma(), Bind<&TryActivateEnigmaTask::OnActivated>(this));
    }
}

void TryActivateEnigmaTask::OnActivated(const TaskResult& result) {
    if (CheckResultOrFail(result, EnigmaErrorCode::ACTIVATION_FAILED, "Enigma activation failed",
                          Lang::enigmaErrorActivationFailedMsg)) {
        ExecuteChildTask(enigmaController().CreateShowIntroWindow(), Bind<&TryActivateEnigmaTask::OnIntroShown>(this));
    }
}

void TryActivateEnigmaTask::OnIntroShown(const TaskResult& result) {
    if (CheckResultOrFail(result, EnigmaErrorCode::SHOW_INTRO_FAILED, "Show intro window failed",
                          Lang::serviceErrorEnigmaActivatedShowIntroFailed)) {
        // Made only now, after the activation has filled the model; made any earlier, it would
        // throw for want of a riddle.
        ExecuteChildTaskAndComplete(enigmaController().CreateShowEnigma());
    }
}

void TryShowEnigmaTask::DoExecute() {
    // The model has data only for a player whose riddles are activated.
    Enigma& enigma = *enigmaController().enigma();
    enigma.CheckAvailability();
    // These checks keep `CreateShowEnigma` from throwing for a missing riddle or a running wait. A
    // riddle still in its activation has just been shown by the task before this one.
    if (enigma.hasData() && !enigma.isActivating() && !enigma.IsCooldown()) {
        ExecuteChildTaskAndComplete(enigmaController().CreateShowEnigma());
    } else {
        Succeed();
    }
}

void TryShowAndActivateEnigmaTask::Setup(bool startupMode) {
    _startupMode = startupMode;
    SetupComplete();
}

void TryShowAndActivateEnigmaTask::DoExecuteIfSetup() {
    // While the launch screen is up, the offer waits for its fade-out, so that no window opens
    // beneath it.
    if (const auto launchScreen = _ui.mainLaunchScreenView(); launchScreen && launchScreen->isShowing()) {
        ExecuteChildTask(_ui.CreateWaitForMainLaunchScreenShowState(MainLaunchScreenShowState::FadeOut),
                         Bind<&TryShowAndActivateEnigmaTask::OnWaitLaunchScreenComplete>(this));
    } else {
        Offer();
    }
}

void TryShowAndActivateEnigmaTask::OnWaitLaunchScreenComplete(const TaskResult& result) {
    // Nothing is done once the task has left its working phase. A failed wait is logged and ends
    // in success without an offer, so that it doesn't fail whatever runs this task.
    if (isWorkingPhase() && result.error()) {
        LogError(ToText(result.error()));
        Succeed();
    } else if (isWorkingPhase()) {
        Offer();
    }
}

void TryShowAndActivateEnigmaTask::Offer() {
    // Both tasks are made before the first one runs. That works because `TryShowEnigmaTask` looks
    // at the model only when it is executed, and so sees what the activation has changed.
    ExecuteChildTaskAndComplete(_tasks.Sequence(
        {enigmaController().CreateTryActivateEnigma(_startupMode), enigmaController().CreateTryShowEnigmaTask()}));
}

}  // namespace calverin

// The tasks of the riddle's three windows.
#pragma once

#include "story/location/enigma/enigma.h"
#include "story/location/enigma/enigma_tasks.h"
#include "story/location/enigma/enigma_views.h"
#include "ui/framework/windows/show_prizes_task.h"

namespace calverin {

class IOptionsController;

/// Its data is an `AnswerEnigma`, or none when the window was closed without an answer.
class ShowEnigmaQuestionWindowTask final
    : public ShowWindowTask<IUIEnigmaQuestionWindow, EnigmaErrorCode, LogSection::Enigma> {
public:
    using Inject = Deps<WindowServices, IEnigmaController, ICommonTaskFactory>;
    // The references are kept, so the controller and the factory must outlive the task.
    ShowEnigmaQuestionWindowTask(WindowServices& services, IEnigmaController& enigmas, ICommonTaskFactory& tasks)
        : ShowWindowTask(services), _enigmas(enigmas), _tasks(tasks) {}

private:
    void DoSetupWindow() override;
    void OnAnswerSelected(int answer);
    // Runs when both the delay and the request are done; a failed result ends it before any
    // verdict is shown.
    void OnSuspenseOver(const TaskResult& result);

    IEnigmaController& _enigmas;
    ICommonTaskFactory& _tasks;
    // Filled when the request completes, before the verdict reads it; closing without an answer
    // leaves it unused.
    AnswerEnigma _response;
};

// Serves as the component of its own open and close animations, which use the render hooks below
// to picture the window and the character in turn. `Setup` must come first, since the message and
// the prizes that go to the window are stored there.
class ShowEnigmaPrizeWindowTask final
    : public ShowPrizesTask<IUIEnigmaPrizeWindow, EnigmaErrorCode, LogSection::Enigma>,
      public IWindowWithCharacterAnimationComponent {
public:
    using Inject = Deps<WindowServices, IPrizeController, IPrizeTaskFactory, IOptionsController>;
    ShowEnigmaPrizeWindowTask(WindowServices& services, IPrizeController& prizeController,
                              IPrizeTaskFactory& prizeTaskFactory, IOptionsController& optionsController)
        : ShowPrizesTask(services, prizeController, prizeTaskFactory), _optionsController(optionsController) {}

    /// `givenAt`: when the game service gave the prizes, with the answer.
    void Setup(Ref<IUIEnigmaPrizeWindow> window, std::vector<Ref<IPrize>> prizeList, std::string message,
               bool isWinningAnimation, DateTime givenAt);

    float characterHorizontalOffset() const override { return CHARACTER_OUTSCREEN_OFFSET; }
    bool isAnimateCharacter() const override { return true; }
    void PrepareRender() override {}
    // The three hooks switch what is visible: the content alone, the character alone, then both
    // again, so that the window is whole once the pictures are taken.
    void BeforeWindowRender() override { window().ShowParts(true, false); }
    void BeforeCharacterRender() override { window().ShowParts(false, true); }
    void AfterCharacterRender() override { window().ShowParts(true, true); }

private:
    static constexpr float CHARACTER_OUTSCREEN_OFFSET = 650;

    void DoSetupWindow() override;
    Ref<ITask> CreateOpenAnimation() override;
    void OnWindowShown() override;
    ItemAcquireContext givenContext() const override { return ItemAcquireContext::Enigma; }
    Ref<ITask> CreateCloseAnimation() override;

    IOptionsController& _optionsController;
    std::string _message;
    // Chosen once in `Setup` and used twice, for the window's contents and for the reveal, so that
    // the two agree.
    bool _isWinningAnimation = false;
};

/// Closes by itself when the wait is over.
class ShowUnavailableEnigmaWindowTask final
    : public ShowWindowTask<IUIEnigmaUnavailableWindow, EnigmaErrorCode, LogSection::Enigma> {
public:
    using ShowWindowTask::ShowWindowTask;

    void Setup(Ref<IUIEnigmaUnavailableWindow> window, Ref<ITimer> availabilityTimer);

private:
    void DoSetupWindow() override { window().Setup(_availabilityTimer); }
    void OnWindowShown() override;
    void OnAvailable(ITimer&) { Close(); }
    void OnShowCompleted() override;

    // Shared with whoever runs the countdown. `Setup` refuses null, and the other methods rely on
    // that.
    Ref<ITimer> _availabilityTimer;
};

}  // namespace calverin

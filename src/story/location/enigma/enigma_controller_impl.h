// Keeps the riddle's model in step with the player, and opens the riddle from its panel on the location screen.
#pragma once

#include "story/location/enigma/enigma_controller.h"
#include "ui/framework/windows/window_owner.h"

namespace calverin {

class IOptionsController;
class IPlayer;
class IPlayerController;
class ITimeController;
class IUIController;
class IUIEnigmaPanel;
class IUIEnigmaPrizeWindow;
class IUIEnigmaQuestionWindow;
class IUIEnigmaUnavailableWindow;
class UserInterfaceView;

// The player's record is the source and the model follows it: what the game service answers goes
// into the record first, and the model is then filled from there. The one value that travels back
// is a last try corrected by the model.
class EnigmaController final : public WindowOwner, public IEnigmaController {
public:
    using WindowOwner::WindowOwner;

    void Setup(IPlayerController& playerController, IOptionsController& optionsController, IUIController& uiController,
               ITimeController& timeController);

    // Null until `Setup` has run.
    const Ref<Enigma>& enigma() const override { return _enigma; }
    void ActivateEnigma(const EnigmaData* currentEnigma) override;
    void UpdateEnigma(const EnigmaData* current, DateTime lastTry) override;

    Ref<ITask> CreateActivateEnigma() override;
    Ref<ITask> CreateEnigmaAnswer(int answer) override;
    Ref<ITask> CreateShowIntroWindow() override;
    Ref<ITask> CreateShowPrizeWindow(std::vector<PrizeData> prizeList, bool isWinning, std::string message) override;
    Ref<ITask> CreateShowUnavailableEnigmaWindow() override;
    Ref<ITask> CreateTryActivateEnigma(bool startUpMode) override;
    Ref<ITask> CreateTryShowEnigmaTask() override;
    Ref<ITask> CreateShowEnigmaQuestionWindow() override;
    Ref<ITask> CreateShowEnigma() override;
    Ref<ITask> CreateTryShowAndActivateEnigma(bool startupMode) override;

private:
    LogSection defaultLogSection() const override { return LogSection::Enigma; }
    void DoManagedDispose() override;

    // Unlike the public overload, it writes nothing to the record and only passes its values on to
    // the model.
    void UpdateEnigma();
    // Guards the two factories that lead to the question: no riddle and a running cool-down both
    // throw `InvalidOperationException`.
    void CheckCanBeAsked() const;
    void OnPlayerChanged(IBindableModel& player, const PropertyChangedEventArgs& change);
    void OnEnigmaChanged(IBindableModel& model, const PropertyChangedEventArgs& change);
    void OnUIReady(UserInterfaceView& uiView);
    // Answers the panel's trigger, and is called again when the cool-down window closes after the
    // wait has ended.
    void ShowEnigmaWindow();
    void OnUnavailableWindowClosed(const TaskResult& result);
    void OnEnigmaShowCompleted(const TaskResult& result);

    Ref<Enigma> _enigma;
    Ref<IPlayer> _player;
    // Null until the interface is ready, and also afterwards if the location screen has no panel
    // of this type.
    Ref<IUIEnigmaPanel> _panel;
    Ref<IUIEnigmaQuestionWindow> _questionWindow;
    Ref<IUIEnigmaPrizeWindow> _prizeWindow;
    Ref<IUIEnigmaUnavailableWindow> _unavailableWindow;
};

}  // namespace calverin

// Activating the riddles, offering one, and answering it.
#pragma once

#include "core/feature/task_base.h"
#include "core/injection/container.h"

namespace calverin {

class ICommonTaskFactory;
class IEnigmaController;
class IEnigmaIntroPopup;
class IGameService;
class IPlayerController;
class IUIController;
struct EnigmaData;

struct EnigmaErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.Enigma";
    enum {
        UNKNOWN,
        ACTIVATION_FAILED,
        FAILED,
        SHOW_INTRO_FAILED,
        ANSWER_FAILED,
        INTRO_SHOW_FAILED,
        QUESTION_SHOW_FAILED,
        PRIZE_SHOW_FAILED,
    };
};

class EnigmaTaskBase : public DomainTask<EnigmaErrorCode, LogSection::Enigma> {
public:
    using Inject = Deps<IEnigmaController>;
    explicit EnigmaTaskBase(IEnigmaController& enigmaController) : _enigmaController(enigmaController) {}

protected:
    IEnigmaController& enigmaController() const { return _enigmaController; }

private:
    IEnigmaController& _enigmaController;
};

/// Asks the game service for a change, and mirrors its answer into the models.
class EnigmaRequestTask : public EnigmaTaskBase {
public:
    using Inject = Deps<IEnigmaController, IGameService>;
    EnigmaRequestTask(IEnigmaController& enigmaController, IGameService& gameService)
        : EnigmaTaskBase(enigmaController), _gameService(gameService) {}

protected:
    IGameService& gameService() const { return _gameService; }

private:
    IGameService& _gameService;
};

class EnigmaActivationTask final : public EnigmaRequestTask {
public:
    using EnigmaRequestTask::EnigmaRequestTask;

private:
    void DoExecute() override;
    void OnResponse(const Result& result);
};

/// Its data is an `AnswerEnigma`.
class EnigmaAnswerTask final : public EnigmaRequestTask {
public:
    using EnigmaRequestTask::EnigmaRequestTask;

    void Setup(int answer);

private:
    void DoExecuteIfSetup() override;
    void OnResponse(const Result& result);

    int _answer = 0;
};

class ShowEnigmaIntroWindow final : public DomainTask<EnigmaErrorCode, LogSection::Enigma> {
public:
    using Inject = Deps<IEnigmaIntroPopup>;
    explicit ShowEnigmaIntroWindow(IEnigmaIntroPopup& popup) : _popup(popup) {}

private:
    void DoExecute() override;

    IEnigmaIntroPopup& _popup;
};

/// The question and, if that is answered, the prizes.
class ShowEnigmaTask final : public EnigmaTaskBase {
public:
    using EnigmaTaskBase::EnigmaTaskBase;

    /// The riddle is kept, since the model holds the next one by the time of the prizes.
    void Setup(const EnigmaData& riddle);

private:
    void DoExecuteIfSetup() override;
    void OnQuestionClosed(const TaskResult& result);

    const EnigmaData* _riddle = nullptr;
};

/// Introduces the riddles, with the first of them, to a player who has come far enough.
class TryActivateEnigmaTask final : public EnigmaTaskBase {
public:
    using Inject = Deps<IEnigmaController, IPlayerController>;
    TryActivateEnigmaTask(IEnigmaController& enigmaController, IPlayerController& playerController)
        : EnigmaTaskBase(enigmaController), _playerController(playerController) {}

    void Setup(bool startUpMode);

private:
    void DoExecuteIfSetup() override;
    void OnActivated(const TaskResult& result);
    void OnIntroShown(const TaskResult& result);

    IPlayerController& _playerController;
    bool _startUpMode = false;
};

/// Offers the riddle if one is due.
class TryShowEnigmaTask final : public EnigmaTaskBase {
public:
    using EnigmaTaskBase::EnigmaTaskBase;

private:
    void DoExecute() override;
};

/// The two above in turn, as the launch screen goes.
class TryShowAndActivateEnigmaTask final : public EnigmaTaskBase {
public:
    using Inject = Deps<IEnigmaController, IUIController, ICommonTaskFactory>;
    TryShowAndActivateEnigmaTask(IEnigmaController& enigmaController, IUIController& ui, ICommonTaskFactory& tasks)
        : EnigmaTaskBase(enigmaController), _ui(ui), _tasks(tasks) {}

    void Setup(bool startupMode);

private:
    void DoExecuteIfSetup() override;
    void OnWaitLaunchScreenComplete(const TaskResult& result);
    void Offer();

    IUIController& _ui;
    ICommonTaskFactory& _tasks;
    bool _startupMode = false;
};

}  // namespace calverin

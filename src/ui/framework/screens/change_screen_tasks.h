// The changes between the location screen and the game screen, which happen behind the level preloader.
#pragma once

#include <optional>

#include "core/feature/task_base.h"
#include "core/injection/container.h"
#include "resources/asset.h"
#include "ui/framework/controller/ui_types.h"
#include "ui/framework/screens/screen_hosts.h"

namespace calverin {

class IAudioController;
class ICommonTaskFactory;
class IGameParams;
class IInputController;
class IUIAnimationFactory;
class IUIController;

/// The screen changes once, when the preloader is up and the preparation, of at least a second, is done.
class ChangeScreenTask : public DomainTask<UIErrorCode, LogSection::UI> {
public:
    static constexpr float kMinPreloaderDurationSeconds = 1;

    using Inject = Deps<IDependencyInjection>;
    explicit ChangeScreenTask(IDependencyInjection& dependencyInjection);

protected:
    /// Throws while either world is missing.
    void SetupChange(Screen target);

    virtual Ref<ITask> CreatePrepareTask() { return nullptr; }
    virtual void PrepareChangeScreen() = 0;
    /// Runs after the change, still behind the preloader.
    virtual Ref<ITask> CreateAfterTask() { return nullptr; }

    void OnComplete() override;

    IDependencyContrainer& _container;
    IUIController& _uiController;
    IGameScreenHost& _gameController;
    IUIAnimationFactory& _animationFactory;
    ICommonTaskFactory& _commonTaskFactory;

private:
    void DoExecuteIfSetup() override;
    bool toGameScreen() const { return _target == Screen::Game; }

    void OnPrepareComplete(const TaskResult& result);
    void OnShowPreloaderComplete(const Result& result);
    void ChangeScreenIfReady();
    void ChangeScreen();
    void OnAfterTaskComplete(const TaskResult& result);
    void HidePreloaderAndSucceed();
    void SucceedIfWorking();
    void StartSoundTrack();
    void UpdateLocationInput();

    IAudioController& _audioController;
    IInputController& _inputController;
    Screen _target = Screen::None;
    ScreenStage _location;
    ScreenStage _game;
    int _awaitedSteps = 0;
    bool _isRestart = false;
    bool _isPreloaderShown = false;
    bool _soundTrackStarted = false;
};

/// Also restarts a level, when the game screen is up already.
class ShowGameScreenTask final : public ChangeScreenTask {
public:
    using ChangeScreenTask::ChangeScreenTask;

    void Setup(const Asset& background, Ref<IGameParams> gameParams);

private:
    Ref<ITask> CreatePrepareTask() override;
    void PrepareChangeScreen() override;

    std::optional<Asset> _background;
    Ref<IGameParams> _gameParams;
};

class ShowLocationScreenTask final : public ChangeScreenTask {
public:
    using ChangeScreenTask::ChangeScreenTask;

    void Setup() { SetupChange(Screen::Location); }

private:
    void PrepareChangeScreen() override { _gameController.LeaveGameplay(); }
    Ref<ITask> CreateAfterTask() override;
    void OnComplete() override;
};

}  // namespace calverin

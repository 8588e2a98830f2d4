// The scene beside the start window of a replay: the detective sighs, and a bubble shows what the attempt has cost.
#pragma once

#include "game/level/level_windows.h"
#include "presentation/animation/animation.h"

namespace calverin {

class ICommonTaskFactory;
class IUIAnimationFactory;
class UIStartLevelWindow;
struct StartLevelWindowAnimationComponents;

inline constexpr const char* kLevelFailedAnimation = "LevelFailed";
/// How far to the left the detective is out of sight, on a canvas 1920 wide.
inline constexpr float kCharacterOutscreenOffset = 543;

/// Ends when the detective, the bubble and the heart have each gone over to their loop, which plays on.
class RestartLevelWindowAnimationBase : public Animation {
public:
    using Inject = Deps<IUIAnimationFactory, ICommonTaskFactory>;
    RestartLevelWindowAnimationBase(IUIAnimationFactory& uiAnimationFactory, ICommonTaskFactory& commonTaskFactory);

    void Setup(Ref<UIStartLevelWindow> window, StartLevelWindowState windowState);

protected:
    void PlayScene();
    void DoInterrupt() override;

    const StartLevelWindowAnimationComponents& parts() const;
    IUIAnimationFactory& uiAnimationFactory() const { return _uiAnimationFactory; }

private:
    IUIAnimationFactory& _uiAnimationFactory;
    ICommonTaskFactory& _commonTaskFactory;
    Ref<UIStartLevelWindow> _window;
    StartLevelWindowState _windowState = StartLevelWindowState::None;
};

/// For a window whose opening has brought the detective in.
class NewRestartLevelWindowAnimation final : public RestartLevelWindowAnimationBase {
public:
    using RestartLevelWindowAnimationBase::RestartLevelWindowAnimationBase;

private:
    void DoExecuteIfSetup() override { PlayScene(); }
};

/// Slides the detective in from the left first.
class RestartLevelWindowAnimation final : public RestartLevelWindowAnimationBase {
public:
    using RestartLevelWindowAnimationBase::RestartLevelWindowAnimationBase;

private:
    void DoExecuteIfSetup() override;
    void DoInterrupt() override;
    void OnOpenedComplete(const TaskResult& result);

    Vec3 _characterPosition{0};
};

}  // namespace calverin

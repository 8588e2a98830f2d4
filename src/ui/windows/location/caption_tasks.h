// The tasks that show a caption over the location for a moment, with the HUD out of the way.
#pragma once

#include "core/feature/task_base.h"
#include "core/injection/container.h"
#include "resources/sound_effect.h"
#include "ui/framework/controller/feature_tasks.h"
#include "ui/framework/controller/ui_types.h"

namespace calverin {

class IAnimationFactory;
class IAudioController;
class IPlayerController;
class IUIController;
class IUIInfoOverLocation;
class UserInterfaceView;

/// However it ends, the caption is put away and the HUD given back.
class ShowInfoOverLocationScreenTask : public DomainTask<UIErrorCode, LogSection::UI> {
public:
    // Length of the fade out, and of the fade in unless fadeInSeconds says otherwise.
    static constexpr float kAnimationTimeSeconds = 0.25f;
    // How long the caption stands at full alpha between the two fades.
    static constexpr float kShowTimeSeconds = 1.5f;

    using Inject = Deps<IUIController, IAudioController, IAnimationFactory>;
    ShowInfoOverLocationScreenTask(IUIController& uiController, IAudioController& audioController,
                                   IAnimationFactory& animationFactory)
        : _uiController(uiController), _audioController(audioController), _animationFactory(animationFactory) {}

protected:
    /// Fills the root's caption and returns it; empty if the root has none.
    virtual Ref<IUIInfoOverLocation> SetupView(const UserInterfaceView& root) = 0;
    // Undoes SetupView; called on completion once the caption is hidden, and only if SetupView
    // returned one.
    virtual void ClearView(const UserInterfaceView& root) = 0;
    virtual SoundEffect soundEffect() const { return SoundEffect::None; }
    // Zero puts the caption up at full alpha; the chain of child tasks runs the same.
    virtual float fadeInSeconds() const { return kAnimationTimeSeconds; }

private:
    // Final, like OnComplete, so a derived task can change the caption, the sound and the fade in,
    // but not the order in which the HUD is hidden and restored.
    void DoExecuteIfSetup() final;
    void OnComplete() final;

    void OnFadedIn(const TaskResult& result);
    void OnHeld();
    void OnFadedOut(const TaskResult& result);

    IUIController& _uiController;
    IAudioController& _audioController;
    IAnimationFactory& _animationFactory;
    // Held from SetupView to OnComplete; empty means that there is no hidden HUD to bring back.
    Ref<IUIInfoOverLocation> _view;
};

// Fills the root's chapter title, with a sound of its own and no fade in.
class ShowChapterTitleTask final : public ShowInfoOverLocationScreenTask, public IShowChapterTitleTask {
public:
    using Inject = Deps<IUIController, IAudioController, IAnimationFactory, IPlayerController>;
    ShowChapterTitleTask(IUIController& uiController, IAudioController& audioController,
                         IAnimationFactory& animationFactory, IPlayerController& playerController)
        : ShowInfoOverLocationScreenTask(uiController, audioController, animationFactory),
          _playerController(playerController) {}

    void Setup(Ref<IChapter> chapter) override;

private:
    Ref<IUIInfoOverLocation> SetupView(const UserInterfaceView& root) override;
    void ClearView(const UserInterfaceView& root) override;
    SoundEffect soundEffect() const override { return SoundEffect::ShowChapterTitle; }
    float fadeInSeconds() const override { return 0; }

    // Asked for the current player when the caption is filled, for the prologue numbering.
    IPlayerController& _playerController;
    Ref<IChapter> _chapter;
};

// Fills the root's location time label and keeps the base's defaults: no sound and a fade in of
// 0.25 s.
class ShowLocationTimeTask final : public ShowInfoOverLocationScreenTask, public IShowLocationTimeTask {
public:
    using ShowInfoOverLocationScreenTask::ShowInfoOverLocationScreenTask;

    void Setup(Ref<ILocationInfo> locationInfo) override;

private:
    Ref<IUIInfoOverLocation> SetupView(const UserInterfaceView& root) override;
    void ClearView(const UserInterfaceView& root) override;

    // Handed to the label in SetupView; on completion the label's source is emptied, this is not.
    Ref<ILocationInfo> _locationInfo;
};

}  // namespace calverin

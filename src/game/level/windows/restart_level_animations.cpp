/*
 * Plays the scene beside a replay window: character and cloud start together, and one of two
 * hearts joins after a pause. Setup must come first, since everything else reads the stored window
 * through parts(). RestartLevelWindowAnimation slides the character in and reaches PlayScene from
 * the completion callback, while an interrupt puts the character and the cloud back where the
 * finished scene leaves them.
 */
#include "game/level/windows/restart_level_animations.h"

#include "core/feature/common_task_factory.h"
#include "game/level/windows/part_motions.h"
#include "game/level/windows/start_level_window.h"
#include "presentation/animation/tween/common_tweens.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/components/ui_animated.h"
#include "ui/framework/components/ui_transform_component.h"

namespace calverin {

RestartLevelWindowAnimationBase::RestartLevelWindowAnimationBase(IUIAnimationFactory& uiAnimationFactory,
                                                                 ICommonTaskFactory& commonTaskFactory)
    : _uiAnimationFactory(uiAnimationFactory), _commonTaskFactory(commonTaskFactory) {}

void RestartLevelWindowAnimationBase::Setup(Ref<UIStartLevelWindow> window, StartLevelWindowState windowState) {
    _window = Require(std::move(window), "window");
    _windowState = windowState;
    MarkAsCanInterrupted();
    SetupComplete();
}

const StartLevelWindowAnimationComponents& RestartLevelWindowAnimationBase::parts() const {
    return _window->animationComponents();
}

void RestartLevelWindowAnimationBase::PlayScene() {
    constexpr bool kInterruptible = true;
    const auto play = [this](const Ref<IUIAnimated>& part, const char* once, const char* loop) -> Ref<ITask> {
        return _uiAnimationFactory.CreatePlayAnimatedView(part, once, loop, kNoPosition, false, kInterruptible);
    };
    // Only ReplayWithUnlimLives picks the unlimited heart; every other state, Normal included,
    // falls to the broken one.
    const bool isUnlimited = _windowState == StartLevelWindowState::ReplayWithUnlimLives;
    const Ref<IUIAnimated> heart = isUnlimited ? parts().unlimHeartAnimation : parts().brokenHeartAnimation;
    parts().cloudAnimation->SetActive(true);
    // Hidden until the callback of the pause below turns it on, so the heart does not show before
    // its own entrance.
    heart->SetActive(false);

    // The lambda holds its own Ref, so the heart outlives this method. The heart's clip follows
    // the pause in the inner sequence, 0.3 after the cloud and character begin.
    const Ref<Sequence> pause =
        Make<Sequence>()->AppendInterval(0.3f)->AppendCallback([heart] { heart->SetActive(true); });
    ExecuteChildTaskAndComplete(_commonTaskFactory.Parallels({
        play(parts().cloudAnimation, "BubbleAppear", "BubbleIdle"),
        play(parts().characterAnimation, kLevelFailedAnimation, "LevelRestartIdle"),
        _commonTaskFactory.Sequence({
            _uiAnimationFactory.CreateTweenAnimation(pause, nullptr, kInterruptible),
            isUnlimited ? play(heart, "InfLivesAppear", "InfLivesIdle") : play(heart, "LoseLifeAppear", "LoseLifeIdle"),
        }),
    }));
}

void RestartLevelWindowAnimationBase::DoInterrupt() {
    parts().cloudAnimation->SetActive(true);
}

void RestartLevelWindowAnimation::DoExecuteIfSetup() {
    const Ref<UITransformComponent>& character = parts().characterTransform;
    // Read before the shift: both the tween's target and DoInterrupt need the resting place.
    _characterPosition = character->position();
    // With a resting x of 100 and an offset that comes to 543 on this canvas, the slide starts at
    // -443.
    character->setPosition(_characterPosition - OnCanvasOf(*character, {kCharacterOutscreenOffset, 0}));
    parts().cloudAnimation->SetActive(false);
    // Holds the first pose of the failed clip during the slide, so PlayScene goes on from it
    // without a jump.
    parts().characterAnimation->SetAnimationPosition(kLevelFailedAnimation, 0);
    ExecuteChildTask(uiAnimationFactory().CreateTweenAnimation(DoMove(character, _characterPosition, 0.5f)),
                     Bind<&RestartLevelWindowAnimation::OnOpenedComplete>(this));
}

void RestartLevelWindowAnimation::OnOpenedComplete(const TaskResult& result) {
    // A completion that arrives after the task has left its working phase must not start new
    // children.
    if (!isWorkingPhase()) {
        return;
    }
    // A failed slide is only logged, and the scene plays all the same.
    if (result.error()) {
        LogError(result.error()->description());
    }
    PlayScene();
}

void RestartLevelWindowAnimation::DoInterrupt() {
    // An interrupt in the middle of the slide would otherwise leave the character partway.
    parts().characterTransform->setPosition(_characterPosition);
    RestartLevelWindowAnimationBase::DoInterrupt();
}

}  // namespace calverin

/*
 * Plays two short effects on views that belong to a panel and puts those views back when the
 * effect ends. The goal effect lasts as long as its icon's pulse, whatever else it has started.
 * The lightning effect borrows a view from a list shared with the panel, plays it once and returns
 * it, so the list grows only when several run at the same time.
 */
#include "ui/animation/effects/game_panel_animations.h"

#include "app/engine/object_manager.h"
#include "localization/lang.h"
#include "match3/view/sound/gameplay_sound_factory.h"
#include "ui/animation/effects/ui_tweens.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/components/ui_animated.h"
#include "ui/framework/views/hud_views.h"

namespace calverin {
namespace {

constexpr float kGoalPulseScale = 0.8f;
constexpr float kGoalPulseHalfSeconds = 0.15f;

}  // namespace

void GoalCollectAnimation::Setup(Ref<IUIGoalRenderer> goalView, bool playSetCompleteState) {
    _goalView = Require(std::move(goalView), "goalView");
    _playSetCompleteState = playSetCompleteState;
    SetupComplete();
}

void GoalCollectAnimation::DoExecuteIfSetup() {
    // The check mark replaces the flash. The flash is optional and is skipped when the view has
    // none.
    if (_playSetCompleteState) {
        _goalView->checkMarkAnimation()->Play("GoalCollectedMark", 1, true);
    } else if (const Ref<IUIAnimated> flash = _goalView->effectAnimation()) {
        flash->SetActive(true);
        flash->Play("GoalAdd", 1, true);
    }
    const Ref<IScaleObject> icon = _goalView->iconTransform();
    // The icon goes to 0.8 and back to 1 in 0.15 seconds each, so the animation ends after 0.3
    // seconds. It does not wait for the check mark or the flash, and `OnComplete` switches off a
    // flash that is still playing.
    ExecuteChildTaskAndComplete(
        _animationFactory.CreateTweenAnimation(Make<Sequence>()
                                                   ->Append(ScaleTo(icon, Vec3(kGoalPulseScale), kGoalPulseHalfSeconds))
                                                   ->Append(ScaleTo(icon, Vec3(1), kGoalPulseHalfSeconds))));
}

void GoalCollectAnimation::OnComplete() {
    Animation::OnComplete();
    // The view is null if the animation ends without having been set up.
    if (const Ref<IUIAnimated> flash = _goalView ? _goalView->effectAnimation() : nullptr) {
        flash->SetActive(false);
    }
}

void GoalCollectAnimation::DoManagedDispose() {
    _goalView = nullptr;
}

void AccumulativeBonusLightningAnimation::Setup(std::vector<Ref<IUIAnimated>>& pull,
                                                Ref<IUIAnimated> skeletalAnimated) {
    // Only the address is kept, so the list may go away early only together with the piece, which
    // `OnComplete` checks before it touches the list.
    _pull = &pull;
    _skeletalAnimated = Require(std::move(skeletalAnimated), "skeletalAnimated");
    SetupComplete();
}

void AccumulativeBonusLightningAnimation::DoExecuteIfSetup() {
    const Ref<IUIAnimated> piece = _currentAnimation = TakePiece();
    piece->SetActive(true);
    _gameplaySoundFactory.PlaySoundEffect(SoundEffect::AccumulativeBonusProgress);
    piece->Play("Activation", Bind<&AccumulativeBonusLightningAnimation::OnPlayed>(this));
}

// A piece is out of the list while it plays, so two lightnings at once never share one. With the
// list empty, a copy is made under the parent of the original, and it joins the list when it is
// done.
Ref<IUIAnimated> AccumulativeBonusLightningAnimation::TakePiece() {
    if (_pull->empty()) {
        const Ref<SceneObject> original = _skeletalAnimated->gameObject();
        return _objectManager.Instantiate<IUIAnimated>(original, Self(original->parent()));
    }
    const Ref<IUIAnimated> piece = _pull->front();
    _pull->erase(_pull->begin());
    return piece;
}

void AccumulativeBonusLightningAnimation::OnPlayed(const Result& result) {
    if (CheckResultOrFail(result, AnimationErrorCode::PLAY_FAILED_UNKNOWN, "Activation lightning failed",
                          Lang::animationErrorPlayFailedMsg)) {
        Succeed();
    }
}

void AccumulativeBonusLightningAnimation::OnComplete() {
    Animation::OnComplete();
    // The list has gone with a panel that was destroyed.
    const Ref<IUIAnimated> piece = std::exchange(_currentAnimation, nullptr);
    // Null if nothing was ever taken. Otherwise the piece is stopped and hidden before it goes
    // back, because `TakePiece` hands it out as it is.
    if (piece && !piece->gameObject()->isDestroyed()) {
        piece->Stop();
        piece->SetActive(false);
        _pull->push_back(piece);
    }
}

}  // namespace calverin

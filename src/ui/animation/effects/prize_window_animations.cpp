/*
 * Animates two windows that reveal prizes, each timed by events of a skeletal animation and not by
 * fixed delays. Both start by packing the prizes small and tight, then spread them when the
 * present or box opens. The reward window listens to the present itself and starts one tween for
 * each event, succeeding when the present and the rays have both appeared. The enigma window
 * builds its order from tasks that wait and play side by side. Both set the final state in
 * `OnComplete`, so it does not depend on how far the tweens got.
 */
#include "ui/animation/effects/prize_window_animations.h"

#include "core/feature/common_task_factory.h"
#include "localization/lang.h"
#include "ui/animation/effects/ui_tweens.h"
#include "ui/animation/elements/ui_skeletal_animated.h"
#include "ui/framework/components/ui_transform_component.h"

namespace calverin {
namespace {

/// So tight that the prizes lie on each other.
constexpr float kMinSpacing = -234;
constexpr Vec3 kPackedPrizeScale{0.1f, 0.1f, 0.1f};

// The resting layout. The tweens end on these values and `OnComplete` sets the same ones, so a
// normal finish shows no jump.
constexpr float kRewardSpacing = 29;
constexpr Vec3 kTitleRestPosition{30, 296, 0};
constexpr Vec3 kPrizesRestPosition{30, 0, 0};

constexpr float kEnigmaGrowSeconds = 1.0f / 6;
constexpr float kEnigmaScaleOvershoot = 1.04f;

void Pose(UITransformComponent& part, float alpha, const Vec3& scale, const Vec3& position) {
    part.setAlpha(alpha);
    part.setScale(scale);
    part.setPosition(position);
}

// Only x and y follow `scale`; z always heads for 1, also from a pose that began smaller.
Ref<Tween> FlatScaleTo(const Ref<IScaleObject>& part, float scale, float seconds) {
    return ScaleTo(part, {scale, scale, 1}, seconds);
}

}  // namespace

void ShowInvestigationRewardWindowAnimation::Setup(InvestigationRewardWindowParts window) {
    _window = std::move(window);
    SetupComplete();
}

void ShowInvestigationRewardWindowAnimation::DoExecuteIfSetup() {
    using This = ShowInvestigationRewardWindowAnimation;
    // Everything is hidden and posed before the present starts, so nothing shows in its resting
    // place beforehand.
    _window.closeLabelAnimated->setAlpha(0);
    Pose(*_window.titleAnimated, 0, Vec3(0), {30, 115, 0});
    Pose(*_window.prizesAnimated, 0, kPackedPrizeScale, {30, 33, 0});
    _window.raysColor->setColor(Color::White().WithAlpha(0));
    _window.rewardLayoutGroup->setSpacing(kMinSpacing);

    // Attached before `Play`, so that no event of the "Appearance" is missed.
    _window.presentAnimation->AddEventListener(Bind<&This::OnPresentEvent>(this));
    _window.presentAnimation->Play("Appearance", Bind<&This::OnPresentAppeared>(this), 1, true);
}

void ShowInvestigationRewardWindowAnimation::OnComplete() {
    Animation::OnComplete();
    // Runs on failure and interruption too, so the window is left readable and the listener does
    // not outlive the animation.
    _window.presentAnimation->RemoveEventListener(Bind<&ShowInvestigationRewardWindowAnimation::OnPresentEvent>(this));
    // Also after a success, which cuts short whatever is still moving.
    _window.closeLabelAnimated->setAlpha(1);
    _window.closeLabelAnimated->setScale(Vec3(1));
    Pose(*_window.titleAnimated, 1, Vec3(1), kTitleRestPosition);
    Pose(*_window.prizesAnimated, 1, Vec3(1), kPrizesRestPosition);
    _window.raysColor->setColor(Color::White());
    _window.rewardLayoutGroup->setSpacing(kRewardSpacing);
}

void ShowInvestigationRewardWindowAnimation::OnPresentEvent(const std::string& eventId) {
    // The present may still raise events after this animation has ended, and those must not start
    // new tweens over the final state.
    if (!isWorkingPhase()) {
        return;
    }
    if (eventId == "Flyed") {
        ExecuteChildTask(_animationFactory.CreateTweenAnimation(TitleFlight()));
    } else if (eventId == "Opening") {
        ExecuteChildTask(_animationFactory.CreateTweenAnimation(PrizesSpread()));
        // The rays became transparent at the start and are made visible just as their own
        // animation begins. That animation reports separately from the tween above.
        _window.raysColor->setColor(Color::White());
        _window.glowAnimation->Play("Appearance", Bind<&ShowInvestigationRewardWindowAnimation::OnRaysAppeared>(this));
    } else if (eventId == "Opened") {
        ExecuteChildTask(_animationFactory.CreateTweenAnimation(CloseLabelBounce()));
    }
}

void ShowInvestigationRewardWindowAnimation::OnPresentAppeared(const Result& result) {
    if (CheckResultOrFail(result, AnimationErrorCode::PLAY_FAILED_UNKNOWN, "Play animation Present failed.",
                          Lang::animationErrorPlayFailedMsg)) {
        NoteAppeared();
    }
}

void ShowInvestigationRewardWindowAnimation::OnRaysAppeared(const Result& result) {
    if (CheckResultOrFail(result, AnimationErrorCode::PLAY_FAILED_UNKNOWN, "Play animation Glow failed.",
                          Lang::animationErrorPlayFailedMsg)) {
        _window.glowAnimation->PlayLoop("Idle");
        NoteAppeared();
    }
}

// The present and the rays finish in either order. The first call finds the flag false and only
// sets it; the second finds it true and succeeds. The tweens are not counted, which is why
// `OnComplete` has to finish their work.
void ShowInvestigationRewardWindowAnimation::NoteAppeared() {
    if (std::exchange(_isOtherAppeared, true)) {
        Succeed();
    }
}

// Rises from y 115 to 320 in 0.2 seconds, growing to 1.08, then settles to y 296 and scale 1 in
// 0.134 seconds. The overshoot is 24 units.
Ref<Tween> ShowInvestigationRewardWindowAnimation::TitleFlight() const {
    const Ref<UITransformComponent>& title = _window.titleAnimated;
    return Make<Sequence>()
        ->Append(DoAlpha(title, 1, 0.2f))
        ->Join(FlatScaleTo(title, 1.08f, 0.2f))
        ->Join(DoMove(title, {30, 320, 0}, 0.2f))
        ->Append(FlatScaleTo(title, 1, 0.134f))
        ->Join(DoMove(title, kTitleRestPosition, 0.134f));
}

Ref<Tween> ShowInvestigationRewardWindowAnimation::PrizesSpread() const {
    const Ref<UITransformComponent>& prizes = _window.prizesAnimated;
    // A two-part move that has to run beside the spread, so it is built as a sequence of its own.
    // Its 0.13 and 0.2 seconds add up to the 0.33 of the spacing and the scale, and all three end
    // together before the last 0.1 seconds bring 1.05 down to 1.
    const Ref<Sequence> hop =
        Make<Sequence>()->Append(DoMove(prizes, {30, 80, 0}, 0.13f))->Append(DoMove(prizes, kPrizesRestPosition, 0.2f));
    return Make<Sequence>()
        ->Append(DoAlpha(prizes, 1, 0))
        ->Join(DoSpace(_window.rewardLayoutGroup, kRewardSpacing, 0.33f))
        ->Join(FlatScaleTo(prizes, 1.05f, 0.33f))
        ->Join(hop)
        ->Append(FlatScaleTo(prizes, 1, 0.1f));
}

// The scale swings around 1 (1.1, 0.91, 1.05, 0.93) and comes to rest after 0.69 seconds in all.
// The label turns opaque at once, with no fade.
Ref<Tween> ShowInvestigationRewardWindowAnimation::CloseLabelBounce() const {
    const Ref<UITransformComponent>& label = _window.closeLabelAnimated;
    return Make<Sequence>()
        ->Append(DoAlpha(label, 1, 0))
        ->Join(FlatScaleTo(label, 1.1f, 0.1f))
        ->Append(FlatScaleTo(label, 0.91f, 0.13f))
        ->Append(FlatScaleTo(label, 1.05f, 0.13f))
        ->Append(FlatScaleTo(label, 0.93f, 0.13f))
        ->Append(FlatScaleTo(label, 1, 0.2f));
}

void ShowEnigmaPrizeWindowAnimation::Setup(EnigmaPrizeWindowParts window, bool isWinningAnimation) {
    _window = std::move(window);
    _isWinningAnimation = isWinningAnimation;
    SetupComplete();
}

void ShowEnigmaPrizeWindowAnimation::DoExecuteIfSetup() {
    // Read before `PutPrizesAway` overwrites it. It is both the target of the growth and the value
    // put back at the end.
    _spacing = _window.prizeLayoutGroup->spacing();
    PutPrizesAway(kMinSpacing);

    const Ref<IUIAnimated> box = _isWinningAnimation ? _window.winAnimation : _window.loseAnimation;
    // Spacing and scale take the same sixth of a second. The `OutBack` ease carries the scale
    // slightly past 1 before it settles.
    const Ref<Sequence> growth = Make<Sequence>()
                                     ->Append(DoSpace(_window.prizeLayoutGroup, _spacing, kEnigmaGrowSeconds))
                                     ->Join(ScaleTo(_window.prizeTransform, Vec3(1), kEnigmaGrowSeconds)
                                                ->SetEase(Ease::OutBack, kEnigmaScaleOvershoot));
    const Ref<ITask> opening = _commonTaskFactory.Sequence({
        _animationFactory.CreateWaitForEvent(box, "Opening"),
        _animationFactory.CreateTweenAnimation(growth, [glow = _window.glowAnimation] { glow->setAlpha(1); }),
    });
    // The wait and the box's "Appear" have to run side by side, because "Appear" is what raises
    // "Opening". A plain sequence that waited first would never reach the box.
    ExecuteChildTask(
        _commonTaskFactory.Parallels({opening, _animationFactory.CreatePlayAnimated(_window.glowAnimation, "Glow"),
                                      _animationFactory.CreatePlayAnimated(box, "Appear")}),
        Bind<&ShowEnigmaPrizeWindowAnimation::OnPlayed>(this));
}

void ShowEnigmaPrizeWindowAnimation::OnComplete() {
    Animation::OnComplete();
    PutPrizesAway(_spacing);
}

// Used at both ends: with `kMinSpacing` to start from, and with the layout's own spacing when the
// animation completes, so that a later run reads the right value.
void ShowEnigmaPrizeWindowAnimation::PutPrizesAway(float spacing) {
    _window.prizeTransform->setScale(kPackedPrizeScale);
    _window.prizeLayoutGroup->setSpacing(spacing);
    _window.glowAnimation->setAlpha(0);
}

// Decides only what is worth logging. Success, interruption and anything that arrives after the
// end pass silently.
void ShowEnigmaPrizeWindowAnimation::OnPlayed(const Result& result) {
    const Ref<Error>& error = result.error();
    if (!isWorkingPhase() || !error || ErrorExtension::IsTaskInterrupted(error)) {
        return;
    }
    const bool isExpected =
        error->domain() == AnimationErrorCode::kDomain && (error->code() == AnimationErrorCode::PLAY_FAILED_UNKNOWN ||
                                                           error->code() == AnimationErrorCode::ANIMATION_INTERRUPTED);
    if (!isExpected) {
        LogError(Concat("EnigmaPrizeAnimation failed: ", error));
    }
}

}  // namespace calverin

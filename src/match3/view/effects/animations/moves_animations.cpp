/*
 * Changes the moves counter on the game panel, and flies a token of added moves to it. The
 * counter's change is one tween sequence: after the delay a copy of the label pops away with the
 * old number, and the real label gets the new number and fades in. The token runs as a chain of
 * child tasks, an optional Appear, then Fly, then Apply, where each callback starts the next step
 * or ends the animation.
 */
#include "match3/view/effects/animations/moves_animations.h"

#include "localization/lang.h"
#include "match3/view/animation/core/customizable_animation.h"
#include "match3/view/animation/gameplay_animation_factory.h"
#include "match3/view/factories/gameplay_view_factory.h"
#include "match3/view/sound/gameplay_sound_factory.h"
#include "platform/ui/graphics/label.h"
#include "presentation/animation/tween/common_tweens.h"
#include "ui/framework/views/hud_views.h"

namespace calverin {
namespace {

constexpr float kPopGrowSeconds = 0.2f;
constexpr float kPopShrinkSeconds = 0.1f;
constexpr float kPopScale = 1.2f;
// The pop lasts 0.3 seconds, so the new number starts to show 0.05 seconds before the old one is
// gone, and is fully visible at 0.4.
constexpr float kNewNumberAtSeconds = 0.25f;
constexpr float kNewNumberFadeSeconds = 0.15f;

void SetTextAlpha(Label& label, float alpha) {
    Color color = label.color();
    color.a = alpha;
    label.setColor(color);
}

Ref<Tween> FadeText(const Ref<Label>& label, float from, float to, float seconds) {
    Label* const faded = label.get();
    return TweenBetween<float>(from, to, Bind(faded, [faded](float alpha) { SetTextAlpha(*faded, alpha); }), seconds);
}

}  // namespace

// Both numbers are checked before anything is stored. Zero is valid for either.
void MovesCountAnimation::Setup(Ref<IUIGamePanel> gamePanel, int movesCount, float delaySeconds) {
    if (movesCount < 0 || delaySeconds < 0) {
        throw ArgumentOutOfRangeException(movesCount < 0 ? "movesCount" : "delaySeconds");
    }
    _gamePanel = Require(std::move(gamePanel), "gamePanel");
    _movesCount = movesCount;
    _delaySeconds = delaySeconds;
    TweenAnimation::Setup(nullptr, UpdateType::Manual);
}

Ref<Tween> MovesCountAnimation::CreateTween() {
    const Ref<Sequence> sequence = Make<Sequence>();
    // Inserted whether or not the panel has a label, so the count changes even when there is
    // nothing to pop.
    sequence->InsertCallback(_delaySeconds + kNewNumberAtSeconds,
                             Bind(this, [this] { _gamePanel->setMoveCount(_movesCount); }));
    if (const Ref<SceneObject> label = _gamePanel->GetMovesLabel()) {
        _label = RequireComponent<Label>(label);
        _copy = _objectManager.Instantiate<Label>(label, Self(label->parent()));
        // The copy stays hidden through the delay, during which the original label still shows the
        // number.
        _copy->object().SetActive(false);
        InsertPop(*sequence);
    }
    return sequence;
}

void MovesCountAnimation::InsertPop(Sequence& sequence) {
    // Times in the sequence count from its start, so the delay is added to each. With a delay of 1
    // second the pop runs from 1 to 1.3, the number changes at 1.25 and the label is opaque again
    // at 1.4.
    sequence.InsertCallback(_delaySeconds, Bind<&MovesCountAnimation::ShowOldNumber>(this));
    float time = _delaySeconds;
    AppendScale(sequence, _copy->object(), time, kPopScale, kPopGrowSeconds);
    AppendScale(sequence, _copy->object(), time, 1, kPopShrinkSeconds);
    sequence.Insert(_delaySeconds, FadeText(_copy, 1, 0, kPopGrowSeconds + kPopShrinkSeconds));
    sequence.Insert(_delaySeconds + kNewNumberAtSeconds, FadeText(_label, 0, 1, kNewNumberFadeSeconds));
}

void MovesCountAnimation::ShowOldNumber() {
    // The copy scales about its centre, wherever the label has its pivot.
    RectTransform& rect = RectTransform::Of(_copy->object());
    // Moving the pivot alone would shift the rectangle, so the position makes up for it. With a
    // pivot at 0 and a width of 80, the pivot moves to the middle and the position by 40, and the
    // copy stays over the label.
    const Vec2 shift((0.5f - rect.pivot().x) * rect.rect().width, 0);
    rect.setPivot({0.5f, rect.pivot().y});
    rect.setAnchoredPosition(rect.anchoredPosition() + shift);
    SetTextAlpha(*_label, 0);
    // Read when the pop starts and not when the sequence is built, so a change made during the
    // delay is shown. The new count is set only 0.25 seconds later.
    _copy->setText(ToText(_gamePanel->moveCount()));
    _copy->object().SetActive(true);
}

// A run that reaches its end has already faded the label in. An interrupted one may leave it
// transparent, so its alpha is restored here. Emptying the copy makes a repeated call harmless.
void MovesCountAnimation::OnComplete() {
    TweenAnimation::OnComplete();
    if (_copy) {
        _objectManager.Destroy(std::exchange(_copy, nullptr));
        if (isInterrupted()) {
            SetTextAlpha(*_label, 1);
        }
    }
}

void AddMovesAnimation::Setup(View uiAnimationContainer, const Flight& flight) {
    _uiAnimationContainer = Require(std::move(uiAnimationContainer), "uiAnimationContainer");
    _flight = flight;
    SetupComplete();
}

void AddMovesAnimation::DoExecuteIfSetup() {
    _moves = _viewFactory.GetElementView(Asset::GameplayAnimation(_flight.effectId, true), _uiAnimationContainer,
                                         _flight.startPosition);
    RaiseOverPanels(_moves, _uiAnimationContainer, UIAnimationSortingLayerOrder::BonusMoves);
    if (_flight.playAppear) {
        _soundFactory.PlaySoundEffect(SoundEffect::BoosterMovesApply);
        ExecuteChildTask(CreatePlay("Appear", false), Bind<&AddMovesAnimation::OnAppeared>(this));
    } else {
        _soundFactory.PlaySoundEffect(SoundEffect::AccumulativeBonusMovesApply);
        Fly();
    }
}

// The token is released here and not in the callbacks, so a run that fails in any step gives it up
// too.
void AddMovesAnimation::OnComplete() {
    BoardEffect::OnComplete();
    Release(_moves);
}

// The flight cuts straight in; the token's appearing and its landing blend from what played before.
Ref<IAnimation> AddMovesAnimation::CreatePlay(std::string_view name, bool ignoreMixing) {
    return _animationFactory.CreateCustomizable()->SetTarget(_moves)->SetAnimation(name, ignoreMixing);
}

bool AddMovesAnimation::CheckPlayed(const TaskResult& result, std::string_view name) {
    return CheckResultOrFail(result, AnimationErrorCode::PLAY_FAILED_UNKNOWN,
                             Concat("Play animation ", name, " failed."), Lang::animationErrorPlayFailedMsg);
}

void AddMovesAnimation::OnAppeared(const TaskResult& result) {
    if (CheckPlayed(result, "Appear")) {
        Fly();
    }
}

// Reached straight from the start or after Appear. The move and the Fly animation form one child
// task, so they share a single callback.
void AddMovesAnimation::Fly() {
    const Ref<Tween> move = TweenMove(*_moves, _flight.targetPosition, _flight.travelTimeSeconds);
    ExecuteChildTask(_animationFactory.CreateParallelAnimation(
                         {_animationFactory.CreateTweenAnimation(move), CreatePlay("Fly", true)}),
                     Bind<&AddMovesAnimation::OnArrived>(this));
}

void AddMovesAnimation::OnArrived(const TaskResult& result) {
    // The flight's own failure, not a failure of this animation's making, ends the token.
    if (!isWorkingPhase()) {
        return;
    }
    if (result.error()) {
        CompleteByChild(result);
        return;
    }
    ExecuteChildTask(CreatePlay("Apply", false), Bind<&AddMovesAnimation::OnApplied>(this));
}

void AddMovesAnimation::OnApplied(const TaskResult& result) {
    if (CheckPlayed(result, "Apply")) {
        // Raised before the animation succeeds, so listeners hear it ahead of the completion.
        DispatchEvent(AnimationEvent::kReady);
        Succeed();
    }
}

}  // namespace calverin

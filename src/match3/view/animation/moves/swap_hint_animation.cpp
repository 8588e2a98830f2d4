/*
 * Shows a possible swap in one of three ways: effects over the source alone when there is no
 * target, the factory's animation for a super combo, or an endlessly looped tween that nudges the
 * source towards the target. While it plays, it records the tween, the effects it took and the
 * sorting layers it changed. OnComplete works through these records to put the views back and
 * release the effects.
 */
#include "match3/view/animation/moves/swap_hint_animation.h"

#include "match3/view/animation/core/sorting_layers.h"
#include "match3/view/factories/gameplay_view_factory.h"
#include "match3/view/scene/field_view.h"
#include "presentation/animation/tween/common_tweens.h"
#include "presentation/skeletal/manual_update_animation.h"
#include "resources/asset.h"

namespace calverin {
namespace {

constexpr float SWAP_HINT_PERIOD_SECONDS = 1.5f;
/// The hint moves for six beats, and rests for the remainder of its period.
constexpr float kBeat = 1.0f / 6;
constexpr std::string_view kGlow = "Glow";

/// From the second beat on, one angle a beat, and then back to rest.
void InsertWiggle(Sequence& sequence, SceneObject& view, std::initializer_list<float> angles) {
    // Beat one is left free. Four angles fill beats two to five and the return to 0 takes the
    // sixth, so the wiggle ends after one second, together with the nudge.
    float time = kBeat;
    for (const float angle : angles) {
        InsertRotation(sequence, view, time, angle, kBeat);
        time += kBeat;
    }
    InsertRotation(sequence, view, time, 0.0f, kBeat);
}

}  // namespace

SwapHintAnimation::SwapHintAnimation(IGameplayViewFactory& gameplayViewFactory, IObjectManager& objectManager,
                                     IGameplayAnimationFactory& animationFactory, IFieldView& fieldView, SwapHint hint)
    : _gameplayViewFactory(gameplayViewFactory),
      _objectManager(objectManager),
      _animationFactory(animationFactory),
      _fieldView(fieldView),
      _hint(std::move(hint)) {
    // The source and the matched views are dereferenced later without a check, so null is refused
    // here. A null target is valid and selects the hint over the source alone.
    Require(_hint.source, "source");
    for (std::size_t index = 0; index < _hint.matched.size(); ++index) {
        if (!_hint.matched[index]) {
            throw ArgumentException(Concat("Matched element at ", index, " is null."));
        }
    }
    MarkAsCanInterrupted();
}

void SwapHintAnimation::DoExecute() {
    // No child task runs in this case; the looped effects play on until OnComplete stops them.
    if (!_hint.target) {
        PlayEffect("DoubleTap", *_hint.source);
        PlayEffect(kGlow, *_hint.source);
    } else if (_hint.matched.empty() && _hint.targetElementType == ElementType::Combo) {
        PlaySuperComboHint();
    } else {
        PlayTweenHint();
    }
}

void SwapHintAnimation::OnComplete() {
    // The rewind comes before the release, because the glow that follows the source is moved by
    // this tween too. Each record is emptied as it is taken, so a repeated call would find nothing
    // to undo.
    if (const Ref<Sequence> tween = std::exchange(_tween, nullptr)) {
        tween->Rewind();
    }
    for (const Ref<SceneObject>& effect : std::exchange(_currentAnimations, {})) {
        RequireComponent<IGameplayAnimatedView>(effect)->Stop();
        _gameplayViewFactory.ReleaseElementView(effect);
    }
    for (const auto& [view, layer] : std::exchange(_initialLayers, {})) {
        _objectManager.SetSortingLayer(view, layer);
    }
    Animation::OnComplete();
}

void SwapHintAnimation::PlaySuperComboHint() {
    for (const auto& [view, order] : {std::pair(_hint.source, 3), std::pair(_hint.target, 2)}) {
        // The layer has to be read before SetSortingGroup changes it, as OnComplete restores it
        // from this record.
        _initialLayers.emplace_back(view, GetSortingLayer(*view));
        _objectManager.SetSortingGroup(view, EffectLayer::kAnimations, order);
    }
    ExecuteChildTask(_animationFactory.CreateSuperComboSwapHint(_hint));
}

void SwapHintAnimation::PlayTweenHint() {
    _tween = Make<Sequence>();
    if (_hint.matched.empty()) {
        InsertComboHint(*_tween);
    } else {
        InsertMatchHint(*_tween);
    }
    // Pads the loop to its full period, so it must follow the inserts. The moves take six beats,
    // or 1 second, which leaves 0.5 seconds of rest.
    _tween->AppendInterval(SWAP_HINT_PERIOD_SECONDS - _tween->duration());
    ExecuteChildTask(_animationFactory.CreateTweenAnimation(_tween->SetLoops(Tween::kEndlessLoops), nullptr, true));
}

Ref<Sequence> SwapHintAnimation::CreateNudge(float reach, float settle, float scale) {
    const Vec3 start = _hint.source->position();
    // Normalized, so reach and settle are distances and not shares of the way. The source and the
    // target must not be at the same point, since a zero vector has no direction.
    const Vec3 direction = glm::normalize(_hint.target->position() - start);
    const Ref<Sequence> nudge = Make<Sequence>();
    for (const Ref<SceneObject>& view : {_hint.source, PlayEffect(kGlow, *_hint.source)}) {
        InsertMove(*nudge, *view, 0, start + reach * direction, 2 * kBeat);
        InsertMove(*nudge, *view, 2 * kBeat, start + settle * direction, kBeat);
    }
    InsertScale(*nudge, *_hint.source, 0, scale, 2 * kBeat);
    return nudge;
}

void SwapHintAnimation::InsertMatchHint(Sequence& hint) {
    // The nudge lasts three beats: two out to its reach and one back to where it settles. Played
    // forwards and then backwards it fills six and brings the source home.
    hint.Insert(0, CreateNudge(0.1747f, 0.1498f, 1.07f)->SetLoops(2, LoopType::Yoyo));

    SceneObject& target = *_hint.target;
    InsertScale(hint, target, kBeat, 0.97f, kBeat);
    InsertScale(hint, target, 2 * kBeat, 1, kBeat);
    InsertScale(hint, target, 3 * kBeat, 0.97f, kBeat);
    // The target and its partners are not mirrored as the nudge is, so their own tweens must bring
    // them back to a scale of 1 before the loop starts again.
    InsertScale(hint, target, 4 * kBeat, 1, 2 * kBeat);

    for (const Ref<SceneObject>& partner : _hint.matched) {
        PlayEffect(kGlow, *partner);
        InsertScale(hint, *partner, kBeat, 1.06f, kBeat);
        InsertWiggle(hint, *partner, {-0.48f, 2.6f, -0.48f, 2.6f});
        InsertScale(hint, *partner, 4 * kBeat, 1, 2 * kBeat);
    }
}

void SwapHintAnimation::InsertComboHint(Sequence& hint) {
    const Ref<Sequence> nudge = CreateNudge(0.1345f, 0.0962f, 1.06f);
    // Added before the loops are set, so that the backward pass mirrors this beat as well and the
    // scale returns through 1.04 and 1.06 to its start.
    InsertScale(*nudge, *_hint.source, 2 * kBeat, 1.04f, kBeat);
    hint.Insert(0, nudge->SetLoops(2, LoopType::Yoyo));

    SceneObject& target = *_hint.target;
    PlayEffect(kGlow, target);
    InsertScale(hint, target, 0, 1.06f, kBeat);
    InsertScale(hint, target, 3 * kBeat, 1, kBeat);
    // With no matched partners to wiggle, the target does it instead, with wider swings in the
    // last two angles.
    InsertWiggle(hint, target, {-0.48f, 2.6f, -3.08f, 3.08f});
}

Ref<SceneObject> SwapHintAnimation::PlayEffect(std::string_view animationName, const SceneObject& over) {
    const Ref<SceneObject> effect = _gameplayViewFactory.GetElementView(
        Asset::GameplayAnimation(AnimationId::MoveHint, true), _fieldView.animationContainer(), Vec3(0));
    // Recorded at once, since OnComplete stops and releases just the effects in this list.
    _currentAnimations.push_back(effect);
    _objectManager.SetSortingGroup(effect, EffectLayer::kAnimations, 1);
    // The position is copied once and the effect sits in the animation container, so it does not
    // follow the view. That is why CreateNudge moves the source's glow with tweens of its own.
    effect->setPosition(over.position());
    effect->setLocalScale(Vec3(1));
    effect->setEulerAngles(Vec3(0));
    RequireComponent<IGameplayAnimatedView>(effect)->PlayLoop(animationName, 1, true);
    return effect;
}

}  // namespace calverin

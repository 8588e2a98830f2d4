/*
 * Drives a character's animation and facing on top of an animator that the 2D or 3D view supplies.
 * Walking, talking and scripted loops each have a slot with the name of the boolean switched on in
 * the animator, so that ending one knows what to switch off. Single animations go through a
 * wrapper, made on first use and only once the animator has started. The 2D view turns rotations
 * into one of eight directions, whereas the 3D view turns its object and can copy its current clip
 * onto a flat figure. On disposal the wrapper goes before the animator beneath it.
 */
#include "story/script/character_view/character_views.h"

#include "app/engine/reference_fields.h"
#include "core/log.h"
#include "platform/scene/fields.h"
#include "presentation/animation/entity_animation.h"
#include "presentation/skeletal/skeletal_animator.h"
#include "presentation/views/animated/animated_with_animator.h"
#include "presentation/views/animated/engine_animator.h"
#include "presentation/views/iso/transform_util.h"

namespace calverin {
namespace {

// Compared with each axis separately: a shift is dropped only if no axis exceeds it, and is
// otherwise applied whole.
constexpr float kMinRootMotion = 0.0001f;

/// The nearest direction for which the variant has a skeleton; of two as near, the later one.
IsoDirection GetAnimatorDirection(ISkeletalAnimator& animator, IsoDirection direction) {
    constexpr int kDirections = 8;
    const Ref<ISkeletalSkeletonProvider> provider = animator.skeletonProvider();
    if (!provider || direction == IsoDirection::None) {
        return IsoDirection::None;
    }
    const std::vector<IsoDirection> supported = provider->GetSupportedDirections(animator.skeletonVariant());
    // Searches outwards on both sides; 4 steps reach the opposite direction either way, so it is
    // listed once.
    for (const int steps : {0, 1, -1, 2, -2, 3, -3, 4}) {
        // Directions are numbered from 1, hence the shift to 0 and back. Adding 8 keeps the
        // dividend from going negative: one step back from 1 gives (0 - 1 + 8) % 8 + 1 = 8, and
        // one step on from 8 gives 1.
        const int number = (static_cast<int>(direction) - 1 + steps + kDirections) % kDirections + 1;
        const auto candidate = static_cast<IsoDirection>(number);
        if (std::find(supported.begin(), supported.end(), candidate) != supported.end()) {
            return candidate;
        }
    }
    return IsoDirection::None;
}

IsoDirection DirectionOfRotation(const Quat& rotation) {
    return IsoDirectionUtil::ByAngle(TransformUtil::IsoAngleByRotation(rotation));
}

}  // namespace

void IsoCharacterView::DescribeFields(FieldList& fields) {
    IsoView::DescribeFields(fields);
    fields.Add("speedMove", &IsoCharacterView::_speedMove);
    fields.Add("speedRotation", &IsoCharacterView::_speedRotation);
    fields.Add("centerPoint", &IsoCharacterView::_centerPoint);
}

std::optional<Vec3> IsoCharacterView::dialogPosition() {
    // The search starts at the parent, so a point beside the view is found as well as one below
    // it.
    const SceneObject& root = object().parent() ? *object().parent() : object();
    const std::vector<Ref<IIsoViewDialogPoint>> points = root.GetComponentsInChildren<IIsoViewDialogPoint>();
    if (points.empty()) {
        return std::nullopt;
    }
    if (points.size() > 1) {
        ULog::Warn(ToString() + " too many active dialog points.");
    }
    const Ref<IIsoViewDialogPoint>& point = points.front();
    // The reset has to come before the position is read, as turning the parent can move the point.
    if (const auto parent = point->gameObject()->parent(); parent && point->resetDialogPointRotation()) {
        parent->setRotation(Quat{1, 0, 0, 0});
    }
    return point->position();
}

std::optional<Vec3> IsoCharacterView::centerPosition() const {
    return _centerPoint ? std::optional(_centerPoint->position()) : std::nullopt;
}

void IsoCharacterView::MoveStart(const Ref<IEntityAnimation>& walkAnimation, float speedMultiply) {
    // Set whether or not an animator is running, so `isMoving` follows the calls and not the
    // animation.
    _isMoving = true;
    if (const Ref<IAnimator> started = startedAnimator()) {
        started->SetFloat(CharacterAnimationParams::kWalkSpeedMultiplier, speedMultiply);
    }
    SetupAndStartLoopAnimation(walkAnimation, CharacterAnimationParams::kWalk, _walkLoop);
}

void IsoCharacterView::MoveEnd() {
    _isMoving = false;
    EndLoop(_walkLoop);
}

void IsoCharacterView::TalkStart(const Ref<IEntityAnimation>& talkAnimation) {
    // The slot's name is also what `isTalking` reads, so it is filled even while no animator has
    // started.
    SetupAndStartLoopAnimation(talkAnimation, CharacterAnimationParams::kTalk, _talkLoop);
}

void IsoCharacterView::AnimationStart(const Ref<IEntityAnimation>& entityAnimation) {
    // With no default name, a null animation or one without a uid leaves the slot empty and just
    // switches the previous scripted loop off.
    SetupAndStartLoopAnimation(entityAnimation, {}, _customLoop);
}

void IsoCharacterView::AnimationReset() {
    // Without a started animator nothing could be switched off, so the slots keep their names.
    if (!startedAnimator()) {
        return;
    }
    for (std::string* slot : {&_walkLoop, &_talkLoop, &_customLoop}) {
        SetLoop(std::exchange(*slot, {}), false);
    }
}

std::vector<std::string> IsoCharacterView::GetRandomAnimationNames() {
    return animator() ? _animator->GetRandomAnimationNames() : std::vector<std::string>();
}

std::vector<std::string> IsoCharacterView::GetAnimationNames(const Delegate<bool(const std::string&)>& filter) {
    std::vector<std::string> names = animator() ? _animator->GetAnimationNames() : std::vector<std::string>();
    // An empty filter keeps every name.
    std::erase_if(names, [&filter](const std::string& name) { return filter && !filter(name); });
    return names;
}

std::string IsoCharacterView::currentAnimationName() const {
    // Reads the field directly, since `animated` would create the wrapper or log an error for a
    // mere query.
    return _animated ? _animated->currentAnimationName() : std::string();
}

float IsoCharacterView::GetAnimationDurationSeconds(std::string_view animationName) {
    return RequireAnimated()->GetAnimationDurationSeconds(animationName);
}

void IsoCharacterView::Play(std::string_view, float, bool, float) {
    throw NotImplementedException("Пока не реализовываем, но в скором времени уже потребуется.");
}

void IsoCharacterView::Play(std::string_view animationName, DidComplete onPlayDidComplete, float speedMultiply,
                            bool ignoreMixing, float animationPosition) {
    // Throws if no animator has started, whereas `PlayLoop`, `Stop` and the like log an error and
    // do nothing.
    RequireAnimated()->Play(animationName, std::move(onPlayDidComplete), speedMultiply, ignoreMixing,
                            animationPosition);
}

void IsoCharacterView::PlayLoop(std::string_view animationName, float speedMultiply, bool ignoreMixing,
                                float animationPosition) {
    if (const Ref<AnimatedWithAnimator> wrapper = animated()) {
        wrapper->PlayLoop(animationName, speedMultiply, ignoreMixing, animationPosition);
    }
}

void IsoCharacterView::SetAnimationPosition(std::string_view animationName, float animationPosition) {
    // The range is checked first, so a bad position is reported even when there is no animator.
    CheckAnimationPosition(animationPosition);
    if (const Ref<AnimatedWithAnimator> wrapper = animated()) {
        wrapper->SetAnimationPosition(animationName, animationPosition);
    }
}

void IsoCharacterView::Stop() {
    if (const Ref<AnimatedWithAnimator> wrapper = animated()) {
        wrapper->Stop();
    }
}

bool IsoCharacterView::HasAnimation(std::string_view animationName) {
    return RequireAnimated()->HasAnimation(animationName);
}

void IsoCharacterView::AddEventListener(AnimationEventListener listener) {
    if (const Ref<AnimatedWithAnimator> wrapper = animated()) {
        wrapper->AddEventListener(std::move(listener));
    }
}

void IsoCharacterView::RemoveEventListener(const AnimationEventListener& listener) {
    // Without a wrapper no listener can have been added through this view, so there is nothing to
    // remove.
    if (_animated) {
        _animated->RemoveEventListener(listener);
    }
}

void IsoCharacterView::ActiveDidChange() {
    if (isSelfActive()) {
        StartAnimator();
    }
}

void IsoCharacterView::DoManagedDispose() {
    IsoView::DoManagedDispose();
    // The slots are just forgotten here; no boolean in the animator is switched off.
    _walkLoop.clear();
    _talkLoop.clear();
    _customLoop.clear();
    _animator = nullptr;
    _isMoving = false;
    DisposeField(_animated);
}

const Ref<IAnimator>& IsoCharacterView::animator() {
    // A failed lookup is not remembered: the next call tries again, so an animator that appears
    // later is still found.
    if (!_animator) {
        _animator = GetAnimator();
    }
    return _animator;
}

Ref<IAnimator> IsoCharacterView::startedAnimator() {
    return animator() && _animator->isStarted() ? _animator : nullptr;
}

void IsoCharacterView::StartAnimator() {
    if (animator()) {
        // Reached both from `OnEnable` and from each change to active, so `Start` has to bear
        // being called again.
        _animator->Start();
    }
}

Ref<AnimatedWithAnimator> IsoCharacterView::animated() {
    // Once made, the wrapper is returned without another look at whether the animator is started.
    if (_animated) {
        return _animated;
    }
    if (const Ref<IAnimator> started = startedAnimator()) {
        _animated = Make<AnimatedWithAnimator>(started);
    } else {
        ULog::Error(Concat(ToString(), " animator is not set (_animator = ", _animator, ", isStarted=", false, ")"));
    }
    return _animated;
}

// `operation` defaults to the name of the calling method, so the message tells which call needed
// the animator, such as "HasAnimation - Animator is not set or started".
Ref<AnimatedWithAnimator> IsoCharacterView::RequireAnimated(std::string_view operation) {
    if (!animated()) {
        throw InvalidOperationException(
            Concat(operation, " - Animator is not set or started (_animator=", _animator, ")"));
    }
    return _animated;
}

void IsoCharacterView::SetupAndStartLoopAnimation(const Ref<IEntityAnimation>& animation, std::string_view defaultName,
                                                  std::string& slot) {
    const std::string name(animation && !animation->uid().empty() ? animation->uid() : defaultName);
    const std::string previous = std::exchange(slot, name);
    // The new loop goes on before the old one goes off, so the animator is not left between them
    // with neither. If "Walk" gives way to "Run", "Run" is set first and "Walk" cleared after. If
    // the name is unchanged, clearing it would stop the loop just started.
    SetLoop(name, true);
    if (previous != name) {
        SetLoop(previous, false);
    }
}

// A loop that the script holds too stays on.
void IsoCharacterView::EndLoop(std::string& slot) {
    // If the walk and the script both use "Walk", ending the walk empties its slot but leaves the
    // boolean on, until the script's own loop is replaced or reset.
    if (const std::string name = std::exchange(slot, {}); name != _customLoop) {
        SetLoop(name, false);
    }
}

void IsoCharacterView::SetLoop(const std::string& name, bool isOn) {
    // An empty name stands for an unused slot, so callers need not check for one.
    if (const Ref<IAnimator> started = startedAnimator(); started && !name.empty()) {
        started->SetBool(name, isOn);
    }
}

void IsoCharacter2DView::DescribeFields(FieldList& fields) {
    IsoCharacterView::DescribeFields(fields);
    fields.Add("skeletalAnimator", &IsoCharacter2DView::_skeletalAnimator);
    fields.Add("variantName", &IsoCharacter2DView::_variantName);
}

void IsoCharacter2DView::setVariantName(std::string name) {
    // Kept even without an animator; `SetupSkeletalAnimator` hands it over once there is one.
    _variantName = std::move(name);
    if (skeletalAnimator()) {
        _skeletalAnimator->setSkeletonVariant(_variantName);
    }
}

void IsoCharacter2DView::setIsoDirection(IsoDirection direction) {
    IsoCharacterView::setIsoDirection(direction);
    if (skeletalAnimator()) {
        // The base receives the direction asked for, and only the animator gets the nearest one it
        // can show. `rotation` therefore still answers with the former.
        _skeletalAnimator->setIsoDirection(GetAnimatorDirection(*_skeletalAnimator, direction));
    }
}

Quat IsoCharacter2DView::rotation() const {
    const int angle = isoDirection() == IsoDirection::None ? 0 : IsoDirectionUtil::GetAngle(isoDirection());
    return TransformUtil::RotationByIsoAngle(static_cast<float>(angle));
}

void IsoCharacter2DView::setRotation(const Quat& rotation) {
    // The angle is reduced to a direction, so reading `rotation` back gives that direction's angle
    // and not necessarily the one set.
    setIsoDirection(DirectionOfRotation(rotation));
}

Ref<IAnimator> IsoCharacter2DView::GetAnimator() {
    return skeletalAnimator();
}

void IsoCharacter2DView::OnAwake() {
    IsoCharacterView::OnAwake();
    // Checked here because the setup would log a warning for an animator that is still absent;
    // `OnStart` is where that warning is due.
    if (skeletalAnimator()) {
        SetupSkeletalAnimator();
    }
}

void IsoCharacter2DView::ActiveDidChange() {
    // The base starts the animator first, then the variant and direction are applied to it.
    IsoCharacterView::ActiveDidChange();
    SetupSkeletalAnimator();
}

void IsoCharacter2DView::DoManagedDispose() {
    // The base goes first, as it disposes the wrapper and drops its own reference to the animator
    // disposed next.
    IsoCharacterView::DoManagedDispose();
    DisposeField(_skeletalAnimator);
    _variantName.clear();
}

const Ref<ISkeletalAnimator>& IsoCharacter2DView::skeletalAnimator() {
    // Looked up only while the object is active, but once found it is kept through inactive
    // spells.
    if (!_skeletalAnimator && isSelfActive()) {
        _skeletalAnimator = GetComponent<ISkeletalAnimator>();
    }
    return _skeletalAnimator;
}

void IsoCharacter2DView::SetupSkeletalAnimator() {
    if (!isSelfActive()) {
        return;
    }
    if (!skeletalAnimator()) {
        ULog::Warn(name() + ": skeletalAnimator is null on Start");
        return;
    }
    // The variant must be in place before the direction below, because the supported directions
    // are asked for the animator's current variant.
    if (_skeletalAnimator->skeletonVariant() != _variantName) {
        _skeletalAnimator->setSkeletonVariant(_variantName);
    }
    // The nearest direction that the variant has, as every later turn gives: one that it lacks would play nothing.
    setIsoDirection(isoDirection());
}

void IsoCharacter3DView::DescribeFields(FieldList& fields) {
    IsoCharacterView::DescribeFields(fields);
    fields.Add("engineAnimator", &IsoCharacter3DView::_engineAnimator);
    fields.Add("figure", &IsoCharacter3DView::_figure);
}

void IsoCharacter3DView::setRotation(const Quat& rotation) {
    IsoCharacterView::setRotation(rotation);
    // Keeps the direction in step with the turned object, so code that reads only `isoDirection`
    // sees the same facing.
    setIsoDirection(DirectionOfRotation(rotation));
}

void IsoCharacter3DView::OnRootMotion(const Vec3& deltaPosition, const Quat& deltaRotation) {
    // Multiplied on the right, so the turn is taken in the object's own axes.
    object().setRotation(object().rotation() * deltaRotation);
    if (glm::any(glm::greaterThan(glm::abs(deltaPosition), Vec3(kMinRootMotion)))) {
        ChangeIsoPositionByReal(deltaPosition, true);
    }
}

Ref<IAnimator> IsoCharacter3DView::GetAnimator() {
    if (!_engineAnimator) {
        _engineAnimator = GetComponent<IEngineAnimator>();
    }
    return _engineAnimator;
}

void IsoCharacter3DView::OnLateUpdate() {
    const Ref<Animator> machine = GetComponent<Animator>();
    const AnimationClip* clip = machine ? machine->currentClip() : nullptr;
    if (!_figure || !clip) {
        return;
    }
    // The direction is updated each frame, even if the figure has no animation of the clip's name;
    // in that case its animation is left as it was.
    _figure->setIsoDirection(GetAnimatorDirection(*_figure, DirectionOfRotation(rotation())));
    _figure->Start();
    if (_figure->HasAnimation(clip->name)) {
        // The clip's time becomes a share of its length: 0.5 seconds into a clip of 2 gives 0.25.
        // The figure's animation may thus have another length and still keep pace.
        _figure->SetAnimationState(clip->name, InverseLerp(0, clip->length, machine->clipTime()));
    }
}

void IsoCharacter3DView::DoManagedDispose() {
    IsoCharacterView::DoManagedDispose();
    DisposeFields(_engineAnimator, _figure);
}

}  // namespace calverin

/*
 * Runs each play through DoPlay: find the provider's skeleton for name, direction and variant,
 * make it current, set the animation on it and update it at once. Plays with a callback wait in
 * _awaited until their track completes or is interrupted, and TakeAwaited lets just the first of
 * the two answer. Replacing or emptying an animation can run such a callback in the middle of a
 * method, and the callback may play or change the variant. State is therefore changed before the
 * old skeleton is emptied, and checked again afterwards.
 */
#include "presentation/skeletal/skeletal_director.h"

#include "core/log.h"
#include "localization/lang.h"
#include "presentation/animation/animation_error.h"
#include "support/result_util.h"

namespace calverin {
namespace {

// Takes 0 to 1, both included, or kNoPosition within the tolerance: 0.5 and 1 pass, 1.2 throws.
void CheckStartPosition(float position) {
    constexpr float kTolerance = 0.0001f;
    if ((position < 0 || position > 1) && std::abs(position - kNoPosition) > kTolerance) {
        throw ArgumentOutOfRangeException("position", "Animation position should be between 0 and 1, or equal -1.");
    }
}

}  // namespace

SkeletalDirector::SkeletalDirector(Ref<ISkeletalSkeletonProvider> skeletonProvider)
    : _skeletonProvider(Require(std::move(skeletonProvider), "skeletonProvider")) {}

std::string SkeletalDirector::currentAnimationName() const {
    const std::string uid = _currentAnimation ? _currentAnimation->GetCurrentAnimationUid() : std::string();
    return uid.empty() ? uid : IsoViewStateNameGenerator::GetStateName(uid);
}

void SkeletalDirector::setCurrentSkeletonVariant(std::string_view variant) {
    if (variant != _skeletonVariant) {
        // Stored before the current skeleton is let go, so that a play started by the interrupted
        // one's callback already uses the new variant.
        _skeletonVariant = variant;
        SetCurrentAnimation(nullptr);
    }
}

bool SkeletalDirector::HasAnimation(std::string_view animationName, IsoDirection direction) const {
    return _skeletonProvider->HasSkeletonWithAnimation(animationName, direction, _skeletonVariant);
}

float SkeletalDirector::GetAnimationDuration(std::string_view animationName, IsoDirection direction,
                                             std::string_view skeletonVariant) const {
    return _skeletonProvider->GetAnimationDuration(animationName, direction, skeletonVariant);
}

std::string SkeletalDirector::GetSingleAnimation() const {
    std::vector<std::string> uids = GetAnimationUids();
    if (uids.size() != 1) {
        throw InvalidOperationException(
            Concat("You can pass null only if animations has 1 item. ", uids.size(), " found. Director: ", *this));
    }
    return std::move(uids.front());
}

void SkeletalDirector::Play(std::string_view animationName, IsoDirection direction, float speedMultiply,
                            bool ignoreMixing, float animationPosition) {
    Play(animationName, direction, nullptr, speedMultiply, ignoreMixing, animationPosition);
}

void SkeletalDirector::Play(std::string_view animationName, IsoDirection direction, const DidComplete& onComplete,
                            float speedMultiply, bool ignoreMixing, float animationPosition) {
    DoPlay(std::string(animationName), direction, {false, speedMultiply, ignoreMixing, animationPosition},
           onComplete.Pinned());
}

void SkeletalDirector::PlayLoop(std::string_view animationName, IsoDirection direction, float speedMultiply,
                                bool ignoreMixing, float animationPosition) {
    DoPlay(std::string(animationName), direction, {true, speedMultiply, ignoreMixing, animationPosition});
}

void SkeletalDirector::SetAnimationPosition(std::string_view animationName, IsoDirection direction, bool loop,
                                            std::string_view skeletonVariant, float animationPosition) {
    // Assigned directly and not through the setter, which would empty the current skeleton even
    // where the same one can be used again. The speed of 0 below is what holds the frame.
    _skeletonVariant = skeletonVariant;
    DoPlay(std::string(animationName), direction, {loop, 0, false, animationPosition});
}

void SkeletalDirector::Stop(float mixDurationSeconds) {
    // The skeleton stays current after a stop, so a later play on it needs no switch. The local
    // reference keeps it alive if a callback makes the director let go of it.
    if (const Ref<SkeletalSkeletonAnimation> animation = _currentAnimation) {
        animation->SetEmptyAnimationState(mixDurationSeconds);
    }
}

void SkeletalDirector::SetSkin(std::string_view skinName) {
    RequireNotEmpty(skinName, "skinName");
    if (_currentAnimation) {
        _currentAnimation->SetSkin(skinName);
    }
}

std::string SkeletalDirector::ToString() const {
    return "SkeletalDirector{entityName=" + (_skeletonProvider ? _skeletonProvider->name() : "null") + "}";
}

void SkeletalDirector::OnCreated() {
    SetCurrentAnimation(_skeletonProvider->GetCurrentSkeletonAnimation());
}

void SkeletalDirector::DoManagedDispose() {
    // Comes first, since the callbacks of the plays it interrupts are looked up in _awaited and
    // may still use the provider.
    SetCurrentAnimation(nullptr);
    _awaited.clear();
    _skeletonProvider = nullptr;
    _skeletonVariant.clear();
    _soundPlayer = nullptr;
}

// The name is a copy, since the callbacks that run in here may change whatever the caller took it from.
void SkeletalDirector::DoPlay(std::string animationName, IsoDirection direction, const PlayParams& params,
                              const DidComplete& onComplete) {
    const std::string uid = SkeletalSkeletonProviderBase::GetFullAnimationName(animationName, direction);
    // Checked before anything is switched, so a bad position leaves what plays untouched.
    CheckStartPosition(params.position);
    const Ref<SkeletalDirector> self = Self(this);
    const Ref<SkeletalSkeletonAnimation> skeleton = SwitchToSkeletonWith(animationName, direction);
    // A reflected direction toggles the skeleton's own flip: one that starts flipped is then shown
    // unflipped, since true != true is false.
    skeleton->setFlipX(skeleton->initialFlipX() != IsoDirectionUtil::IsReflection(direction));

    // A given position, or ignoreMixing, starts the animation at an exact point, with kNoPosition
    // raised to 0; otherwise SetAnimationState starts it without one.
    const Ref<TrackEntry> entry = params.position >= 0 || params.ignoreMixing
                                      ? skeleton->SetAnimationStateAt(uid, std::max(params.position, 0.0f), params.loop)
                                      : skeleton->SetAnimationState(uid, params.loop);
    entry->setTimeScale(params.speedMultiply);
    if (onComplete) {
        Await(entry, std::move(animationName), onComplete);
    }
    skeleton->ImmediateUpdate();
}

Ref<SkeletalSkeletonAnimation> SkeletalDirector::SwitchToSkeletonWith(std::string_view animationName,
                                                                      IsoDirection direction) {
    Ref<SkeletalSkeletonAnimation> skeleton;
    // The callback of the play that a switch interrupts may itself switch to a third skeleton.
    do {
        // Looked up anew in each round, because a callback may have changed the variant. If A's
        // callback switches to C while B is wanted, the second round lets go of C and ends on B. A
        // missing animation throws before that round touches the current skeleton.
        skeleton = _skeletonProvider->GetSkeletonAnimation(animationName, direction, _skeletonVariant);
        if (!skeleton) {
            throw ArgumentException(Concat("Animation <", animationName, "> not found"), "animationName");
        }
        SetCurrentAnimation(skeleton);
    } while (skeleton != _currentAnimation);
    return skeleton;
}

// The new skeleton is current and listened to before the old one is emptied, so a play from the
// old one's callback finds the switch already made. For the same skeleton, the early return keeps
// the handler from being added twice.
void SkeletalDirector::SetCurrentAnimation(const Ref<SkeletalSkeletonAnimation>& animation) {
    if (animation == _currentAnimation) {
        return;
    }
    const Ref<SkeletalSkeletonAnimation> previous = std::exchange(_currentAnimation, animation);
    if (animation) {
        animation->AddEventHandler(Bind<&SkeletalDirector::OnEvent>(this));
    }
    if (previous) {
        previous->RemoveEventHandler(Bind<&SkeletalDirector::OnEvent>(this));
        previous->SetEmptyAnimationState(0);
    }
}

void SkeletalDirector::Await(const Ref<TrackEntry>& entry, std::string animationName, const DidComplete& onComplete) {
    _awaited.push_back({entry, std::move(animationName), onComplete});
    entry->events().completed.Add(Bind<&SkeletalDirector::OnTrackComplete>(this));
    entry->events().interrupted.Add(Bind<&SkeletalDirector::OnTrackInterrupt>(this));
    // The callback of the play that this one replaced may have replaced this one in turn.
    if (entry->isInterrupted()) {
        // Its interrupted event came before the handler was added, so the answer has to be given
        // by hand.
        OnTrackInterrupt(entry);
    }
}

// A completed track that is replaced later finds no entry left, so it is not reported as
// interrupted too.
void SkeletalDirector::OnTrackComplete(const Ref<TrackEntry>& entry) {
    if (const std::optional<AwaitedPlay> play = TakeAwaited(entry)) {
        play->onComplete(Result::Success(play->animationName));
    }
}

void SkeletalDirector::OnTrackInterrupt(const Ref<TrackEntry>& entry) {
    if (const std::optional<AwaitedPlay> play = TakeAwaited(entry)) {
        const Ref<Error> error =
            CreateError(AnimationErrorCode::kDomain, AnimationErrorCode::ANIMATION_INTERRUPTED,
                        Lang::animationErrorAnimationInterruptedMsg,
                        "Skeletal animation <" + entry->animation().name + "> was interrupted", typeName());
        play->onComplete(Result(error, play->animationName));
    }
}

std::optional<SkeletalDirector::AwaitedPlay> SkeletalDirector::TakeAwaited(const Ref<TrackEntry>& entry) {
    const auto found =
        std::find_if(_awaited.begin(), _awaited.end(), [&](const AwaitedPlay& play) { return play.entry == entry; });
    if (found == _awaited.end()) {
        return std::nullopt;
    }
    AwaitedPlay play = std::move(*found);
    // Removed before the caller runs the callback, which may add plays to the list or bring up the
    // same entry again.
    _awaited.erase(found);
    return play;
}

void SkeletalDirector::OnEvent(const Ref<TrackEntry>& /*entry*/, const KeyedEvent& event) {
    // The audio path only marks the event as a sound; its name says which.
    if (!event.audioPath.empty()) {
        PlayEventSound(event.name);
    }
    if (const Ref<ISkeletalEventDispatcher> dispatcher = eventDispatcher()) {
        dispatcher->DispatchEvent(event.name);
    }
}

// A name that is no enumerator and one that gives None are treated alike: logged, with no sound.
// Without a player, a valid sound is skipped silently.
void SkeletalDirector::PlayEventSound(const std::string& eventName) const {
    const SoundEffect effect = ParseEnum<SoundEffect>(eventName).value_or(SoundEffect::None);
    if (effect == SoundEffect::None) {
        ULog::Error("Invalid sound name <" + eventName + ">");
    } else if (const Ref<ISkeletalSoundPlayer> player = soundPlayer()) {
        player->PlaySound(effect);
    }
}

}  // namespace calverin

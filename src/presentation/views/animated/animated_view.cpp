/*
 * Plays the animations of a skeleton by passing each request to a SkeletalDirector with
 * IsoDirection::None. The director is made from the skeleton provider when first needed, and plays
 * go through DirectorForPlay, which first makes this view the director's event dispatcher. An
 * empty animation name stands for the single animation the director reports. The skin name is kept
 * here as well, so a skin can be chosen before there is a director.
 */
#include "presentation/views/animated/animated_view.h"

#include "app/engine/reference_fields.h"
#include "platform/scene/fields.h"

namespace calverin {

void AnimatedView::DescribeFields(FieldList& fields) {
    fields.Add("skeletonProvider", &AnimatedView::_skeletonProvider);
}

Ref<SkeletalDirector> AnimatedView::director() {
    // With no provider the result stays empty and the next call tries again, so a provider may
    // come later. Once made, the director is kept even if the provider changes.
    if (!_director && _skeletonProvider) {
        setDirector(Make<SkeletalDirector>(_skeletonProvider));
    }
    return _director;
}

void AnimatedView::setDirector(Ref<SkeletalDirector> director) {
    _director = std::move(director);
    // Gives a new director the skin chosen before it existed. An empty name means that none was
    // chosen.
    if (_director && !_skinName.empty()) {
        _director->SetSkin(_skinName);
    }
}

void AnimatedView::SetSkin(std::string_view skinName) {
    _skinName = RequireNotEmpty(skinName, "skinName");
    if (_director) {
        _director->SetSkin(_skinName);
    }
}

std::string AnimatedView::currentAnimationName() const {
    // Reads the field rather than calling director(), so that asking for the name does not make a
    // director.
    return _director ? _director->currentAnimationName() : std::string();
}

float AnimatedView::GetAnimationDurationSeconds(std::string_view animationName) {
    return RequireDirector()->GetAnimationDuration(NameOrSingle(animationName), IsoDirection::None);
}

void AnimatedView::Play(std::string_view animationName, float speedMultiply, bool ignoreMixing,
                        float animationPosition) {
    DirectorForPlay()->Play(NameOrSingle(animationName), IsoDirection::None, speedMultiply, ignoreMixing,
                            animationPosition);
}

void AnimatedView::Play(std::string_view animationName, DidComplete onPlayDidComplete, float speedMultiply,
                        bool ignoreMixing, float /*animationPosition*/) {
    DirectorForPlay()->Play(NameOrSingle(animationName), IsoDirection::None, onPlayDidComplete, speedMultiply,
                            ignoreMixing);
}

void AnimatedView::PlayLoop(std::string_view animationName, float speedMultiply, bool ignoreMixing,
                            float animationPosition) {
    DirectorForPlay()->PlayLoop(NameOrSingle(animationName), IsoDirection::None, speedMultiply, ignoreMixing,
                                animationPosition);
}

void AnimatedView::SetAnimationPosition(std::string_view animationName, float animationPosition) {
    CheckAnimationPosition(animationPosition);
    // Takes RequireDirector rather than DirectorForPlay, so posing the skeleton leaves the event
    // dispatcher as it is.
    RequireDirector()->SetAnimationPosition(NameOrSingle(animationName), IsoDirection::None, false, {},
                                            animationPosition);
}

void AnimatedView::Stop() {
    if (_director) {
        _director->Stop();
    }
}

bool AnimatedView::HasAnimation(std::string_view animationName) {
    return RequireDirector()->HasAnimation(NameOrSingle(animationName), IsoDirection::None);
}

void AnimatedView::WillPlay(SkeletalDirector& director) {
    const Ref<ISkeletalEventDispatcher> self = Self(this);
    // Another dispatcher is only logged and then replaced. On repeated plays the dispatcher is
    // already this view, so nothing is logged.
    if (const Ref<ISkeletalEventDispatcher> dispatcher = director.eventDispatcher(); dispatcher && dispatcher != self) {
        LogUtil::Warn("Attempt to replace direct event dispatcher.", typeName());
    }
    director.setEventDispatcher(self);
}

void AnimatedView::DoManagedDispose() {
    DisposeField(_skeletonProvider);
    // The field is emptied before the director is detached. Others may still hold the director, so
    // its link back to this view has to be cut.
    if (const Ref<SkeletalDirector> dropped = std::exchange(_director, nullptr)) {
        dropped->setEventDispatcher(nullptr);
    }
    _skinName.clear();
    ClearEventListeners();
    View::DoManagedDispose();
}

Ref<SkeletalDirector> AnimatedView::RequireDirector() {
    // A non-empty result means that director() has filled the field, which is why the field can be
    // returned below.
    if (!director()) {
        throw InvalidOperationException("Skeletal animation is not set");
    }
    return _director;
}

Ref<SkeletalDirector> AnimatedView::DirectorForPlay() {
    WillPlay(*RequireDirector());
    return _director;
}

std::string AnimatedView::NameOrSingle(std::string_view animationName) {
    // A given name is used as it is, without a check that it exists. An empty one needs a director
    // and so throws if there is neither director nor provider.
    return animationName.empty() ? RequireDirector()->GetSingleAnimation() : std::string(animationName);
}

void GameplayAnimatedView::DescribeFields(FieldList& fields) {
    AnimatedView::DescribeFields(fields);
    fields.Add("manualUpdateAnimation", &GameplayAnimatedView::_manualUpdateAnimation);
}

void GameplayAnimatedView::SetManualUpdateAnimation(Ref<ManualUpdateAnimation> animation) {
    _manualUpdateAnimation = std::move(animation);
}

void GameplayAnimatedView::ScheduleUpdate(float deltaSeconds) {
    // The local reference keeps the animation alive during the call even if the field is replaced
    // meanwhile. With no animation set, the time step is dropped.
    if (const Ref<ManualUpdateAnimation> animation = _manualUpdateAnimation) {
        animation->ScheduleUpdate(deltaSeconds);
    }
}

}  // namespace calverin

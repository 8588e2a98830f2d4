/*
 * Lets UI code play skeletal animations by name through a SkeletalDirector that is built on first
 * need from the skeleton provider. The playing methods go through director() and NameOrSingle,
 * while alpha works on the skeleton graphic directly. The director gets the element itself as
 * event dispatcher and sound player, so events and sounds come back to it. The two smaller
 * components tint a skeleton and hold an emotion whose skeleton can be exchanged.
 */
#include "ui/animation/elements/ui_skeletal_animated.h"

#include "app/engine/reference_fields.h"
#include "platform/host/engine.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"

namespace calverin {

void UISkeletalAnimated::DescribeFields(FieldList& fields) {
    fields.Add("skeletonProvider", &UISkeletalAnimated::_skeletonProvider).Required();
}

// Asking for the name does not create a director, so it also works before the first Play and
// without a provider.
std::string UISkeletalAnimated::currentAnimationName() const {
    return _director ? _director->currentAnimationName() : "";
}

// The name is passed on as it is; unlike in Play, an empty one is not replaced by the single
// animation.
float UISkeletalAnimated::GetAnimationDurationSeconds(std::string_view animationName) {
    return director().GetAnimationDuration(animationName, IsoDirection::None);
}

bool UISkeletalAnimated::HasAnimation(std::string_view animationName) {
    return director().HasAnimation(animationName, IsoDirection::None);
}

void UISkeletalAnimated::Play(std::string_view animationName, float speedMultiply, bool ignoreMixing,
                              float animationPosition) {
    director().Play(NameOrSingle(animationName), IsoDirection::None, speedMultiply, ignoreMixing, animationPosition);
}

void UISkeletalAnimated::Play(std::string_view animationName, DidComplete onPlayDidComplete, float speedMultiply,
                              bool ignoreMixing, float animationPosition) {
    director().Play(NameOrSingle(animationName), IsoDirection::None, onPlayDidComplete, speedMultiply, ignoreMixing,
                    animationPosition);
}

void UISkeletalAnimated::PlayLoop(std::string_view animationName, float speedMultiply, bool ignoreMixing,
                                  float animationPosition) {
    director().PlayLoop(NameOrSingle(animationName), IsoDirection::None, speedMultiply, ignoreMixing,
                        animationPosition);
}

void UISkeletalAnimated::SetAnimationPosition(std::string_view animationName, float animationPosition) {
    // The position is checked first, so a bad one is refused before a director is created or
    // touched.
    CheckAnimationPosition(animationPosition);
    director().SetAnimationPosition(NameOrSingle(animationName), IsoDirection::None, false, {}, animationPosition);
}

void UISkeletalAnimated::Stop() {
    // Without a director nothing has been played, so there is nothing to stop.
    if (_director) {
        _director->Stop();
    }
}

float UISkeletalAnimated::alpha() const {
    return skeletonGraphic()->color().a;
}

void UISkeletalAnimated::setAlpha(float value) {
    // Only the alpha changes; a tint set on the same graphic is kept.
    skeletonGraphic()->setColor(skeletonGraphic()->color().WithAlpha(value));
}

void UISkeletalAnimated::DoManagedDispose() {
    // The director was built on the provider, so the two are given up together.
    DisposeFields(_director, _skeletonProvider);
    ClearEventListeners();
}

SkeletalDirector& UISkeletalAnimated::director() {
    if (!_director) {
        // Playing or querying without a provider throws here, whereas Stop and
        // currentAnimationName do not come this way.
        if (!_skeletonProvider) {
            throw InvalidOperationException("Skeletal animation is not set");
        }
        _director = Make<SkeletalDirector>(_skeletonProvider);
        // Connected before the director is handed out, so that even the first animation's events
        // and sounds arrive.
        _director->setEventDispatcher(Self(this));
        _director->setSoundPlayer(Self(this));
    }
    return *_director;
}

std::string UISkeletalAnimated::NameOrSingle(std::string_view animationName) {
    return animationName.empty() ? director().GetSingleAnimation() : std::string(animationName);
}

void UISkeletalAnimatedColor::DescribeFields(FieldList& fields) {
    fields.Add("skeletonGraphic", &UISkeletalAnimatedColor::_skeletonGraphic);
}

// The graphic's own color wins, as other code may have changed it, for example through setAlpha.
// The stored one answers only when there is no graphic.
Color UISkeletalAnimatedColor::color() const {
    return _skeletonGraphic ? _skeletonGraphic->color() : _color;
}

void UISkeletalAnimatedColor::setColor(const Color& value) {
    _color = value;
    if (_skeletonGraphic) {
        _skeletonGraphic->setColor(value);
    }
}

void UIAnimatedEmotion::DescribeFields(FieldList& fields) {
    fields.Add("emotionAnimation", &UIAnimatedEmotion::_emotionAnimation).Required();
    fields.Add("skeletonProvider", &UIAnimatedEmotion::_skeletonProvider).Required();
}

void UIAnimatedEmotion::Setup(Ref<SkeletonData> animationSkeletonData) {
    // Null data is refused before it reaches the provider.
    _skeletonProvider->SetSkeletonData(Require(std::move(animationSkeletonData), "animationSkeletonData"));
}

void UIAnimatedEmotion::OnStart() {
    engine().scene().KeepAcrossLoads(object());
}

void UIAnimatedEmotion::DoManagedDispose() {
    DisposeFields(_emotionAnimation, _skeletonProvider);
}

}  // namespace calverin

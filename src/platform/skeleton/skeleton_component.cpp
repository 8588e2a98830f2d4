/*
 * Builds a skeleton from data, hands it to an animation state and steps that state once a frame.
 * The state is made once and then only given new skeletons, which is how its subscribers survive a
 * rebuild.
 */
#include "platform/skeleton/skeleton_component.h"

#include "platform/host/engine.h"
#include "platform/host/frame_steps.h"
#include "platform/render/draw_list.h"

namespace platform {

void SkeletonComponent::Initialize(bool overwrite) {
    // An existing skeleton is kept unless overwriting; without one, there must be data to build
    // from.
    if (isValid() ? !overwrite : !_data) {
        return;
    }
    // Callbacks run below may release the last outside reference to this component, so one is held
    // until the end.
    const Ref<SkeletonComponent> self = Self(this);
    if (_state) {
        _state->SetSkeleton(_data ? MakeSkeleton() : nullptr);
    } else {
        _state = Make<AnimationState>(MakeSkeleton());
    }
    _rebuilt.Raise();
}

Ref<Skeleton> SkeletonComponent::MakeSkeleton() const {
    Ref<Skeleton> made = Make<Skeleton>(_data);
    made->SetSkin(_initialSkin);
    made->setScaleX(_initialFlipX ? -1 : 1);
    made->setScaleY(_initialFlipY ? -1 : 1);
    // During a rebuild the state still holds the old skeleton here, which is where the tint comes
    // from.
    if (isValid()) {
        made->setColor(skeleton()->color());
    }
    return made;
}

void SkeletonComponent::InitializeFromFields() {
    Initialize(false);
    if (isValid() && !_initialAnimation.empty()) {
        _state->SetAnimation(_initialAnimation, _loopsInitialAnimation);
        // Without this, a draw before the first update would show the rest pose.
        _state->ShowPose();
    }
}

void SkeletonComponent::Update(float seconds) {
    if (_state) {
        _state->Update(seconds * _timeScale);
    }
}

void SkeletonComponent::AdvanceFrame() {
    Update(Engine::Current().time().deltaTime());
}

void SkeletonComponent::StartStepping() {
    Engine::Current().Get<FrameSteps>().Add(FramePhase::Animation, Bind<&SkeletonComponent::AdvanceFrame>(this));
}

void SkeletonComponent::StopStepping() {
    // The binding must match the one that was added.
    Engine::Current().Get<FrameSteps>().Remove(FramePhase::Animation, Bind<&SkeletonComponent::AdvanceFrame>(this));
}

void SkeletonComponent::DrawSkeleton(DrawList& list, const Affine& toWorld, const Paint& paint) const {
    if (!isValid()) {
        return;
    }
    skeleton()->ForEachImage([&](const SkeletonImage& image) {
        Paint imagePaint = paint;
        imagePaint.tint = paint.tint * image.color;
        imagePaint.blend = image.isAdditive ? BlendMode::Additive : paint.blend;
        list.AddSprite(image.sprite, toWorld * image.placement, imagePaint);
    });
}

}  // namespace platform

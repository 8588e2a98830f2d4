/*
 * Plays a named animation by showing one precompiled mesh after another on the object's mesh
 * filter. Play and PlayLoop check their options and go on to StartPlay, which stops what is
 * running, looks the animation up and shows its first mesh. From then on ScheduleUpdate moves the
 * position, dispatches the events it has passed and picks the mesh. A play that does not loop ends
 * there through Stop, which also calls the completion callback.
 */
#include "presentation/views/animated/ghost_animated_view.h"

#include <limits>

#include "localization/lang.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "presentation/animation/animation_error.h"
#include "support/result_util.h"

namespace calverin {
namespace {

constexpr float kGhostTolerance = 0.001f;
// Lower than 0, so that the strict lower bound in DispatchEventsBetween still lets an event at 0
// through, both on the first update and after a loop wraps.
constexpr float kBeforeStart = -1;

void CheckGhostPlay(float speedMultiply, bool ignoreMixing, float animationPosition) {
    if (std::abs(speedMultiply - 1) > kGhostTolerance || std::abs(animationPosition - kNoPosition) > kGhostTolerance ||
        !ignoreMixing) {
        throw NotImplementedException("A ghost view has no control of speed, position or mixing.");
    }
}

}  // namespace

void GhostAnimatedView::SetAnimations(Animations animations) {
    // The list is replaced before Stop runs the callback, so a play started from that callback is
    // looked up in the new list.
    _animations = std::move(animations);
    Stop();
}

float GhostAnimatedView::GetAnimationDurationSeconds(std::string_view animationName) {
    const AnimationData animation = Find(animationName);
    return animation ? animation->durationSeconds : 0;
}

void GhostAnimatedView::Play(std::string_view animationName, float speedMultiply, bool ignoreMixing,
                             float animationPosition) {
    Play(animationName, nullptr, speedMultiply, ignoreMixing, animationPosition);
}

void GhostAnimatedView::Play(std::string_view animationName, DidComplete onPlayDidComplete, float speedMultiply,
                             bool ignoreMixing, float animationPosition) {
    CheckGhostPlay(speedMultiply, ignoreMixing, animationPosition);
    StartPlay(animationName, false, onPlayDidComplete);
}

void GhostAnimatedView::PlayLoop(std::string_view animationName, float speedMultiply, bool ignoreMixing,
                                 float animationPosition) {
    CheckGhostPlay(speedMultiply, ignoreMixing, animationPosition);
    StartPlay(animationName, true, nullptr);
}

void GhostAnimatedView::Stop() {
    ++_playNumber;
    _current = nullptr;
    // Called last, with the callback already taken out of its field: it may start a new play,
    // whose state must not be overwritten here.
    std::exchange(_playDidComplete, nullptr)(Result());
}

void GhostAnimatedView::ScheduleUpdate(float deltaSeconds) {
    // This copy keeps the events and meshes alive if a listener stops the play or sets other
    // animations.
    const AnimationData animation = _current;
    if (!animation) {
        return;
    }
    _position += deltaSeconds;
    if (_loop && _position > animation->durationSeconds) {
        // With a duration of 1, position 1.05 becomes 0.05. A duration of 0 is handled apart
        // because `fmod` by 0 gives NaN.
        _position = animation->durationSeconds > 0 ? std::fmod(_position, animation->durationSeconds) : 0;
    }
    const std::uint32_t play = _playNumber;
    DispatchEventsBetween(animation->events, std::exchange(_lastTime, _position), _position);
    if (play != _playNumber) {
        return;
    }
    const auto frame = static_cast<size_t>(std::max(_position, 0.0f) / CompiledSkeletonAnimationData::kStepSeconds);
    if (frame < animation->meshes.size()) {
        ShowMesh(animation->meshes[frame]);
    } else if (!_loop) {
        // The last mesh is shown before Stop, since the callback may start a play whose first mesh
        // would otherwise be overwritten.
        ShowMesh(animation->meshes.back());
        Stop();
    }
}

void GhostAnimatedView::DoManagedDispose() {
    View::DoManagedDispose();
    _current = nullptr;
    // Dropped without being called, unlike in Stop.
    _playDidComplete = nullptr;
    ClearEventListeners();
}

GhostAnimatedView::AnimationData GhostAnimatedView::Find(std::string_view animationName) const {
    if (_animations) {
        for (const CompiledSkeletonAnimationData& animation : *_animations) {
            if (animation.animationName == animationName && !animation.meshes.empty()) {
                // Points at one animation but shares ownership of the whole list.
                return {_animations, &animation};
            }
        }
    }
    return nullptr;
}

void GhostAnimatedView::StartPlay(std::string_view animationName, bool loop, const DidComplete& onPlayDidComplete) {
    // A stopped play's callback may start another, which is then stopped in its turn.
    while (_current) {
        Stop();
    }
    _current = Find(animationName);
    if (!_current) {
        onPlayDidComplete(
            Result(CreateError(AnimationErrorCode::kDomain, AnimationErrorCode::PLAY_FAILED_ANIMATION_NOT_FOUND,
                               Lang::animationErrorPlayFailedAnimationNotFoundMsg,
                               Concat("Animation <", animationName, "> not found"), typeName())));
        return;
    }
    _loop = loop;
    _position = 0;
    _lastTime = kBeforeStart;
    _playDidComplete = onPlayDidComplete.Pinned();
    object().GetOrAddComponent<MeshRenderer>()->setSharedMaterial(_current->material);
    ShowMesh(_current->meshes.front());
}

void GhostAnimatedView::DispatchEventsBetween(const std::vector<CompiledEvent>& events, float lastTime, float time) {
    // The loop has wrapped. Going from 0.98 to 0.05 dispatches what lies after 0.98 first, then
    // what lies from 0 to 0.05.
    if (lastTime > time) {
        DispatchEventsBetween(events, lastTime, std::numeric_limits<float>::max());
        lastTime = kBeforeStart;
    }
    for (const CompiledEvent& event : events) {
        if (event.positionSeconds > lastTime && event.positionSeconds <= time) {
            DispatchEvent(event.eventId);
        }
    }
}

void GhostAnimatedView::ShowMesh(const Ref<Mesh>& mesh) {
    object().GetOrAddComponent<MeshFilter>()->setMesh(mesh);
}

}  // namespace calverin

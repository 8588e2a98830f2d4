// Tweens over the game's view interfaces, and helpers that place transform tweens in a sequence.
// Without a start value a tween begins at what it reads when it starts. None keeps its object alive.
#pragma once

#include "platform/tween/sequence.h"
#include "platform/tween/transform_tweens.h"
#include "presentation/views/view_properties.h"

namespace platform {
class Skeleton;
}

namespace calverin {

class IAudioPlayer;

Ref<Tween> DoMove(const Ref<IPositionObject>& target, const Vec3& endValue, float durationSeconds);
/// Skips the steps in which the container has no object.
Ref<Tween> DoMove(const Ref<IGameObjectContainer>& target, const Vec3& startValue, const Vec3& endValue,
                  float durationSeconds);
Ref<Tween> DoIsoMove(const Ref<IIsoMovable>& target, const Vec3& endValue, float durationSeconds);

Ref<Tween> ToAlpha(const Ref<Skeleton>& target, float endValue, float durationSeconds);
Ref<Tween> DoAlpha(const Ref<IAlphaObject>& target, float endValue, float durationSeconds);
Ref<Tween> DoAlpha(const Ref<IAlphaObject>& target, float startValue, float endValue, float durationSeconds);

/// From the scale that the object has now, not when the tween starts.
Ref<Tween> DoScale(const Ref<IScaleObject>& target, const Vec3& endValue, float durationSeconds);
Ref<Tween> DoScale(const Ref<IScaleObject>& target, const Vec3& startValue, const Vec3& endValue,
                   float durationSeconds);

Ref<Tween> DoZoom(const Ref<IZoomObject>& camera, float endValue, float durationSeconds, Ease ease = Ease::Unset);
Ref<Tween> DoVolume(const Ref<IAudioPlayer>& target, float startValue, float endValue, float durationSeconds);
Ref<Tween> DoSpace(const Ref<IUILayoutGroup>& target, float to, float timeSeconds);

/// Each step adds its offset to wherever the object then is, and nothing is taken back at the end.
Ref<Tween> DoRelativeShakePosition(SceneObject& camera, float durationSeconds, const Shake& shake);

// These insert at `position`, in seconds of the sequence, and return the sequence. Rotations are Euler degrees.

Ref<Sequence> InsertScale(Sequence& sequence, SceneObject& object, float position, float scale, float durationSeconds);
Ref<Sequence> InsertMove(Sequence& sequence, SceneObject& object, float position, const Vec3& endPosition,
                         float durationSeconds);
Ref<Sequence> InsertMoveX(Sequence& sequence, SceneObject& object, float position, float endPositionX,
                          float durationSeconds);
Ref<Sequence> InsertRotation(Sequence& sequence, SceneObject& object, float position, const Vec3& rotation,
                             float durationSeconds);
/// By an angle about z from the rotation that the object has now.
Ref<Sequence> InsertRotation(Sequence& sequence, SceneObject& object, float position, float rotationZDelta,
                             float durationSeconds);

// These also move `position` on by the duration, so that consecutive calls line up.

Ref<Sequence> AppendScale(Sequence& sequence, SceneObject& object, float& position, float scale, float durationSeconds);
Ref<Sequence> AppendMove(Sequence& sequence, SceneObject& object, float& position, const Vec3& endPosition,
                         float durationSeconds);
Ref<Sequence> AppendMoveX(Sequence& sequence, SceneObject& object, float& position, float endPositionX,
                          float durationSeconds);
Ref<Sequence> AppendRotation(Sequence& sequence, SceneObject& object, float& position, const Vec3& rotation,
                             float durationSeconds);

}  // namespace calverin

/*
 * Builds tweens for the game's view interfaces and places transform tweens in sequences. Functions
 * without a start value mostly go through TweenProperty, which gives the tween a getter and a
 * setter; those with one use TweenBetween and need only a setter. The Insert functions put a tween
 * at a given second of the sequence, and the Append functions call them with a cursor that the
 * caller owns and AdvanceCursor moves on. Nothing here starts a tween: the caller gets it back and
 * decides when it plays.
 */
#include "presentation/animation/tween/common_tweens.h"

#include "platform/scene/scene_object.h"
#include "platform/skeleton/skeleton.h"
#include "presentation/audio/audio_player.h"

namespace calverin {
namespace {

// Read and Write are member functions given as template arguments, so a caller names a property by
// its getter and setter. The getter is handed over, not its value, which is why the start is read
// only when the tween starts.
template <auto Read, auto Write, class Target, class T>
Ref<Tween> TweenProperty(const Ref<Target>& target, const T& to, float seconds) {
    return TweenTo(Bind<Read>(target), Bind<Write>(target), to, seconds);
}

/// Returns the cursor as it was.
float AdvanceCursor(float& position, float seconds) {
    // With the cursor at 2 and a duration of 0.5 this returns 2, where the tween is to begin, and
    // leaves 2.5 for the next one.
    return std::exchange(position, position + seconds);
}

}  // namespace

Ref<Tween> DoMove(const Ref<IPositionObject>& target, const Vec3& endValue, float durationSeconds) {
    return TweenProperty<&IPositionObject::position, &IPositionObject::setPosition>(target, endValue, durationSeconds);
}

Ref<Tween> DoMove(const Ref<IGameObjectContainer>& target, const Vec3& startValue, const Vec3& endValue,
                  float durationSeconds) {
    // The object is asked for anew at each step, so one that the container gets or replaces midway
    // is moved from then on. The raw pointer does not own the container; Bind receives the
    // container beside it.
    const auto write = [container = target.get()](const Vec3& position) {
        if (const Ref<SceneObject> object = container->GetGameObject()) {
            object->setPosition(position);
        }
    };
    return TweenBetween(startValue, endValue, Bind(&*target, write), durationSeconds);
}

Ref<Tween> DoIsoMove(const Ref<IIsoMovable>& target, const Vec3& endValue, float durationSeconds) {
    return TweenProperty<&IIsoMovable::isoPosition, &IIsoMovable::setIsoPosition>(target, endValue, durationSeconds);
}

Ref<Tween> ToAlpha(const Ref<Skeleton>& target, float endValue, float durationSeconds) {
    Require(target, "target");
    // SetTarget also registers the skeleton as the tween's target, apart from the accessors that
    // read and write its alpha.
    return TweenProperty<&Skeleton::alpha, &Skeleton::setAlpha>(target, endValue, durationSeconds)->SetTarget(target);
}

Ref<Tween> DoAlpha(const Ref<IAlphaObject>& target, float endValue, float durationSeconds) {
    return TweenProperty<&IAlphaObject::alpha, &IAlphaObject::setAlpha>(target, endValue, durationSeconds)
        ->SetTarget(target);
}

Ref<Tween> DoAlpha(const Ref<IAlphaObject>& target, float startValue, float endValue, float durationSeconds) {
    // The start value is given, so the object's present alpha is not read and the fade begins at
    // startValue whatever it was.
    return TweenBetween(startValue, endValue, Bind<&IAlphaObject::setAlpha>(target), durationSeconds);
}

Ref<Tween> DoScale(const Ref<IScaleObject>& target, const Vec3& endValue, float durationSeconds) {
    // Reads the scale at the call, so target must not be null. If the scale changes between this
    // call and the start of the tween, the tween still begins at the old value.
    return DoScale(target, target->scale(), endValue, durationSeconds);
}

Ref<Tween> DoScale(const Ref<IScaleObject>& target, const Vec3& startValue, const Vec3& endValue,
                   float durationSeconds) {
    return TweenBetween(startValue, endValue, Bind<&IScaleObject::setScale>(target), durationSeconds);
}

Ref<Tween> DoZoom(const Ref<IZoomObject>& camera, float endValue, float durationSeconds, Ease ease) {
    // The ease is passed on even when the caller leaves it at its default, Ease::Unset.
    return TweenProperty<&IZoomObject::zoom, &IZoomObject::setZoom>(camera, endValue, durationSeconds)
        ->SetEase(ease)
        ->SetTarget(camera);
}

Ref<Tween> DoVolume(const Ref<IAudioPlayer>& target, float startValue, float endValue, float durationSeconds) {
    return TweenBetween(startValue, endValue, Bind<&IAudioPlayer::setVolume>(target), durationSeconds);
}

Ref<Tween> DoSpace(const Ref<IUILayoutGroup>& target, float to, float timeSeconds) {
    return TweenProperty<&IUILayoutGroup::spacing, &IUILayoutGroup::setSpacing>(target, to, timeSeconds);
}

Ref<Tween> DoRelativeShakePosition(SceneObject& camera, float durationSeconds, const Shake& shake) {
    // Adding to the present position lets another movement of the object go on during the shake.
    // From x = 5, offsets of 0.2 and then -0.1 give 5.2 and then 5.1.
    const auto addOffset = [&camera](const Vec3& offset) { camera.setLocalPosition(camera.localPosition() + offset); };
    // The getter returns zero so that the shake yields bare offsets; returning the real position
    // would add that position again at each step.
    return TweenShake([] { return Vec3(0); }, Bind(&camera, addOffset), shake, durationSeconds);
}

Ref<Sequence> InsertScale(Sequence& sequence, SceneObject& object, float position, float scale, float durationSeconds) {
    return sequence.Insert(position, TweenScale(object, scale, durationSeconds));
}

Ref<Sequence> InsertMove(Sequence& sequence, SceneObject& object, float position, const Vec3& endPosition,
                         float durationSeconds) {
    return sequence.Insert(position, TweenMove(object, endPosition, durationSeconds));
}

Ref<Sequence> InsertMoveX(Sequence& sequence, SceneObject& object, float position, float endPositionX,
                          float durationSeconds) {
    return sequence.Insert(position, TweenMoveX(object, endPositionX, durationSeconds));
}

Ref<Sequence> InsertRotation(Sequence& sequence, SceneObject& object, float position, const Vec3& rotation,
                             float durationSeconds) {
    return sequence.Insert(position, TweenRotate(object, rotation, durationSeconds));
}

Ref<Sequence> InsertRotation(Sequence& sequence, SceneObject& object, float position, float rotationZDelta,
                             float durationSeconds) {
    // The end angle is fixed at this call, from the object's present rotation. Two insertions of
    // 30 made while z is 10 both end at 40, not at 40 and 70; give absolute angles for steps that
    // build on each other.
    return InsertRotation(sequence, object, position, object.eulerAngles() + Vec3(0, 0, rotationZDelta),
                          durationSeconds);
}

Ref<Sequence> AppendScale(Sequence& sequence, SceneObject& object, float& position, float scale,
                          float durationSeconds) {
    // The cursor moves by this tween's duration alone. To run something beside it, insert at the
    // earlier position with InsertScale, which leaves the cursor where it is.
    return InsertScale(sequence, object, AdvanceCursor(position, durationSeconds), scale, durationSeconds);
}

Ref<Sequence> AppendMove(Sequence& sequence, SceneObject& object, float& position, const Vec3& endPosition,
                         float durationSeconds) {
    return InsertMove(sequence, object, AdvanceCursor(position, durationSeconds), endPosition, durationSeconds);
}

Ref<Sequence> AppendMoveX(Sequence& sequence, SceneObject& object, float& position, float endPositionX,
                          float durationSeconds) {
    return InsertMoveX(sequence, object, AdvanceCursor(position, durationSeconds), endPositionX, durationSeconds);
}

Ref<Sequence> AppendRotation(Sequence& sequence, SceneObject& object, float& position, const Vec3& rotation,
                             float durationSeconds) {
    // Takes an absolute rotation, so consecutive calls do not depend on how the object is turned
    // while the sequence is being built.
    return InsertRotation(sequence, object, AdvanceCursor(position, durationSeconds), rotation, durationSeconds);
}

}  // namespace calverin

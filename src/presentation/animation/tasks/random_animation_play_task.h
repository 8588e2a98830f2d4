// Plays one of a character's gestures: turns it if the gesture asks, and brings out the props.
#pragma once

#include <map>

#include "base/math.h"
#include "presentation/animation/animation_task_factory.h"
#include "presentation/animation/tasks/animation_tasks.h"
#include "presentation/animation/tasks/random_animation.h"

namespace calverin {

class ICharacterRotationFactory;
class IIsoCharacterView;
class ISceneCharacter;
class IView;

/// A gesture that the character lacks, or for which it faces too far away, is left out as a success. One that another
/// animation of the character cuts short ends as interrupted.
class RandomAnimationPlayTask final : public AnimationPlayTask, public IRandomAnimationPlayTask {
public:
    /// Degrees; a smaller turn is not made.
    static constexpr float MIN_ANGLE_ROTATION = 15;

    using Inject = Deps<ISceneViewProvider, ICharacterRotationFactory, ICoroutineRunner>;
    RandomAnimationPlayTask(ISceneViewProvider& sceneViewProvider, ICharacterRotationFactory& rotationFactory,
                            ICoroutineRunner& coroutineRunner)
        : AnimationPlayTask(sceneViewProvider, coroutineRunner), _rotationFactory(rotationFactory) {}

    void Setup(const Ref<ISceneCharacter>& character, std::string animationUid, int maxDurationSeconds = -1,
               bool isNeedToRotateBack = false);
    void Stop() override;

private:
    Ref<IAnimatedView> FindView(ISceneView& sceneView) override;
    void DoPlayAnimation() override;
    void OnComplete() override;

    bool ReadParamsOrFail();
    bool CheckIfCanPlayOrComplete();
    bool needsToTurn() const;
    void OnTurned(const TaskResult& result);
    void PlayGesture();
    void OnGestureDidComplete(const Result& result);

    template <class T>
    Ref<T> ShowProp(const std::string& viewId, bool is2D);
    void OnAnimationEvent(const std::string& eventId);
    void StartRelatedAnimation(const RelatedObjectAnimationParams& params);
    void StopRelatedAnimation(const RelatedObjectAnimationParams& params);
    void OnRelatedAnimationDidComplete(const Result& result);
    void HideRelatedObjects();

    ICharacterRotationFactory& _rotationFactory;
    Ref<IIsoCharacterView> _characterView;
    RandomAnimationParams _randomAnimationParams;
    bool _isNeedToRotateBack = false;
    bool _isStopped = false;
    /// Set once the character has turned.
    std::optional<Quat> _originalRotation;
    std::map<RelatedObjectAnimationParams, Ref<IAnimatedView>> _animatedViews;
    std::vector<Ref<IView>> _relatedObjects;
};

}  // namespace calverin

// An element's fall along a path that gravity keeps extending, and its bounce when it has landed.
#pragma once

#include <vector>

#include "match3/view/animation/gameplay_animation_factory.h"

namespace calverin {

class ICommonTaskFactory;
class IGameplaySoundFactory;

/// In world units and seconds. Odd and even columns differ a little, so that a row does not fall as one slab.
namespace ElementFallAnimationHelper {

float GetStartSpeedByPosition(Position cell, float secondsPerCell);
float GetAccelerationByPosition(Position cell);
/// The share of the way that constant acceleration has covered after `time` of `duration`.
float GetFallProgress(float time, float duration, float startSpeed, float acceleration);
/// The depth of the bounce.
float GetElasticAmplitude(float landingSpeed);
float GetElasticShift(float amplitude, int index);
float GetElasticDurationSeconds(float amplitude);

}  // namespace ElementFallAnimationHelper

class IFallAnimationContext {
public:
    /// Takes the element through the portal that ends at `targetPosition`.
    virtual Ref<IAnimation> CreateTeleportAnimation(Ref<SceneObject> elementView, Ref<ITask> dispatchReady,
                                                    Position targetPosition) = 0;

protected:
    ~IFallAnimationContext() = default;
};

/// Raises "Ready" halfway through each run and each teleport, so that the next step is known before it lands.
class IElementFallAnimation : public virtual IEventAnimation {
public:
    /// From the set-up until the landing.
    virtual void AddTargetPosition(Position position, bool isPortal) = 0;
};

class ElementFallAnimation final : public PoolableEventAnimation, public IElementFallAnimation {
public:
    using Inject = Deps<IGameplayAnimationFactory, IGameplaySoundFactory, ICommonTaskFactory>;
    ElementFallAnimation(IGameplayAnimationFactory& animationFactory, IGameplaySoundFactory& gameplaySoundFactory,
                         ICommonTaskFactory& commonTaskFactory);

    void Setup(const ElementFall& fall, IFieldView& fieldView, IRandomGenerator& viewRandomGenerator,
               IFallAnimationContext& fallAnimationContext, float fallDurationPerCellSeconds);
    void AddTargetPosition(Position position, bool isPortal) override;

private:
    struct Waypoint {
        Position cell;
        /// Reached by teleport from the one before.
        bool isPortal = false;
    };

    void DoExecuteIfSetup() override;
    void DoManagedDispose() override;

    void OnDelayed(const TaskResult& result);
    void TakeNextStep();
    void StartRun();
    float EaseRun(float time, float duration, float overshoot);
    void OnWaypoint(int index);
    void OnRunComplete(const TaskResult& result);
    void Teleport();
    void OnStepComplete(const TaskResult& result, const char* failure);
    void Land();

    void DispatchReady() { DispatchEvent(AnimationEvent::kReady); }
    Position currentCell() const;
    /// The number of waypoints before the next portal, the first included.
    std::size_t fallLength() const;

    IGameplayAnimationFactory& _animationFactory;
    IGameplaySoundFactory& _gameplaySoundFactory;
    ICommonTaskFactory& _commonTaskFactory;

    IFieldView* _fieldView = nullptr;
    IRandomGenerator* _viewRandomGenerator = nullptr;
    IFallAnimationContext* _fallAnimationContext = nullptr;
    ElementFall _fall;
    float _fallDurationPerCellSeconds = 0;

    /// The first is where the element last was.
    std::vector<Waypoint> _path;
    TaskHandle _run;
    float _currentSpeed = 0;
    float _startSpeed = 0;
    float _acceleration = 0;
};

/// Leaves the view where it found it, however it ends.
class ElementFallFadeAnimation final : public PoolableAnimation {
public:
    using Inject = Deps<IGameplayAnimationFactory>;
    explicit ElementFallFadeAnimation(IGameplayAnimationFactory& animationFactory)
        : _animationFactory(animationFactory) {}

    void Setup(Ref<SceneObject> elementView, float speed);

private:
    void DoExecuteIfSetup() override;
    void OnComplete() override;
    void DoManagedDispose() override { _elementView = nullptr; }

    IGameplayAnimationFactory& _animationFactory;
    Ref<SceneObject> _elementView;
    float _speed = 0;
    Vec3 _targetPosition{0};
};

}  // namespace calverin

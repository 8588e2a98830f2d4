// Where the game gets its generic animations. The factories differ in the clock that advances their tweens.
#pragma once

#include <vector>

#include "core/feature/factory.h"
#include "platform/tween/sequence.h"
#include "presentation/animation/animated.h"
#include "presentation/animation/animation.h"

namespace calverin {

// What each factory offers, whatever its clock. `MoveTo` and `MoveBy` are not virtual: they are
// built on `CreateTweenAnimation`, so an implementation supplies only the pure virtual methods.
class IBaseAnimationFactory : public virtual IDisposable {
public:
    // Only waits, and does not start the given animation. Succeeds when that one completes, even
    // if it completed with a failure.
    virtual Ref<IAnimation> CreateWaitForAnimation(Ref<IAnimation> animation) = 0;
    // Listens from the moment it is executed, so an event dispatched before that is missed. Ids
    // must match exactly, and an empty one is refused.
    virtual Ref<IAnimation> CreateWaitForEvent(Ref<IAnimationEventDispatcher> eventDispatcher, std::string eventId) = 0;
    // The tween must not be playing yet, or `ArgumentException` is thrown. `setupAction` runs when
    // the animation is executed, just before the tween is played, which makes it the place for
    // preparations that must not happen at creation.
    virtual Ref<IAnimation> CreateTweenAnimation(Ref<Tween> tween, const Action& setupAction = nullptr,
                                                 bool canInterrupted = false) = 0;
    virtual Ref<IAnimation> CreateDelay(float durationSeconds) = 0;
    /// Fills `callback` with what ends the animation, also before it has started.
    virtual Ref<IAnimation> CreateWaitForCall(Action& callback) = 0;
    virtual Ref<IAnimation> CreateCameraZoomAnimation(const Ref<IZoomObject>& camera, float endZoom, float timeSeconds,
                                                      bool useEasing) = 0;
    virtual Ref<IAnimation> CreateIsoMove(const Ref<IIsoMovable>& view, const Vec3& endPosition, float timeSeconds) = 0;
    // A task that composes other animations, unlike `BaseAnimationFactory::CreateSequence`, which
    // gives a bare `Sequence`.
    virtual Ref<ICompositeAnimation> CreateSequenceAnimation() = 0;
    virtual Ref<ICompositeAnimation> CreateParallelAnimation(const std::vector<Ref<IAnimation>>& animations = {}) = 0;
    /// See `PlayAnimatedTask`.
    virtual Ref<IAnimation> CreatePlayAnimated(Ref<IAnimated> animated, std::string animationUid,
                                               std::string nextLoopAnimationUid = {},
                                               float animationPosition = kNoPosition,
                                               bool playLoopOrSetPosition = false) = 0;

    // Throws for a null object or a negative duration.
    Ref<IAnimation> MoveTo(const Ref<IPositionObject>& animatedObject, const Vec3& toPosition, float durationSeconds);
    /// From where the object is now, not when the animation starts.
    Ref<IAnimation> MoveBy(const Ref<IPositionObject>& animatedObject, const Vec3& deltaPosition,
                           float durationSeconds);
};

// Adds effects whose start value the caller states, so they do not depend on the object's position
// or alpha at that moment.
class IAnimationFactory : public virtual IBaseAnimationFactory {
public:
    virtual Ref<IAnimation> CreateMove(const Ref<IPositionObject>& animatedObject, const Vec3& fromPosition,
                                       const Vec3& toPosition, float timeSeconds) = 0;
    // Both alphas must lie within 0 to 1, and the time must not be negative.
    virtual Ref<IAnimation> CreateFade(const Ref<IAlphaObject>& animatedObject, float fromAlpha, float toAlpha,
                                       float timeSeconds) = 0;
};

// The implementation that concrete factories share. A subclass chooses its clock by what it passes
// to the protected constructor, and adds its own effects on top of `CreateTweenAnimation` and
// `CreatePooled`.
class BaseAnimationFactory : public FactoryByDependencyInjection, public virtual IBaseAnimationFactory {
public:
    Ref<IAnimation> CreateWaitForAnimation(Ref<IAnimation> animation) override;
    Ref<IAnimation> CreateWaitForEvent(Ref<IAnimationEventDispatcher> eventDispatcher, std::string eventId) override;
    Ref<IAnimation> CreateTweenAnimation(Ref<Tween> tween, const Action& setupAction = nullptr,
                                         bool canInterrupted = false) override;
    Ref<IAnimation> CreateDelay(float durationSeconds) override;
    Ref<IAnimation> CreateWaitForCall(Action& callback) override;
    Ref<IAnimation> CreateCameraZoomAnimation(const Ref<IZoomObject>& camera, float endZoom, float timeSeconds,
                                              bool useEasing) override;
    Ref<IAnimation> CreateIsoMove(const Ref<IIsoMovable>& view, const Vec3& endPosition, float timeSeconds) override;
    Ref<ICompositeAnimation> CreateSequenceAnimation() override;
    Ref<ICompositeAnimation> CreateParallelAnimation(const std::vector<Ref<IAnimation>>& animations = {}) override;
    Ref<IAnimation> CreatePlayAnimated(Ref<IAnimated> animated, std::string animationUid,
                                       std::string nextLoopAnimationUid = {}, float animationPosition = kNoPosition,
                                       bool playLoopOrSetPosition = false) override;

    // For one tween that needs another clock than the factory's. It is not part of the interface,
    // and the overload without an update type forwards to it.
    Ref<IAnimation> CreateTweenAnimation(Ref<Tween> tween, UpdateType updateType, const Action& setupAction = nullptr,
                                         bool canInterrupted = false);
    // Nothing is switched until the animation is executed; it then succeeds within the same call.
    // That makes it usable as a step between longer animations in a sequence.
    Ref<IAnimation> CreateSetActive(Ref<IDisplayBehaviour> behaviour, bool active);
    // The same for a bare scene object.
    Ref<IAnimation> CreateSetViewActive(Ref<SceneObject> view, bool active);

    // Made anew on each call, not taken from the pool.
    static Ref<Sequence> CreateSequence() { return Make<Sequence>(); }
    /// A tween that only measures time, on the manual clock.
    static Ref<Tween> CreateEmptyManualAnimation(float durationSeconds);

protected:
    // The pool is kept by reference, so it must outlive the factory.
    BaseAnimationFactory(IDependencyInjection& dependencyInjection, IAutoPoolablePool& autoPoolablePool,
                         UpdateType defaultTweenUpdateType);

    IAutoPoolablePool& autoPoolablePool() const { return _autoPoolablePool; }
    UpdateType defaultTweenUpdateType() const { return _defaultTweenUpdateType; }

    /// Like `Create`, but from the pool.
    template <class T, class... Args>
    Ref<T> CreatePooled(Args&&... args) const {
        // May hand out an object that has been used before. `T::Setup` therefore has to write
        // every field that a run depends on, and `DoManagedDispose` has to drop what the last run
        // held.
        Ref<T> animation = _autoPoolablePool.Get<T>();
        // If `Setup` throws, the exception reaches the caller and no animation is returned.
        animation->Setup(std::forward<Args>(args)...);
        return animation;
    }

private:
    IAutoPoolablePool& _autoPoolablePool;
    // Used where a tween comes without an update type of its own, and fixed for the factory's life
    // by the constructor.
    UpdateType _defaultTweenUpdateType;
};

/// For scenes and locations: its tweens advance with the frames.
class AnimationFactory : public BaseAnimationFactory, public virtual IAnimationFactory {
public:
    using Inject = Deps<IDependencyInjection, IAutoPoolablePool>;
    AnimationFactory(IDependencyInjection& dependencyInjection, IAutoPoolablePool& autoPoolablePool)
        : BaseAnimationFactory(dependencyInjection, autoPoolablePool, UpdateType::Normal) {}

    Ref<IAnimation> CreateMove(const Ref<IPositionObject>& animatedObject, const Vec3& fromPosition,
                               const Vec3& toPosition, float timeSeconds) override;
    Ref<IAnimation> CreateFade(const Ref<IAlphaObject>& animatedObject, float fromAlpha, float toAlpha,
                               float timeSeconds) override;
};

}  // namespace calverin

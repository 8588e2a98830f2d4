// The generic kinds of animation, from which the factories build effects.
#pragma once

#include <string>
#include <vector>

#include "platform/tween/tween.h"
#include "presentation/animation/animation.h"

namespace platform {
class SceneObject;
}

namespace calverin {

class IAnimationEventDispatcher;
class IDisplayBehaviour;
class ITweenManager;

/// Plays a tween to its end; an interruption kills it. A tween that cannot go on (its target is lost or a step threw)
/// fails the animation with `ANIMATION_INTERRUPTED`.
class TweenAnimation : public PoolableAnimation {
public:
    using Inject = Deps<ITweenManager>;
    explicit TweenAnimation(ITweenManager& tweenManager) : _tweenManager(tweenManager) {}

    /// Without a tween, `CreateTween` is asked at execution. `setupAction` runs just before the tween starts.
    void Setup(Ref<Tween> tween, UpdateType updateType, const Action& setupAction = nullptr);

protected:
    virtual Ref<Tween> CreateTween() { return nullptr; }

    void DoExecuteIfSetup() override;
    void DoInterrupt() override { KillTween(); }
    void DoManagedDispose() override;

private:
    void HoldTween(Ref<Tween> tween);
    void KillTween();
    void OnTweenComplete();
    void OnTweenAborted();

    ITweenManager& _tweenManager;
    Ref<Tween> _tween;
    UpdateType _updateType = UpdateType::Normal;
    Action _setupAction;
};

/// Succeeds when an animation that someone else executes ends, however it ends.
class WaitForCompleteAnimation final : public PoolableAnimation {
public:
    void Setup(Ref<IAnimation> animation);

private:
    void DoExecuteIfSetup() override;
    void OnComplete() override;
    void DoManagedDispose() override { _animation = nullptr; }
    void OnAnimationComplete();

    Ref<IAnimation> _animation;
};

class WaitForEventAnimation final : public PoolableAnimation {
public:
    void Setup(Ref<IAnimationEventDispatcher> eventDispatcher, std::string eventId);

private:
    void DoExecuteIfSetup() override;
    void OnComplete() override;
    void DoManagedDispose() override;
    void OnEvent(const std::string& eventId);

    std::string _eventId;
    Ref<IAnimationEventDispatcher> _eventDispatcher;
};

/// Shows or hides a behaviour, and succeeds at once.
class SetActiveAnimation final : public PoolableAnimation {
public:
    void Setup(Ref<IDisplayBehaviour> behaviour, bool active);

private:
    void DoExecuteIfSetup() override;
    void DoManagedDispose() override { _behaviour = nullptr; }

    Ref<IDisplayBehaviour> _behaviour;
    bool _active = false;
};

/// The same for a bare scene object.
class SetViewActiveAnimation final : public PoolableAnimation {
public:
    void Setup(Ref<SceneObject> view, bool active);

private:
    void DoExecuteIfSetup() override;
    void DoManagedDispose() override { _view = nullptr; }

    Ref<SceneObject> _view;
    bool _active = false;
};

template <class Composite>
class CompositeAnimation : public Poolable<Composite>, public virtual ICompositeAnimation {
public:
    void setCanInterrupted(bool can) final {
        this->SetUnfinishedCanInterrupted(can);
        Composite::setCanInterrupted(can);
    }
};

class SequenceAnimation final : public CompositeAnimation<TaskSequence> {};

class ParallelAnimation final : public CompositeAnimation<TaskParallels> {
public:
    void Setup(const std::vector<Ref<IAnimation>>& animations);

private:
    void DoManagedDispose() override { _setupCompleted = false; }

    bool _setupCompleted = false;
};

}  // namespace calverin
